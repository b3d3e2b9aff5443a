// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/notification_model.h"
#include "utils/insertion_ordered_map.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace kiosk {

class DesktopWindowManager;
class KioskPlatformService;
class LocalNotificationsService;
class Navigator;
class NotificationDialogs;
class PrefixLogger;
class ServerApi;

// The administrators' notifications to the user, as the home screen handles them: fetched
// from the daemon, expired ones dropped, each pending one shown as a system notification,
// and a click on one shown in full in a dialog and acknowledged once the user has closed the
// dialog (a dialog the program removes leaves the notification pending). Each message is
// posted once per run, again only when its content has changed.
// The home screen's state owns one and calls its three operations; its fields are the
// state's notification fields.
//
// Updates are coalesced: at most one pass runs at a time, and any number of requests
// during a pass cause exactly one more pass. Both flags are reset after every pass, also
// one that failed, so that later requests still start passes.
class UserNotifications : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ServerApi *serverApi = nullptr;
        KioskPlatformService *platformService = nullptr;
        LocalNotificationsService *localNotifications = nullptr;
        DesktopWindowManager *windowManager = nullptr;
        // The dialogs; when null, dialogs on `navigator` (the app's when that is null too).
        NotificationDialogs *dialogs = nullptr;
        Navigator *navigator = nullptr;
        // The catalog (before filtering) is empty: a click then opens the window only for
        // the notification, and closing the last dialog closes the window again.
        std::function<bool()> catalogIsEmpty;
    };

    explicit UserNotifications(Dependencies dependencies, QObject *parent = nullptr);
    ~UserNotifications() override;

    // Requests an update pass and runs the passes unless they run already.
    QCoro::Task<void> startUpdateUserNotifications();
    // One pass: fetch, drop the expired, withdraw the system notifications no longer
    // listed, show the new ones.
    QCoro::Task<void> updateUserNotifications();
    // Reads the user name and installs the handler of a click on a system notification.
    QCoro::Task<void> initLocalNotifications();

    // What a click on the system notification with this id does (the handler
    // initLocalNotifications installs).
    QCoro::Task<void> onNotificationTapped(qint64 id);

    const InsertionOrderedMap<qint64, NotificationModel> &pendingNotifications() const { return m_pending; }
    const QList<qint64> &openNotificationIds() const { return m_openIds; }
    bool notificationUpdateRequested() const { return m_updateRequested; }
    bool notificationUpdateRunning() const { return m_updateRunning; }

    // The window a click brings to the front; it may come after this object was made.
    void setWindowManager(DesktopWindowManager *windowManager) { m_windowManager = windowManager; }
    // The clock for expiry (tests).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

Q_SIGNALS:
    // An update pass has ended, however it ended.
    void passFinished();

private:
    QCoro::Task<QString> userName();
    QCoro::Task<void> acknowledge(qint64 id);

    QPointer<ServerApi> m_api;
    KioskPlatformService *m_platform;
    LocalNotificationsService *m_local;
    QPointer<DesktopWindowManager> m_windowManager;
    std::unique_ptr<NotificationDialogs> m_ownDialogs;
    NotificationDialogs *m_dialogs;
    std::function<bool()> m_catalogIsEmpty;
    std::function<QDateTime()> m_now;
    std::unique_ptr<PrefixLogger> m_logger;

    InsertionOrderedMap<qint64, NotificationModel> m_pending;
    QList<qint64> m_openIds;
    // What was posted as a system notification in this run, per message id.
    QHash<qint64, NotificationModel> m_posted;
    bool m_updateRequested = false;
    bool m_updateRunning = false;
    // Kept for the acknowledgements.
    QString m_userName;
};

} // namespace kiosk
