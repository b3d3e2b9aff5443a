// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/local_notifications/local_notifications_service.h"

#include <QList>
#include <QMap>
#include <QString>

namespace kiosk::test {

// A LocalNotificationsService that keeps its notifications in memory: screens' tests look
// at what is shown and play the user's click with tap().
class FakeLocalNotificationsService : public LocalNotificationsService {
public:
    struct Shown {
        QString title;
        QString body;
    };

    QCoro::Task<void> init(TapHandler onTap) override;
    QCoro::Task<void> showNotification(qint64 id, QString title, QString body) override;
    QCoro::Task<void> cancelNotification(qint64 id) override;
    QCoro::Task<QList<qint64>> getActiveNotifications() override;

    // The user clicks the notification with this id (whether it is shown or not).
    void tap(qint64 id);
    // The user (or the desktop) dismisses it.
    void dismiss(qint64 id) { shown.remove(id); }

    int initCalls = 0;
    QMap<qint64, Shown> shown;   // what the desktop shows now, by id
    QList<qint64> showCalls;     // ids in the order they were shown
    QList<qint64> cancelCalls;   // ids in the order they were cancelled

private:
    TapHandler m_onTap;
};

} // namespace kiosk::test
