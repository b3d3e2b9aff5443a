// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/user_notifications.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "screens/notifications/notification_dialogs.h"
#include "services/kiosk_platform_service.h"
#include "services/service_registry.h"
#include "services/local_notifications/local_notifications_service.h"
#include "utils/logging.h"
#include "window/desktop_window_manager.h"

namespace kiosk {

namespace {

QString detailOf(const ServerApiException &error)
{
    return error.detail().value_or(error.toString());
}

QString describe(const std::exception &error)
{
    // An Error behind the std::exception reference supplies its own text; other exceptions offer
    // only what(), read as UTF-8.
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->toString();
    return QString::fromUtf8(error.what());
}

} // namespace

// m_dialogs takes its pointer from m_ownDialogs, so m_ownDialogs must stay declared before it in
// the class: members are initialised in declaration order, not in the order of this list.
UserNotifications::UserNotifications(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_api(dependencies.serverApi)
    , m_platform(dependencies.platformService)
    , m_local(dependencies.localNotifications)
    , m_windowManager(dependencies.windowManager)
    , m_ownDialogs(dependencies.dialogs ? nullptr : std::make_unique<NotificationDialogs>(dependencies.navigator))
    , m_dialogs(dependencies.dialogs ? dependencies.dialogs : m_ownDialogs.get())
    , m_catalogIsEmpty(std::move(dependencies.catalogIsEmpty))
    , m_now([] { return QDateTime::currentDateTime(); })
    , m_logger(getPrefixLogger(QStringLiteral("[Desktop Home Screen] ")))
{
}

// Defaulted here rather than in the header because the unique_ptr members need their
// forward-declared types complete to delete them.
UserNotifications::~UserNotifications() = default;

QCoro::Task<void> UserNotifications::startUpdateUserNotifications()
{
    if (m_updateRequested)
        co_return;
    m_updateRequested = true;
    // The running loop serves this request. The caller returns before that pass has run, so
    // awaiting this method does not mean that the update is done.
    if (m_updateRunning)
        co_return;
    m_updateRunning = true;
    const QPointer<UserNotifications> self(this);
    do {
        // Lowered before the pass, so a request that arrives during it is not lost. If B and C
        // both ask during A's pass, B raises the flag, C returns at the first test, and one
        // further pass serves both.
        m_updateRequested = false;
        try {
            co_await updateUserNotifications();
        } catch (const std::exception &error) {
            // Nothing is left half-done that a later pass would not redo.
            if (self)
                m_logger->e(u"The user notifications could not be updated: " + describe(error), &error);
        }
        if (!self)
            co_return;
        Q_EMIT passFinished();
        // A slot on passFinished may have deleted this object, so it is checked again before the
        // loop condition reads a member.
        if (!self)
            co_return;
    } while (m_updateRequested);
    // No wait lies between the loop's last test and this line, so a request cannot slip in between
    // and be left without a pass.
    m_updateRunning = false;
}

QCoro::Task<QString> UserNotifications::userName()
{
    if (!m_platform)
        throw ServiceNotRegisteredError(QStringLiteral("KioskPlatformService"));
    co_return co_await m_platform->getLoggedInUserName();
}

QCoro::Task<void> UserNotifications::updateUserNotifications()
{
    const QPointer<UserNotifications> self(this);
    // 1.
    const QString user = co_await userName();
    if (!self || !m_api)
        co_return;

    // 2. A time-out is asked again at once; any other failure ends the pass and keeps
    // what is pending.
    GetUserNotificationsResponse response;
    while (true) {
        const QPointer<ServerApi> api = m_api;
        try {
            GetUserNotificationsResponse answer = co_await api->getUserNotifications(user);
            if (!self)
                co_return;
            response = std::move(answer);
            break;
        } catch (const ServerApiTimeoutException &error) {
            if (!self)
                co_return;
            m_logger->e(u"Failed to fetch user notifications: " + detailOf(error));
            if (!m_api)
                co_return;
        } catch (const ServerApiException &error) {
            if (!self)
                co_return;
            m_logger->e(u"Failed to fetch user notifications: " + detailOf(error));
            co_return;
        }
    }

    // 3. and 4. A message that cannot be read is skipped; the others still count.
    m_pending.clear();
    for (const UserNotificationMessage &message : std::as_const(response.notifications)) {
        NotificationModel notification;
        try {
            notification = NotificationModel::fromJsonMessage(message.jsonMessage, m_now());
        } catch (const Error &error) {
            m_logger->w(u"Skipping user notification " + QString::number(message.messageId) + u": " + error.toString());
            continue;
        }
        if (notification.isExpiredAt(m_now())) {
            m_logger->i(u"Discarding expired notification " + notification.toString());
            continue;
        }
        m_pending.insert(message.messageId, std::move(notification));
    }

    if (!m_local)
        co_return;
    // 5. The system notifications of messages the daemon no longer lists go.
    LocalNotificationsService *local = m_local;
    const QList<qint64> shown = co_await local->getActiveNotifications();
    if (!self)
        co_return;
    for (const qint64 id : shown) {
        if (m_pending.contains(id))
            continue;
        co_await local->cancelNotification(id);
        if (!self)
            co_return;
    }
    // A message the daemon no longer lists is posted again should it come back.
    for (auto it = m_posted.begin(); it != m_posted.end();) {
        if (m_pending.contains(it.key()))
            ++it;
        else
            it = m_posted.erase(it);
    }

    // 6. Every pending one not open in a dialog (a click may open one while this pass
    // waits) and not posted before in this run with the same content: a desktop that
    // forgets a dismissed notification must not get it again on every pass (each reconnect
    // starts one), and one whose text changed replaces what the desktop shows. One the
    // system still shows is left alone unless its text changed.
    const QList<qint64> ids = m_pending.keys();
    for (const qint64 id : ids) {
        const NotificationModel *notification = m_pending.find(id);
        if (!notification || m_openIds.contains(id))
            continue;
        const auto posted = m_posted.constFind(id);
        const bool wasPosted = posted != m_posted.constEnd();
        if ((wasPosted && *posted == *notification) || (!wasPosted && shown.contains(id)))
            continue;
        const NotificationModel copy = *notification;
        m_posted.insert(id, copy);
        co_await local->showNotification(id, copy.author, copy.body);
        if (!self)
            co_return;
    }
}

QCoro::Task<void> UserNotifications::initLocalNotifications()
{
    const QPointer<UserNotifications> self(this);
    try {
        const QString user = co_await userName();
        if (!self)
            co_return;
        m_userName = user;
    } catch (const std::exception &error) {
        // The clicks are still handled; the name is asked again for the acknowledgement.
        if (!self)
            co_return;
        m_logger->e(u"The logged-in user's name could not be read: " + describe(error), &error);
    }
    if (!m_local)
        co_return;
    // The service may still hold this handler when the object is gone; the guard then turns a
    // click into nothing. The task of the call is dropped, as a QCoro task starts at once and runs
    // on without an awaiter.
    LocalNotificationsService::TapHandler onTap = [guard = QPointer<UserNotifications>(this)](
                                                      const NotificationResponseModel &response) {
        if (guard)
            guard->onNotificationTapped(response.notificationId);
    };
    co_await m_local->init(std::move(onTap));
}

QCoro::Task<void> UserNotifications::onNotificationTapped(qint64 id)
{
    const QPointer<UserNotifications> self(this);
    // 1.
    const NotificationModel *found = m_pending.find(id);
    if (!found)
        co_return;
    const NotificationModel notification = *found;

    // 2.
    if (m_windowManager) {
        m_windowManager->show();
        m_windowManager->focus();
    }
    // A second click while its dialog is open only brings the window to the front.
    if (m_openIds.contains(id))
        co_return;

    // 3.
    m_openIds.append(id);
    const bool closedByUser = co_await m_dialogs->showNotification(this, notification);
    if (!self)
        co_return;

    // A dialog the program removed (a redirect home, the locked-device notice) was not
    // read: the notification stays pending, unacknowledged, and is posted again.
    m_openIds.removeOne(id);
    if (!closedByUser) {
        m_posted.remove(id);
        startUpdateUserNotifications();
        co_return;
    }

    // 4.
    m_pending.remove(id);
    m_posted.remove(id);

    // 6. before 5: where closing the last window ends the program, an acknowledgement
    // sent after it would be lost with the program.
    co_await acknowledge(id);
    if (!self)
        co_return;

    // 5. A device without catalog entries opens the window only for notifications. Hidden,
    // not closed: closing the last window would end the program, and a notification that
    // comes later (or one still waiting for its click) would never be shown.
    if (m_catalogIsEmpty && m_catalogIsEmpty() && m_openIds.isEmpty() && m_windowManager)
        m_windowManager->hide();
}

QCoro::Task<void> UserNotifications::acknowledge(qint64 id)
{
    // Not retried: the notification is gone here already.
    const QPointer<UserNotifications> self(this);
    // Empty when initLocalNotifications has not read the name or failed to. A name fetched below
    // is kept, so later acknowledgements skip the request.
    QString user = m_userName;
    if (user.isEmpty()) {
        try {
            const QString fetched = co_await userName();
            if (!self)
                co_return;
            user = fetched;
            m_userName = fetched;
        } catch (const std::exception &error) {
            if (!self)
                co_return;
            m_logger->e(u"Failed to ack message ID " + QString::number(id) + u": the user's name could not be read: "
                            + describe(error),
                        &error);
            co_return;
        }
    }
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    // A server error is logged and goes no further, so the click handler still reaches its last
    // step, closing the window.
    try {
        co_await api->ackUserNotification(user, id);
    } catch (const ServerApiException &error) {
        if (!self)
            co_return;
        m_logger->e(u"Failed to ack message ID " + QString::number(id) + u" for user " + user + u": " + detailOf(error));
    }
}

} // namespace kiosk
