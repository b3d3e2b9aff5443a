// The commands and request-response exchanges of TessdServerApi, and its one send path.

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/frame_writer.h"
#include "api/desktop/socket_error.h"
#include "api/desktop/tessd_log.h"

#include <QTcpSocket>

namespace kiosk {

// Ends normally in three cases: no connection, a failed write, and a completed write. Awaiting it
// therefore doesn't tell a caller that the frame left; only `onSent` does, as it runs after a
// completed write and in no other case. An empty `onSent` is allowed.
QCoro::Task<void> TessdServerApi::sendMessage(MsgWrapper envelope, std::function<void()> onSent)
{
    if (!m_socketConnected || !m_socket) {
        m_logger->e(QStringLiteral("Cannot send message to tessd as it is not connected"));
        co_return;
    }
    // The object can be destroyed while the write is suspended. This guard, taken before the first
    // co_await, turns null then, and each later use of a member depends on it.
    const QPointer<TessdServerApi> self(this);
    // The frame goes into the socket's buffer whole and at once, so frames of overlapping
    // sends follow each other in call order and never interleave.
    QCoro::Task<void> written = writeFrame(m_socket.data(), envelope.toJson());
    try {
        co_await written;
    } catch (const SocketError &error) {
        // The logger is a member too, so a failure that arrives after destruction is dropped
        // without a log line.
        if (self)
            m_logger->e(QStringLiteral("Failed to write message to tessd"), &error);
        co_return;
    }
    // Must come before `onSent`: the callbacks from the fileset commands capture a plain `this`.
    if (!self)
        co_return;
    if (onSent)
        onSent();
}

// Shared path of the three fileset commands. An unknown id throws ServerApiException to the
// awaiting caller before anything is sent, while a missing connection is merely logged by
// sendMessage.
QCoro::Task<void> TessdServerApi::sendFilesetCommand(qint64 filesetRevisionId, MsgType type,
                                                      std::function<void(qint64)> onSent)
{
    const KioskFileset *fileset = m_filesets.find(filesetRevisionId);
    if (!fileset)
        throw ServerApiException(u"fileset (id:" + QString::number(filesetRevisionId) + u") not found");

    // The daemon gets its own record back, exactly as it last sent it.
    MsgWrapper envelope;
    envelope.msgType = type;
    // The record is copied here, before the first suspension, so `fileset` isn't read again once
    // m_filesets has had a chance to change.
    const QList<KioskFileset> filesets{*fileset};
    // The body filled in has to agree with `msgType`; a type other than these three is a
    // programming error and throws.
    switch (type) {
    case MsgType::installReq: envelope.installReq = InstallRequest{filesets}; break;
    case MsgType::uninstallReq: envelope.uninstallReq = UninstallRequest{filesets}; break;
    case MsgType::reinstallReq: envelope.reinstallReq = ReinstallRequest{filesets}; break;
    default: throw std::logic_error("not a fileset command");
    }
    // Named before the co_await: g++ 12 destroys a capturing lambda temporary written inside
    // a co_await expression twice.
    std::function<void()> markSent = [onSent = std::move(onSent), filesetRevisionId] { onSent(filesetRevisionId); };
    co_await sendMessage(std::move(envelope), std::move(markSent));
}

QCoro::Task<std::optional<QString>> TessdServerApi::installFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Installing fileset " + QString::number(filesetRevisionId) + u"..."; });
    // The status is looked up and changed when the frame has been written, not when the command is
    // called, so a send that fails leaves it as it was.
    co_await sendFilesetCommand(filesetRevisionId, MsgType::installReq,
                                [this](qint64 id) { installationStatus(id)->requestInstallation(); });
    co_return std::nullopt;
}

QCoro::Task<void> TessdServerApi::uninstallFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Uninstalling fileset " + QString::number(filesetRevisionId) + u"..."; });
    co_await sendFilesetCommand(filesetRevisionId, MsgType::uninstallReq,
                                [this](qint64 id) { installationStatus(id)->requestUninstallation(); });
}

QCoro::Task<void> TessdServerApi::reinstallFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Re-installing fileset " + QString::number(filesetRevisionId) + u"..."; });
    // Marks the same status change as a first installation; only the message type differs.
    co_await sendFilesetCommand(filesetRevisionId, MsgType::reinstallReq,
                                [this](qint64 id) { installationStatus(id)->requestInstallation(); });
}

QCoro::Task<void> TessdServerApi::verifyDevice()
{
    // This type has no body, so every body key goes out as null.
    MsgWrapper envelope;
    envelope.msgType = MsgType::verifyReq;
    co_await sendMessage(std::move(envelope), {});
}

QCoro::Task<void> TessdServerApi::ackUserNotification(const QString &userName, qint64 messageId)
{
    m_logger->v([&]() -> QString {
        return u"Sending ACK to user notification #" + QString::number(messageId) + u" for " + userName + u"...";
    });
    MsgWrapper envelope;
    envelope.msgType = MsgType::ackUserNotificationReq;
    // `userName` is a reference parameter, which a coroutine doesn't keep alive; it is copied into
    // the request before the first co_await.
    envelope.ackUserNotificationReq = AckUserNotificationRequest{userName, messageId};
    co_await sendMessage(std::move(envelope), {});
}

QCoro::Task<GetUserNotificationsResponse> TessdServerApi::getUserNotifications(const QString &userName)
{
    m_logger->v([&]() -> QString { return u"Requesting available user notifications for " + userName + u"..."; });
    // The id is taken before sending because it travels in the request and is what the wait below
    // uses to find the answer.
    const qint64 id = m_pendingRequests.newRequest();
    MsgWrapper envelope;
    envelope.msgType = MsgType::getUserNotificationsReq;
    envelope.getUserNotificationsReq = GetUserNotificationsRequest{id, userName};
    const QPointer<TessdServerApi> self(this);
    co_await sendMessage(std::move(envelope), {});
    // m_pendingRequests belongs to this object, so it may be touched after the send only if the
    // object still exists; otherwise the caller gets a cancellation.
    if (!self)
        throw ServerApiCancelledException();
    co_return co_await m_pendingRequests.waitForResponse<GetUserNotificationsResponse>(id);
}

QCoro::Task<JsonDocument> TessdServerApi::fetchClientStatus()
{
    const qint64 id = m_pendingRequests.newRequest();
    MsgWrapper envelope;
    envelope.msgType = MsgType::clientStatusReq;
    envelope.clientStatusReq = ClientStatusRequest{id};
    const QPointer<TessdServerApi> self(this);
    co_await sendMessage(std::move(envelope), {});
    if (!self)
        throw ServerApiCancelledException();
    // Same exchange as getUserNotifications, but only the parsed status is handed on; the request
    // id has served its purpose.
    const ClientStatusResponse response = co_await m_pendingRequests.waitForResponse<ClientStatusResponse>(id);
    co_return response.clientStatus;
}

} // namespace kiosk
