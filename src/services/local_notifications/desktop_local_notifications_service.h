// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/local_notifications/local_notifications_service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

namespace kiosk {

class PrefixLogger;

// LocalNotificationsService over the freedesktop notification service on a D-Bus
// connection (the session bus in the program).
//
// The desktop picks its own ids for notifications, so the service keeps the map from the
// program's ids to the desktop's: a second showNotification with the same id replaces the
// one shown (replaces_id), CloseNotification removes it, ActionInvoked on a notification of
// ours calls onTap with our id, and NotificationClosed removes it from the ids that
// getActiveNotifications reports. Signals about notifications of other programs are
// ignored.
class DesktopLocalNotificationsService : public QObject, public LocalNotificationsService {
    Q_OBJECT
public:
    static constexpr auto serviceName = "org.freedesktop.Notifications";
    static constexpr auto objectPath = "/org/freedesktop/Notifications";
    static constexpr auto interfaceName = "org.freedesktop.Notifications";
    static constexpr int callTimeoutMs = 5000;

    explicit DesktopLocalNotificationsService(QDBusConnection connection, QObject *parent = nullptr);
    ~DesktopLocalNotificationsService() override;

    QCoro::Task<void> init(TapHandler onTap) override;
    QCoro::Task<void> showNotification(qint64 id, QString title, QString body) override;
    QCoro::Task<void> cancelNotification(qint64 id) override;
    QCoro::Task<QList<qint64>> getActiveNotifications() override;

    // False once the facility was found missing.
    bool isAvailable() const { return m_available; }

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    QDBusMessage methodCall(const char *method) const;
    // The reply, or an error reply; the facility is marked missing when it is not there.
    QCoro::Task<QDBusMessage> call(QDBusMessage message);
    void markUnavailable(const QString &reason);
    void forget(qint64 id);

    QDBusConnection m_connection;
    std::unique_ptr<PrefixLogger> m_logger;
    TapHandler m_onTap;
    bool m_available = true;
    bool m_signalsConnected = false;
    QHash<qint64, uint> m_serverIds;      // our id -> the desktop's id, while shown
    QHash<uint, qint64> m_ours;           // the desktop's id -> our id
    QHash<qint64, int> m_pendingShows;    // Notify calls not yet answered, per id
    QSet<qint64> m_cancelledWhilePending; // cancelled before Notify answered
};

} // namespace kiosk
