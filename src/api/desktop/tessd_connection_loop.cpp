// The connection loop of TessdServerApi: connecting, reading, and closing one connection
// after the other for the whole run.

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/message_transformer.h"
#include "api/desktop/socket_error.h"
#include "api/desktop/tessd_log.h"

#include <QCoro/QCoroAbstractSocket>
#include <QTcpSocket>

namespace kiosk {

QCoro::Task<void> TessdServerApi::connectionLoop()
{
    const QPointer<TessdServerApi> self(this);
    while (!m_disconnecting) {
        const TessdAppConfiguration configuration = co_await getConfiguration();
        if (!self)
            co_return;
        if (m_disconnecting)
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
            if (m_disconnecting)
                break;
            logError(*m_logger, QStringLiteral("Failed to connect to tessd, retrying in 3 seconds"), failure);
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
        if (reason == ReadEnd::failed && !m_disconnecting) {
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

QCoro::Task<TessdServerApi::AttemptFailure> TessdServerApi::openConnection(quint16 port)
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
    socket->connectToHost(QString::fromLatin1(host), port);

    const QPointer<TessdServerApi> self(this);
    std::exception_ptr failure;
    try {
        co_await attempt->awaitable();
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

void TessdServerApi::onConnected(QTcpSocket *socket)
{
    m_socket = socket;
    m_socketConnected = true;
    m_connectionEnded.emplace();

    auto *transformer = new TessdKioskMessageTransformer(this);
    m_transformer = transformer;
    // The parsed object lives only while the signal is delivered: it must be a direct call.
    connect(transformer, &TessdKioskMessageTransformer::messageReceived, this, &TessdServerApi::onMessage,
            Qt::DirectConnection);
    connect(transformer, &TessdKioskMessageTransformer::errorReceived, this,
            [this](const std::exception_ptr &error, const QString &) { endConnection(ReadEnd::failed, error); },
            Qt::DirectConnection);
    connect(transformer, &TessdKioskMessageTransformer::closed, this,
            [this] { endConnection(ReadEnd::closedByDaemon); }, Qt::DirectConnection);

    addToStreamIfListening(ServerUpdate::appList);
    addToStreamIfListening(ServerUpdate::userNotifications);
    m_logger->i(QStringLiteral("Connected to tessd"));

    // Reads what has already arrived too.
    transformer->bind(socket);
}

void TessdServerApi::onMessage(const simdjson::dom::object &message)
{
    if (!m_connectionEnded || m_connectionEnded->isCompleted())
        return;
    // A message that cannot be read, or that the dispatch cannot take, means the daemon
    // speaks something we do not understand: the connection is dropped and made anew.
    try {
        MsgWrapper envelope = MsgWrapper::fromJson(message);
        m_logger->v([&]() -> QString { return u"MsgWrapper " + printable(envelope.msgType); });
        dispatch(std::move(envelope));
    } catch (...) {
        endConnection(ReadEnd::failed, std::current_exception());
        return;
    }
    if (m_disconnecting)
        endConnection(ReadEnd::stopped);
}

void TessdServerApi::endConnection(ReadEnd reason, const std::exception_ptr &error)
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
    m_socketConnected = false;

    for (const auto &entry : m_filesets)
        installationStatus(entry.first)->resetPendingOperation();
    addToStreamIfListening(ServerUpdate::appList);
    m_logger->i(QStringLiteral("Tessd socket closed, reconnecting"));

    m_connectionEnded->complete(reason);
}

QCoro::Task<void> TessdServerApi::waitBeforeRetry()
{
    m_retryWait.emplace();
    const Awaitable<void> waited = m_retryWait->awaitable();
    m_retryTimer.start(m_retryDelay);
    co_await waited;
}

void TessdServerApi::stopWaiting()
{
    if (m_retryTimer.isActive()) {
        m_retryTimer.stop();
        if (m_retryWait)
            m_retryWait->complete();
    }
}

} // namespace kiosk
