// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/link/pending_requests.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "api/server_api_exception.h"
#include "utils/async/completer.h"
#include "utils/logging.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QTcpSocket;

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

class TessdConfigurationCache;
class TessdKioskMessageTransformer;

// The transport of the daemon link: one TCP connection to the daemon on the local host,
// kept open for the whole run, the single send path, and the requests that wait for an
// answer (matched by request id, bounded in time).
//
// The loop reconnects at once after the daemon closed the connection, and after the retry
// pause when a connect failed or what the daemon sent could not be read. It reads each frame
// as an envelope; the answers to requests are taken here, every other envelope goes to the
// envelope handler. A handler that throws makes the envelope unreadable: the connection is
// dropped. Logs with the "[TESSD] " prefix.
class FilesetRecordReuse;

class TessdConnection : public QObject {
    Q_OBJECT
public:
    static constexpr auto host = "localhost";
    static constexpr int retryDelayMs = 3000;

    // Writes one frame and completes once it is handed on (writeFrame unless a test says).
    using FrameWriter = std::function<QCoro::Task<void>(QIODevice *device, QByteArray body)>;
    using EnvelopeHandler = std::function<void(MsgWrapper &&envelope)>;

    explicit TessdConnection(TessdConfigurationCache *configuration, QObject *parent = nullptr);
    ~TessdConnection() override;

    void setEnvelopeHandler(EnvelopeHandler handler) { m_handler = std::move(handler); }
    // Controller states are read through `reuse` (see FilesetRecordReuse); null: read whole.
    void setFilesetReuse(const FilesetRecordReuse *reuse) { m_filesetReuse = reuse; }

    // Starts the connection loop; call once.
    void start();
    // Ends the loop at once (closing the connection or ending the retry pause) and completes
    // when it has ended. Completes at once when the loop is not running.
    QCoro::Task<void> stop();
    // True from a successful connect until that connection is closed.
    bool isConnected() const { return m_connected; }

    // Writes the envelope as one frame and runs onSent once it is handed on. While there is
    // no connection: logged, not sent, onSent not run, the caller not told. A socket error
    // while writing is logged the same way; other failures reach the caller.
    QCoro::Task<void> send(MsgWrapper envelope, std::function<void()> onSent);

    // A request that expects an answer: registers a request id, sends the envelope that
    // makeEnvelope builds for it and waits for the answer of type Answer (at most
    // responseTimeout(); ServerApiTimeoutException then). The request is registered before
    // the send, so an answer can never come before it exists, and removed on every way out.
    // A request that cannot be sent (no connection, or its frame could not be written)
    // fails at once with ServerApiNotConnectedException instead of waiting out the limit.
    template<typename Answer>
    QCoro::Task<Answer> exchange(std::function<MsgWrapper(qint64 requestId)> makeEnvelope);

    const PendingRequests &pendingRequests() const { return m_pendingRequests; }

    // The pause before the next attempt, and how long a request waits for its answer. Tests
    // shorten them (before start()).
    void setRetryDelay(std::chrono::milliseconds delay) { m_retryDelay = delay; }
    std::chrono::milliseconds responseTimeout() const { return m_pendingRequests.timeout(); }
    void setResponseTimeout(std::chrono::milliseconds timeout) { m_pendingRequests.setTimeout(timeout); }
    // How long a frame may go without a byte before the connection is given up as unreadable.
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }
    void setFrameWriter(FrameWriter writer) { m_writeFrame = std::move(writer); }

Q_SIGNALS:
    // A connection has just been opened.
    void opened();
    // The connection has been closed (before reconnecting).
    void closed();
    // An attempt to connect has failed (before the retry pause).
    void attemptFailed();

private:
    // Why the reading of one connection ended.
    enum class ReadEnd { closedByDaemon, failed, stopped };
    // Yields the failure of the attempt, or nothing once connected.
    struct AttemptFailure {
        std::exception_ptr error;
    };

    // send() that tells whether the frame was handed on.
    QCoro::Task<bool> trySend(MsgWrapper envelope, std::function<void()> onSent);
    QCoro::Task<void> loop();
    QCoro::Task<AttemptFailure> openConnection(quint16 port);
    void onConnected(QTcpSocket *socket);
    void onMessage(const simdjson::dom::object &message);
    void take(MsgWrapper &&envelope);
    void endConnection(ReadEnd reason, const std::exception_ptr &error = {});
    QCoro::Task<void> waitBeforeRetry();
    void stopWaiting();

    std::unique_ptr<PrefixLogger> m_logger;
    QPointer<TessdConfigurationCache> m_configuration;
    EnvelopeHandler m_handler;
    const FilesetRecordReuse *m_filesetReuse = nullptr;
    FrameWriter m_writeFrame;
    PendingRequests m_pendingRequests;
    QPointer<QTcpSocket> m_socket;
    bool m_connected = false;
    bool m_stopping = false;
    bool m_hostLookedUp = false;
    std::optional<QCoro::Task<void>> m_loop;

    // The parts of the current connection and of the loop's waits.
    QPointer<TessdKioskMessageTransformer> m_transformer;
    std::optional<Completer<ReadEnd>> m_connectionEnded;
    QPointer<QTcpSocket> m_connectingSocket;
    QPointer<QTcpSocket> m_closingSocket;
    QTimer m_retryTimer;
    std::chrono::milliseconds m_retryDelay{retryDelayMs};
    std::optional<std::chrono::milliseconds> m_stallTimeout;
    std::optional<Completer<void>> m_retryWait;
};

template<typename Answer>
QCoro::Task<Answer> TessdConnection::exchange(std::function<MsgWrapper(qint64 requestId)> makeEnvelope)
{
    const QPointer<TessdConnection> self(this);
    const qint64 id = m_pendingRequests.newRequest();
    bool sent = false;
    try {
        sent = co_await trySend(makeEnvelope(id), {});
    } catch (...) {
        // A request whose frame never went out must not wait for its answer.
        if (self)
            m_pendingRequests.removeRequest(id);
        throw;
    }
    if (!self)
        throw ServerApiCancelledException();
    if (!sent) {
        m_pendingRequests.removeRequest(id);
        throw ServerApiNotConnectedException();
    }
    co_return co_await m_pendingRequests.waitForResponse<Answer>(id);
}

} // namespace kiosk
