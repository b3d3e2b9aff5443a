// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/link/tessd_connection.h"

#include "api/desktop/wire/fileset_record_reuse.h"
#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/wire/missing_message_body.h"
#include "api/desktop/wire/socket_error.h"
#include "api/desktop/store/tessd_configuration_cache.h"
#include "api/desktop/link/tessd_log.h"

#include <QCoro/QCoroAbstractSocket>
#include <QHostInfo>
#include <QTcpSocket>

#include <stdexcept>
#include <utility>

namespace kiosk {

namespace {
// Gives a daemon answer to the request waiting for its id; an answer nobody waits for (any
// more) is logged with `unmatched` and dropped.
template<typename Response>
void handOverResponse(PendingRequests &requests, LogWriter &log, MsgType type, std::optional<Response> &response,
                      const QString &unmatched)
{
    if (!response)
        throw MissingMessageBody(type);
    const qint64 requestId = response->requestId;
    try {
        requests.handleResponse(requestId, std::move(*response));
    } catch (const RequestNotFoundException &) {
        log.e(unmatched);
    }
}
} // namespace

TessdConnection::TessdConnection(TessdConfigurationCache *configuration, QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[TESSD] ")))
    , m_configuration(configuration)
    , m_writeFrame(&writeFrame)
{
    m_retryTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the pause between attempts is three seconds.
    m_retryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_retryWait)
            m_retryWait->complete();
    });
}

TessdConnection::~TessdConnection()
{
    // The loop's task may outlive this object by a moment; it checks for that after every wait.
    if (m_transformer)
        m_transformer->disconnect(this);
    if (m_socket)
        m_socket->disconnect(this);
}

void TessdConnection::start()
{
    if (m_loop)
        throw std::logic_error("TessdConnection::start called twice");
    m_loop.emplace(loop());
}

QCoro::Task<void> TessdConnection::stop()
{
    if (!m_loop)
        co_return;
    const QPointer<TessdConnection> self(this);
    m_stopping = true;
    // Close at once rather than wait for the daemon to speak or hang up.
    if (m_connected)
        endConnection(ReadEnd::stopped);
    else if (m_connectingSocket)
        m_connectingSocket->abort();
    stopWaiting();
    co_await *m_loop;
    if (!self)
        co_return;
    m_loop.reset();
    m_stopping = false;
}

// ---- The loop -------------------------------------------------------------------------

QCoro::Task<void> TessdConnection::loop()
{
    const QPointer<TessdConnection> self(this);
    while (!m_stopping) {
        TessdAppConfiguration configuration = defaultConfiguration();
        if (m_configuration) {
            // A co_await inside a conditional expression is miscompiled by g++ 12.
            configuration = co_await m_configuration->get();
            if (!self)
                co_return;
        }
        if (m_stopping)
            break;
        const qint64 port = configuration.kioskPort;
        m_logger->i(u"Connecting to tessd at " + QLatin1String(host) + u':' + QString::number(port));

        std::exception_ptr failure;
        if (port < 0 || port > 65535) {
            // A port the socket cannot take is a failed attempt, never a silently different port.
            failure = std::make_exception_ptr(
                SocketError(u"the port " + QString::number(port) + u" is out of range", QAbstractSocket::UnknownSocketError));
        } else {
            failure = (co_await openConnection(quint16(port))).error;
            if (!self)
                co_return;
        }

        if (failure) {
            if (m_stopping)
                break;
            logError(*m_logger, QStringLiteral("Failed to connect to tessd, retrying in 3 seconds"), failure);
            Q_EMIT attemptFailed();
            if (!self)
                co_return;
            co_await waitBeforeRetry();
            if (!self)
                co_return;
            continue;
        }

        // onConnected has set up the reading; wait until this connection is over.
        const Awaitable<ReadEnd> ended = m_connectionEnded->awaitable();
        const ReadEnd reason = co_await ended;
        if (!self)
            co_return;
        // A daemon that closed the connection is reconnected to at once. One that sent what
        // cannot be read would most likely send it again: without the pause a faulty greeting
        // makes thousands of connections (and log lines) a second.
        if (reason == ReadEnd::failed && !m_stopping) {
            co_await waitBeforeRetry();
            if (!self)
                co_return;
        }
    }

    // The last connection was closed by endConnection; give the close a moment to complete.
    if (m_closingSocket && m_closingSocket->state() != QAbstractSocket::UnconnectedState) {
        QTcpSocket *closing = m_closingSocket;
        co_await qCoro(closing).waitForDisconnected(1000);
        if (!self)
            co_return;
        if (m_closingSocket && m_closingSocket->state() != QAbstractSocket::UnconnectedState)
            m_closingSocket->abort();
    }
}

QCoro::Task<TessdConnection::AttemptFailure> TessdConnection::openConnection(quint16 port)
{
    auto *socket = new QTcpSocket(this);
    const QPointer<QTcpSocket> guard(socket);
    m_connectingSocket = socket;

    // The attempt's own handlers live in a context object that is dropped once it is settled.
    auto attempt = std::make_shared<Completer<void>>();
    auto *context = new QObject(socket);
    connect(socket, &QTcpSocket::connected, context, [this, socket, context, attempt] {
        delete context;
        m_connectingSocket = nullptr;
        onConnected(socket);
        attempt->complete();
    });
    connect(socket, &QTcpSocket::errorOccurred, context, [socket, attempt](QAbstractSocket::SocketError code) {
        attempt->completeWithError(SocketError(socket->errorString(), code));
    });
    connect(socket, &QTcpSocket::stateChanged, context, [attempt](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            attempt->completeWithError(SocketError(QStringLiteral("the connection attempt was abandoned")));
    });
    if (!m_hostLookedUp) {
        // The first attempt is made while start-up goes on to load the window's QML, which
        // keeps the event loop busy for a while: an asynchronous lookup of the local host
        // would only be answered after it, and the daemon would learn of the kiosk that late.
        // A lookup made here (the local host: the hosts file, no network) fills Qt's cache,
        // so the connect below starts at once and the daemon prepares its greeting meanwhile.
        m_hostLookedUp = true;
        QHostInfo::fromName(QString::fromLatin1(host));
    }
    socket->connectToHost(QString::fromLatin1(host), port);
    // Only the handlers keep the attempt: when the socket goes (with this object) before it is
    // settled, the attempt is abandoned and this wait ends instead of being left suspended.
    const Awaitable<void> attempted = attempt->awaitable();
    attempt.reset();

    const QPointer<TessdConnection> self(this);
    std::exception_ptr failure;
    try {
        co_await attempted;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return AttemptFailure{failure};
    if (failure) {
        if (m_connectingSocket == guard)
            m_connectingSocket = nullptr;
        if (guard) {
            guard->disconnect(this);
            guard->deleteLater();
        }
    }
    co_return AttemptFailure{failure};
}

void TessdConnection::onConnected(QTcpSocket *socket)
{
    m_socket = socket;
    m_connected = true;
    m_connectionEnded.emplace();

    auto *transformer = new TessdKioskMessageTransformer(this);
    m_transformer = transformer;
    if (m_stallTimeout)
        transformer->setStallTimeout(*m_stallTimeout);
    // The parsed object lives only while the signal is delivered: it must be a direct call.
    connect(transformer, &TessdKioskMessageTransformer::messageReceived, this, &TessdConnection::onMessage,
            Qt::DirectConnection);
    connect(transformer, &TessdKioskMessageTransformer::errorReceived, this,
            [this](const std::exception_ptr &error, const QString &) { endConnection(ReadEnd::failed, error); },
            Qt::DirectConnection);
    connect(transformer, &TessdKioskMessageTransformer::closed, this,
            [this] { endConnection(ReadEnd::closedByDaemon); }, Qt::DirectConnection);

    Q_EMIT opened();
    m_logger->i(QStringLiteral("Connected to tessd"));

    // Reads what has already arrived too.
    transformer->bind(socket);
}

void TessdConnection::onMessage(const simdjson::dom::object &message)
{
    if (!m_connectionEnded || m_connectionEnded->isCompleted())
        return;
    // A message that cannot be read, or that its handler cannot take, means the daemon
    // speaks something we do not understand: the connection is dropped and made anew.
    try {
        MsgWrapper envelope = [&] {
            const FilesetRecordReuse::Scope reuse(m_filesetReuse);
            return MsgWrapper::fromJson(message);
        }();
        m_logger->v([&]() -> QString { return u"MsgWrapper " + printable(envelope.msgType); });
        take(std::move(envelope));
    } catch (...) {
        endConnection(ReadEnd::failed, std::current_exception());
        return;
    }
    if (m_stopping)
        endConnection(ReadEnd::stopped);
}

void TessdConnection::take(MsgWrapper &&envelope)
{
    switch (envelope.msgType) {
    case MsgType::getUserNotificationsResp:
        handOverResponse(m_pendingRequests, *m_logger, envelope.msgType, envelope.getUserNotificationsResp,
                         QStringLiteral("Received getUserNotificationsResponse without a pending request, discarding"));
        return;
    case MsgType::clientStatusResp:
        handOverResponse(m_pendingRequests, *m_logger, envelope.msgType, envelope.clientStatusResp,
                         QStringLiteral("Received clientStatusResponse without a pending request, discarding"));
        return;
    default:
        if (m_handler)
            m_handler(std::move(envelope));
        return;
    }
}

void TessdConnection::endConnection(ReadEnd reason, const std::exception_ptr &error)
{
    if (!m_connectionEnded || m_connectionEnded->isCompleted())
        return;
    if (reason == ReadEnd::failed)
        logError(*m_logger, QStringLiteral("Failed to read message from tessd"), error);

    // Stop reading at once: no further message of this connection is dispatched.
    if (m_transformer) {
        m_transformer->disconnect(this);
        delete m_transformer.data();
    }
    if (QTcpSocket *socket = m_socket) {
        m_socket = nullptr;
        socket->disconnect(this);
        m_closingSocket = socket;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Writes already queued still go out; the daemon's answer to the close is not awaited.
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
    }
    m_connected = false;

    Q_EMIT closed();
    m_logger->i(QStringLiteral("Tessd socket closed, reconnecting"));

    m_connectionEnded->complete(reason);
}

QCoro::Task<void> TessdConnection::waitBeforeRetry()
{
    m_retryWait.emplace();
    const Awaitable<void> waited = m_retryWait->awaitable();
    m_retryTimer.start(m_retryDelay);
    co_await waited;
}

void TessdConnection::stopWaiting()
{
    if (m_retryTimer.isActive()) {
        m_retryTimer.stop();
        if (m_retryWait)
            m_retryWait->complete();
    }
}

// ---- Sending --------------------------------------------------------------------------

QCoro::Task<void> TessdConnection::send(MsgWrapper envelope, std::function<void()> onSent)
{
    co_await trySend(std::move(envelope), std::move(onSent));
}

QCoro::Task<bool> TessdConnection::trySend(MsgWrapper envelope, std::function<void()> onSent)
{
    if (!m_connected || !m_socket) {
        m_logger->e(QStringLiteral("Cannot send message to tessd as it is not connected"));
        co_return false;
    }
    const QPointer<TessdConnection> self(this);
    // The frame goes into the socket's buffer whole and at once, so frames of overlapping
    // sends follow each other in call order and never interleave.
    QCoro::Task<void> written = m_writeFrame(m_socket.data(), envelope.toJson());
    try {
        co_await written;
    } catch (const SocketError &error) {
        if (self)
            m_logger->e(QStringLiteral("Failed to write message to tessd"), &error);
        co_return false;
    }
    if (!self)
        co_return false;
    if (onSent)
        onSent();
    co_return true;
}

} // namespace kiosk
