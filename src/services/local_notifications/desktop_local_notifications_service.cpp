// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/local_notifications/desktop_local_notifications_service.h"

#include "services/desktop_entry.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QPointer>

#include <algorithm>

namespace kiosk {

namespace {

// Separates errors that mean nobody provides the service from failures of a single call. A
// timeout, for instance, is not in the set, so later calls are still tried.
bool meansNoFacility(const QString &errorName)
{
    static const QSet<QString> names{
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
        QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ChildExited"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ExecFailed"),
    };
    return names.contains(errorName);
}

} // namespace

DesktopLocalNotificationsService::DesktopLocalNotificationsService(QDBusConnection connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_logger(getPrefixLogger(QStringLiteral("[notifications] ")))
{
}

DesktopLocalNotificationsService::~DesktopLocalNotificationsService() = default;

QDBusMessage DesktopLocalNotificationsService::methodCall(const char *method) const
{
    return QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(objectPath),
                                          QLatin1String(interfaceName), QLatin1String(method));
}

void DesktopLocalNotificationsService::markUnavailable(const QString &reason)
{
    // Only the first reason is logged, and nothing sets m_available back to true.
    if (!m_available)
        return;
    m_available = false;
    m_logger->w(u"Desktop notifications are not available: " + reason);
}

QCoro::Task<QDBusMessage> DesktopLocalNotificationsService::call(QDBusMessage message)
{
    if (!m_connection.isConnected()) {
        markUnavailable(QStringLiteral("no session bus"));
        co_return message.createErrorReply(QDBusError::Disconnected, QStringLiteral("no session bus"));
    }
    QPointer<DesktopLocalNotificationsService> self(this);
    QDBusPendingCall pending = m_connection.asyncCall(message, callTimeoutMs);
    // A call that has already finished has its reply at hand and needs no watcher.
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    }
    const QDBusMessage reply = pending.reply();
    if (self && reply.type() == QDBusMessage::ErrorMessage && meansNoFacility(reply.errorName()))
        self->markUnavailable(reply.errorName() + u": " + reply.errorMessage());
    co_return reply;
}

QCoro::Task<void> DesktopLocalNotificationsService::init(TapHandler onTap)
{
    // The handler is stored before any return or wait, so a repeated init() replaces it even when
    // the signals are already connected.
    m_onTap = std::move(onTap);
    if (!m_available)
        co_return;
    if (!m_signalsConnected) {
        const QString service = QLatin1String(serviceName);
        const QString path = QLatin1String(objectPath);
        const QString iface = QLatin1String(interfaceName);
        m_signalsConnected =
            m_connection.connect(service, path, iface, QStringLiteral("ActionInvoked"), this,
                                 SLOT(onActionInvoked(uint, QString)))
            && m_connection.connect(service, path, iface, QStringLiteral("NotificationClosed"), this,
                                    SLOT(onNotificationClosed(uint, uint)));
    }
    // The desktop asks for no permission; asking for its capabilities tells whether there
    // is a notification service at all.
    QPointer<DesktopLocalNotificationsService> self(this);
    const QDBusMessage reply = co_await call(methodCall("GetCapabilities"));
    if (!self || !self->m_available)
        co_return;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        self->m_logger->w(u"Desktop notifications: GetCapabilities failed: " + reply.errorMessage());
        co_return;
    }
    // value(0) on a reply without arguments gives an invalid QVariant and so an empty list, which
    // counts as having no actions.
    const QStringList capabilities = reply.arguments().value(0).toStringList();
    if (!capabilities.contains(QStringLiteral("actions")))
        self->m_logger->i(QStringLiteral("The desktop's notifications have no actions; a click on one is not reported"));
}

QCoro::Task<void> DesktopLocalNotificationsService::showNotification(qint64 id, QString title, QString body)
{
    if (!m_available)
        co_return;
    QDBusMessage message = methodCall("Notify");
    const uint replaces = m_serverIds.value(id, 0);
    // The "default" action is what a click on the notification invokes; desktops usually do
    // not show its label.
    // The desktop groups and manages the notifications by the installed desktop entry's id,
    // and shows the installed icon.
    const QString entry = QString::fromLatin1(desktopEntryId);
    message << QCoreApplication::applicationName() << replaces << entry << title << body
            << QStringList{QStringLiteral("default"), title}
            << QVariantMap{{QStringLiteral("desktop-entry"), entry}} << qint32(-1);
    ++m_pendingShows[id];
    m_cancelledWhilePending.remove(id);

    QPointer<DesktopLocalNotificationsService> self(this);
    const QDBusMessage reply = co_await call(message);
    if (!self)
        co_return;
    if (--self->m_pendingShows[id] <= 0)
        self->m_pendingShows.remove(id);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (self->m_available)
            self->m_logger->w(u"Could not show notification " + QString::number(id) + u": " + reply.errorMessage());
        co_return;
    }
    const uint serverId = reply.arguments().value(0).toUInt();
    if (self->m_cancelledWhilePending.contains(id)) {
        // Cancelled while the desktop was still showing it: take it away again once the
        // last show of this id has been answered.
        if (!self->m_pendingShows.contains(id))
            self->m_cancelledWhilePending.remove(id);
        QDBusMessage close = self->methodCall("CloseNotification");
        close << serverId;
        co_await self->call(close);
        co_return;
    }
    const uint previous = self->m_serverIds.value(id, 0);
    if (previous != 0 && previous != serverId) {
        // The desktop did not replace the earlier one: keep one notification per id.
        self->m_ours.remove(previous);
        QDBusMessage close = self->methodCall("CloseNotification");
        close << previous;
        self->call(close);
    }
    self->m_serverIds.insert(id, serverId);
    self->m_ours.insert(serverId, id);
}

QCoro::Task<void> DesktopLocalNotificationsService::cancelNotification(qint64 id)
{
    if (!m_available)
        co_return;
    // The desktop's id for a pending show is not known yet; the mark makes showNotification()
    // close it once the answer arrives.
    if (m_pendingShows.contains(id))
        m_cancelledWhilePending.insert(id);
    const uint serverId = m_serverIds.value(id, 0);
    // Forgetting comes before the request, so the id stops being reported as active at once, even
    // if the close then fails.
    forget(id);
    if (serverId == 0)
        co_return;
    QDBusMessage message = methodCall("CloseNotification");
    message << serverId;
    QPointer<DesktopLocalNotificationsService> self(this);
    const QDBusMessage reply = co_await call(message);
    if (self && reply.type() == QDBusMessage::ErrorMessage && self->m_available)
        self->m_logger->w(u"Could not remove notification " + QString::number(id) + u": " + reply.errorMessage());
}

QCoro::Task<QList<qint64>> DesktopLocalNotificationsService::getActiveNotifications()
{
    QList<qint64> ids = m_serverIds.keys();
    // QHash keeps its keys in no particular order, and callers are promised ascending ids.
    std::sort(ids.begin(), ids.end());
    co_return ids;
}

void DesktopLocalNotificationsService::forget(qint64 id)
{
    const auto it = m_serverIds.find(id);
    if (it == m_serverIds.end())
        return;
    // The reverse entry is removed first, while the iterator still gives the desktop's id.
    m_ours.remove(it.value());
    m_serverIds.erase(it);
}

void DesktopLocalNotificationsService::onActionInvoked(uint serverId, const QString &actionKey)
{
    // Notify registers only the "default" action, so any action on one of our notifications counts
    // as a tap.
    Q_UNUSED(actionKey);
    const auto it = m_ours.constFind(serverId);
    if (it == m_ours.constEnd())
        return;
    if (m_onTap)
        m_onTap(NotificationResponseModel{it.value()});
}

void DesktopLocalNotificationsService::onNotificationClosed(uint serverId, uint reason)
{
    // Expired, dismissed or closed by request, the notification is gone either way.
    Q_UNUSED(reason);
    const auto it = m_ours.constFind(serverId);
    if (it == m_ours.constEnd())
        return;
    // forget() takes the id by value, which matters because it erases the entry this iterator
    // points to.
    forget(it.value());
}

std::unique_ptr<LocalNotificationsService> createRealLocalNotificationsService()
{
    // Without a session bus the connection comes back unconnected, and the first call() marks the
    // facility unavailable.
    return std::make_unique<DesktopLocalNotificationsService>(QDBusConnection::sessionBus());
}

} // namespace kiosk
