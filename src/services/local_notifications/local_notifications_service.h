// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/local_notifications/notification_response_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace kiosk {

// Desktop notifications under the program's own integer ids.
//
// Where the desktop has no notification facility the service says so once in the log and
// every operation still completes: nothing is shown and no notification is active.
class LocalNotificationsService {
public:
    using TapHandler = std::function<void(const NotificationResponseModel &response)>;

    virtual ~LocalNotificationsService() = default;

    // Prepares the facility; onTap is called whenever the user activates one of the
    // program's notifications.
    virtual QCoro::Task<void> init(TapHandler onTap) = 0;
    // Shows a notification under this id, replacing one still shown under the same id.
    virtual QCoro::Task<void> showNotification(qint64 id, QString title, QString body) = 0;
    // Removes the notification with this id (nothing when none is shown).
    virtual QCoro::Task<void> cancelNotification(qint64 id) = 0;
    // The ids of the program's notifications still shown, in ascending order.
    virtual QCoro::Task<QList<qint64>> getActiveNotifications() = 0;
};

// The service over the desktop's one notification facility (the session bus's
// org.freedesktop.Notifications); made once by the interactive start-up.
std::unique_ptr<LocalNotificationsService> createRealLocalNotificationsService();

} // namespace kiosk
