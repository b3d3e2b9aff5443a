// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_messages.h"
#include "api/desktop/wire/tessd_protocol.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace kiosk {
class TessdKioskMessageTransformer;
}

namespace kiosk::sim {

class InstallJobs;
class NotificationStore;
class SimDevice;

// The client status the daemon reports about itself, as the JSON text of its object.
QByteArray clientStatusJson(const SimDevice &device);

// The daemon's side of the kiosk connection: listens on 127.0.0.1, greets every kiosk with
// the client credential and the current controller state, sends a new state whenever the
// device changes, answers the two queries with their request ids, and hands the fileset
// requests to the install jobs.
class SimDaemon : public QObject {
    Q_OBJECT
public:
    SimDaemon(SimDevice *device, InstallJobs *jobs, NotificationStore *notifications, QObject *parent = nullptr);
    ~SimDaemon() override;

    // Port 0 picks a free one. Returns false with errorString() set.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const;

    // The credential sent first on every connection; nothing: no "security" message is sent.
    void setSecurity(std::optional<Security> security) { m_security = std::move(security); }
    // Holds the answers to the two queries back for this long (to try the kiosk's time-outs).
    void setResponseDelay(int milliseconds) { m_responseDelayMs = milliseconds; }
    int responseDelay() const { return m_responseDelayMs; }

    // While on, every frame sent to a kiosk is replaced by one it cannot read (a JSON text
    // cut short), to try how the kiosk copes with a daemon it does not understand.
    void setGarbled(bool garbled) { m_garbled = garbled; }
    bool isGarbled() const { return m_garbled; }

    int connectionCount() const { return int(m_connections.size()); }
    // Closes every kiosk connection (the kiosk reconnects).
    void dropConnections();
    // Tells every kiosk that the user notifications have changed.
    void announceNotifications();

Q_SIGNALS:
    void kioskConnected();
    void kioskDisconnected();
    // The wire name of every message read from a kiosk ("installReq", ...).
    void messageReceived(const QString &type);
    // An install, uninstall or reinstall request and the revision ids it carries, in order.
    void filesetRequestReceived(const QString &type, const QList<qint64> &filesetRevisionIds);
    void verifyReceived();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        TessdKioskMessageTransformer *transformer = nullptr;
        // The filesets' JSON texts as last sent, to check what the kiosk sends back.
        QHash<std::int64_t, QByteArray> lastSent;
    };

    void accept(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const MsgWrapper &message);
    void handleFilesetRequest(QTcpSocket *socket, MsgType type, const QList<KioskFileset> &filesets);
    void send(QTcpSocket *socket, const MsgWrapper &message);
    void sendState(QTcpSocket *socket);
    void sendLater(QTcpSocket *socket, const MsgWrapper &message);
    void scheduleStateBroadcast();
    void forget(QTcpSocket *socket);

    SimDevice *m_device;
    InstallJobs *m_jobs;
    NotificationStore *m_notifications;
    QTcpServer *m_server;
    QHash<QTcpSocket *, Connection> m_connections;
    std::optional<Security> m_security;
    int m_responseDelayMs = 0;
    // The frame of the last state sent, kept for its memory (see sendState).
    QByteArray m_stateFrame;
    bool m_broadcastScheduled = false;
    bool m_garbled = false;
};

} // namespace kiosk::sim
