// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_daemon.h"

#include "daemon_envelope.h"

#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/message_transformer.h"
#include "install_jobs.h"
#include "notification_store.h"
#include "sim_device.h"
#include "sim_log.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kiosk::sim {

namespace {

// From this size on, the time a state took to make is logged (for the benchmarks).
constexpr qsizetype largeState = qsizetype(1) << 20;

// Sets the type alone; the caller fills in the matching body, if the message has one.
MsgWrapper envelope(MsgType type)
{
    MsgWrapper message;
    message.msgType = type;
    return message;
}

} // namespace

QByteArray clientStatusJson(const SimDevice &device)
{
    const ScenarioClientStatus &status = device.scenario().clientStatus;
    JsonWriter writer;
    writer.beginObject();
    writer.key("clientName");
    writer.stringValue(status.clientName);
    writer.key("currentStatus");
    // While the device is disconnected, the waiting text hides whatever activity it has.
    writer.stringValue(device.connected() ? device.activity() : QStringLiteral("Waiting for the server"));
    writer.key("connectedToServer");
    writer.boolValue(device.connected());
    writer.key("updatesFound");
    writer.boolValue(device.updatesFound());
    writer.key("platform");
    writer.stringValue(status.platform);
    writer.key("modelNumber");
    writer.intValue(status.modelNumber);
    writer.key("isArchived");
    writer.boolValue(status.isArchived);
    writer.key("versionNumber");
    writer.intValue(status.versionNumber);
    // An empty text is not a JSON value, so the key is left out altogether instead of being
    // written without one.
    if (!status.revisionJson.isEmpty()) {
        writer.key("revision");
        writer.rawValue(std::string_view(status.revisionJson.constData(), size_t(status.revisionJson.size())));
    }
    writer.key("lastSuccessfulConnection");
    writer.intValue(device.lastSuccessfulConnection().toSecsSinceEpoch());
    writer.endObject();
    return writer.take();
}

SimDaemon::SimDaemon(SimDevice *device, InstallJobs *jobs, NotificationStore *notifications, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_jobs(jobs)
    , m_notifications(notifications)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            accept(socket);
    });
    connect(m_device, &SimDevice::changed, this, &SimDaemon::scheduleStateBroadcast);
}

SimDaemon::~SimDaemon() = default;

bool SimDaemon::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 SimDaemon::port() const
{
    return m_server->serverPort();
}

QString SimDaemon::errorString() const
{
    return m_server->errorString();
}

void SimDaemon::accept(QTcpSocket *socket)
{
    // The socket would otherwise belong to the QTcpServer that created it.
    socket->setParent(this);
    Connection connection;
    connection.socket = socket;
    connection.transformer = new TessdKioskMessageTransformer(socket);
    // The entry must exist before the greeting below, because sendState() does nothing for a
    // socket it cannot find.
    m_connections.insert(socket, connection);
    simLog(QStringLiteral("kiosk connected from port %1").arg(socket->peerPort()));

    connect(connection.transformer, &TessdKioskMessageTransformer::messageReceived, this,
            [this, socket](const simdjson::dom::object &object) {
                // An exception must not escape from a slot into Qt's signal delivery, so an
                // envelope with wrong types is logged and dropped while the connection stays open.
                try {
                    handle(socket, readKioskEnvelope(object));
                } catch (const JsonTypeError &error) {
                    simLog(QStringLiteral("unreadable envelope from the kiosk, ignored: ") + error.toString());
                }
            },
            Qt::DirectConnection);
    connect(connection.transformer, &TessdKioskMessageTransformer::errorReceived, this,
            [socket](const std::exception_ptr &error, const QString &) {
                simLog(QStringLiteral("kiosk connection failed, closing it: ") + printableError(error));
                // abort() makes the socket emit disconnected, so the clean-up below also runs for
                // failed connections.
                socket->abort();
            });
    connect(connection.transformer, &TessdKioskMessageTransformer::closed, this, [socket] {
        socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        forget(socket);
        // Deletion is deferred because the socket is still emitting the signal that led here.
        socket->deleteLater();
    });
    // Binding comes after the connects, so that no message, error or close is reported before
    // there is a slot for it.
    connection.transformer->bind(socket);

    // Unasked, in this order: the credential for the server, then the state.
    if (m_security) {
        MsgWrapper security = envelope(MsgType::security);
        security.security = *m_security;
        send(socket, security);
    }
    sendState(socket);
    Q_EMIT kioskConnected();
}

void SimDaemon::forget(QTcpSocket *socket)
{
    // remove() succeeds once per socket, so the disconnect is announced once even if this is
    // called again.
    if (m_connections.remove(socket)) {
        simLog(QStringLiteral("kiosk disconnected"));
        Q_EMIT kioskDisconnected();
    }
}

// Messages for a socket that is missing or no longer connected are dropped silently, so callers
// need not check first.
void SimDaemon::send(QTcpSocket *socket, const MsgWrapper &message)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // One write per frame: frames never interleave on the socket.
    const QByteArray json = daemonEnvelopeJson(message);
    // The text is cut before it is framed: of 200 bytes, the first 100 go into encodeFrame(). The
    // kiosk is thus given a frame whose content breaks off, not a frame that stops halfway.
    socket->write(encodeFrame(m_garbled ? json.first(json.size() / 2) : json));
}

void SimDaemon::sendState(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QElapsedTimer timer;
    timer.start();
    it->lastSent = m_device->filesetJsonTexts();
    if (m_garbled) {
        MsgWrapper message = envelope(MsgType::controllerState);
        message.controllerState = m_device->controllerState();
        send(socket, message);
        return;
    }
    MsgWrapper message = envelope(MsgType::controllerState);
    message.controllerState = m_device->controllerStateWithoutFilesets();
    // The socket shares the frame until it has written it; the next state then reuses its
    // memory (a fresh 170 MB buffer for every state of a large catalog would be faulted in
    // page by page each time).
    if (!m_stateFrame.isDetached())
        m_stateFrame = QByteArray();
    writeStateFrame(m_stateFrame, message, m_device->revisionIds(), it->lastSent);
    socket->write(m_stateFrame);
    if (m_stateFrame.size() >= largeState)
        simLog(QStringLiteral("state of %1 bytes handed to the socket in %2 ms")
                   .arg(m_stateFrame.size() - 4)
                   .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 1));
}

// The message is complete before the wait starts, so a delayed answer shows things as they were
// when the request came in. Changing the delay later does not affect answers already waiting.
void SimDaemon::sendLater(QTcpSocket *socket, const MsgWrapper &message)
{
    if (m_responseDelayMs <= 0) {
        send(socket, message);
        return;
    }
    // The kiosk may disconnect during the delay and its socket be deleted; the guard then turns
    // null and the answer is dropped.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(m_responseDelayMs, this, [this, guard, message] {
        if (guard)
            send(guard, message);
    });
}

// When an installation calls setStatus() and noteInstalled() in the same turn, the device emits
// changed() twice but each kiosk gets one state.
void SimDaemon::scheduleStateBroadcast()
{
    // Several changes in one turn of the event loop make one state, as a daemon batches them.
    if (m_broadcastScheduled)
        return;
    m_broadcastScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before sending, so that a change made while the states go out schedules another
        // broadcast and is not lost.
        m_broadcastScheduled = false;
        const QList<QTcpSocket *> sockets = m_connections.keys();
        for (QTcpSocket *socket : sockets)
            sendState(socket);
    });
}

// The message has no body; a kiosk gets the list itself by sending getUserNotificationsReq.
void SimDaemon::announceNotifications()
{
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets)
        send(socket, envelope(MsgType::newUserNotifications));
}

void SimDaemon::dropConnections()
{
    // The keys must be copied: abort() emits disconnected at once, and forget() then removes the
    // entry from m_connections in the middle of this loop. The sockets stay valid meanwhile,
    // because they are deleted later.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets)
        socket->abort();
}

// A request whose body is missing is handled with default values or an empty list, not rejected.
void SimDaemon::handle(QTcpSocket *socket, const MsgWrapper &message)
{
    const QString type = msgTypeToString(message.msgType);
    Q_EMIT messageReceived(type);
    switch (message.msgType) {
    case MsgType::installReq:
        handleFilesetRequest(socket, message.msgType, message.installReq ? message.installReq->filesets : QList<KioskFileset>());
        break;
    case MsgType::uninstallReq:
        handleFilesetRequest(socket, message.msgType,
                             message.uninstallReq ? message.uninstallReq->filesets : QList<KioskFileset>());
        break;
    case MsgType::reinstallReq:
        handleFilesetRequest(socket, message.msgType,
                             message.reinstallReq ? message.reinstallReq->filesets : QList<KioskFileset>());
        break;
    case MsgType::verifyReq:
        simLog(QStringLiteral("received verifyReq"));
        // This has no effect while the device is disconnected, yet verifyReceived() is emitted in
        // either case.
        m_device->noteVerified();
        Q_EMIT verifyReceived();
        break;
    case MsgType::getUserNotificationsReq: {
        const GetUserNotificationsRequest request = message.getUserNotificationsReq.value_or(GetUserNotificationsRequest{});
        MsgWrapper answer = envelope(MsgType::getUserNotificationsResp);
        // The request id is returned unchanged, so the kiosk can match the answer to its question
        // even when it arrives late.
        answer.getUserNotificationsResp = GetUserNotificationsResponse{request.requestId,
                                                                       m_notifications->forUser(request.username)};
        simLog(QStringLiteral("received getUserNotificationsReq #%1 for %2: %3 notifications")
                   .arg(request.requestId)
                   .arg(request.username)
                   .arg(answer.getUserNotificationsResp->notifications.size()));
        sendLater(socket, answer);
        break;
    }
    case MsgType::ackUserNotificationReq: {
        const AckUserNotificationRequest request = message.ackUserNotificationReq.value_or(AckUserNotificationRequest{});
        const bool changed = m_notifications->acknowledge(request.username, request.messageId);
        simLog(QStringLiteral("received ackUserNotificationReq for notification %1 by %2%3")
                   .arg(request.messageId)
                   .arg(request.username, changed ? QString() : QStringLiteral(" (unknown or already read)")));
        // Every kiosk is told, not just the sender, since others may show the same notification. A
        // repeated acknowledgement changes nothing and so causes no new round of requests.
        if (changed)
            announceNotifications();
        break;
    }
    case MsgType::clientStatusReq: {
        const ClientStatusRequest request = message.clientStatusReq.value_or(ClientStatusRequest{});
        MsgWrapper answer = envelope(MsgType::clientStatusResp);
        ClientStatusResponse response;
        response.requestId = request.requestId;
        // The message holds a parsed document, so the text is parsed again here; if that fails, an
        // empty document is sent and the kiosk still gets an answer.
        response.clientStatus = JsonDocument::parse(clientStatusJson(*m_device)).value_or(JsonDocument());
        answer.clientStatusResp = response;
        simLog(QStringLiteral("received clientStatusReq #%1").arg(request.requestId));
        sendLater(socket, answer);
        break;
    }
    default:
        simLog(QStringLiteral("received unexpected %1 from the kiosk, ignored").arg(type));
        break;
    }
}

void SimDaemon::handleFilesetRequest(QTcpSocket *socket, MsgType type, const QList<KioskFileset> &filesets)
{
    const QString name = msgTypeToString(type);
    // One fileset per request, except Install All, which sends several in one.
    if (filesets.size() != 1)
        simLog(QStringLiteral("%1 carries %2 filesets").arg(name).arg(filesets.size()));
    QList<qint64> ids;
    for (const KioskFileset &fileset : filesets)
        ids.append(fileset.filesetRevisionId);
    Q_EMIT filesetRequestReceived(name, ids);
    const Connection connection = m_connections.value(socket);
    for (const KioskFileset &fileset : filesets) {
        const std::int64_t id = fileset.filesetRevisionId;
        const auto sent = connection.lastSent.constFind(id);
        const QString check = sent == connection.lastSent.cend() ? QStringLiteral("not in the last state sent")
            : *sent == fileset.toJson()                          ? QStringLiteral("record as last sent")
                                                                 : QStringLiteral("record differs from the last state sent");
        simLog(QStringLiteral("received %1 for fileset %2 (%3)").arg(name).arg(id).arg(check));
        const JobKind kind = type == MsgType::uninstallReq ? JobKind::uninstall
            : type == MsgType::reinstallReq                ? JobKind::reinstall
                                                           : JobKind::install;
        simLog(m_jobs->request(kind, id));
    }
}

} // namespace kiosk::sim
