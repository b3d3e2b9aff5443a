// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/native_host/native_host_server.h"

#include "services/native_host/native_host_channel.h"
#include "utils/async/completer.h"
#include "utils/logging.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace kiosk {

using native_host_wire::Message;

namespace {

// The effective user id of the process at the other end of a local socket.
std::optional<uid_t> peerUid(QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The kernel supplies these credentials, not the peer's messages. On failure the caller gets
    // nullopt and refuses the connection.
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

} // namespace

NativeHostServer::NativeHostServer(NativeHostChannel *channel, NativeHostSocketLocation location, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_location(std::move(location))
    , m_logger(getPrefixLogger(QStringLiteral("[native] ")))
{
    // Limits the socket file to its user. It has to be set before listen(), which creates the
    // file.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &NativeHostServer::onNewConnection);
}

NativeHostServer::~NativeHostServer()
{
    // Closing here removes the socket file while m_lock is still held. With the lock released
    // first, a new instance could already have put its own socket at that path.
    m_server.close();
}

bool NativeHostServer::isListening() const
{
    return m_server.isListening();
}

NativeHostServer::Claim NativeHostServer::claim()
{
    // Without this, a repeated call would go on to remove the socket file this process is itself
    // serving.
    if (m_server.isListening())
        return Claim::primary;
    if (!m_location.prepare(&m_error))
        return Claim::failed;
    m_lock = std::make_unique<QLockFile>(m_location.lockPath);
    // A running instance holds the lock for as long as it lives; only a dead holder's
    // lock counts as stale, never an old one.
    m_lock->setStaleLockTime(0);
    // Zero means no waiting: a held lock gives an answer at once, so a second start can hand over
    // quickly.
    if (!m_lock->tryLock(0)) {
        // Read before the reset, which destroys the lock object. LockFailedError means another
        // process holds the lock; other errors, such as a missing permission, say nothing about a
        // running instance and count as failed.
        const QLockFile::LockError reason = m_lock->error();
        m_lock.reset();
        if (reason == QLockFile::LockFailedError)
            return Claim::secondary;
        m_error = u"Cannot take the instance lock " + m_location.lockPath;
        return Claim::failed;
    }
    // Holding the lock, any socket file left is a dead instance's.
    QLocalServer::removeServer(m_location.socketPath);
    if (!m_server.listen(m_location.socketPath)) {
        m_error = u"Cannot listen on " + m_location.socketPath + u": " + m_server.errorString();
        // Gives the lock back, so that a process that does not serve the channel does not keep
        // others from claiming it.
        m_lock.reset();
        return Claim::failed;
    }
    m_logger->d([&] { return u"Native host channel on " + m_location.socketPath; });
    return Claim::primary;
}

void NativeHostServer::onNewConnection()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied
    // until it yields null.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const std::optional<uid_t> uid = peerUid(socket);
        if (!uid || *uid != geteuid()) {
            refuse(socket, uid ? u"a connection from uid " + QString::number(*uid) : QStringLiteral("a connection of unknown origin"));
            continue;
        }
        // Kept per connection because a frame may arrive split over several reads. The handler
        // below shares ownership, so the partial frame lives as long as the connection to it.
        auto reader = std::make_shared<native_host_wire::FrameReader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->append(socket->readAll());
            try {
                // One read may hold several frames. Each call starts its own answer() without
                // being awaited here, so replies may leave in another order than the calls came;
                // the id pairs them up.
                while (const std::optional<QByteArray> payload = reader->nextPayload()) {
                    Message message = native_host_wire::decodeMessage(*payload);
                    // Answers are not expected here: this end never calls.
                    if (message.kind == Message::Kind::call)
                        answer(QPointer<QLocalSocket>(socket), std::move(message));
                }
            } catch (const native_host_wire::WireError &error) {
                refuse(socket, error.toString());
            }
        });
        // Bytes that came before readyRead was connected would otherwise wait for the next
        // arrival, which may never come. The signal is repeated from the event loop, and is
        // dropped if the socket is gone by then.
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, socket, [socket] { Q_EMIT socket->readyRead(); });
    }
}

void NativeHostServer::refuse(QLocalSocket *socket, const QString &reason)
{
    m_logger->w(u"Native host channel: closed " + reason);
    Q_EMIT connectionRefused(reason);
    // Stops further reads from reaching this server. The disconnected handler stays, since its
    // receiver is the socket itself.
    socket->disconnect(this);
    socket->abort();
    // Deletion is deferred because refuse() may be running inside the socket's own readyRead
    // signal.
    socket->deleteLater();
}

// Takes its arguments by value, since the coroutine goes on after the caller's variables are gone.
// After the co_await it uses only its own locals and parameters, not the server, and the QPointer
// shows whether the socket still exists.
QCoro::Task<void> NativeHostServer::answer(QPointer<QLocalSocket> socket, Message call)
{
    QPointer<NativeHostChannel> channel = m_channel;
    QByteArray reply;
    if (!channel) {
        reply = native_host_wire::encodeError(call.id, QStringLiteral("unavailable"), QStringLiteral("the program's channel is closed"));
    } else {
        try {
            // Named, not a braced temporary inside the co_await: g++ 12 destroys such
            // aggregate temporaries twice.
            MethodCall hostCall{call.method, call.value};
            const QVariant result = co_await channel->handleCallFromHost(std::move(hostCall));
            reply = native_host_wire::encodeResult(call.id, result);
        } catch (const NativeHostException &error) {
            // Keeps the code the handler chose; other standard exceptions get the general code
            // "error". Either way the caller receives a reply instead of waiting for its timeout.
            reply = native_host_wire::encodeError(call.id, error.code(), error.message());
        } catch (const std::exception &error) {
            reply = native_host_wire::encodeError(call.id, QStringLiteral("error"), QString::fromUtf8(error.what()));
        }
    }
    // The caller may have left, or been refused, while the handler ran; the reply is then dropped.
    if (socket && socket->state() == QLocalSocket::ConnectedState)
        socket->write(reply);
}

// The parameters are values because the handlers below refer to them while the coroutine is
// suspended. The outcome, good or bad, goes through done, and the final co_await returns the value
// or raises the error.
QCoro::Task<QVariant> callNativeHost(QString socketPath, MethodCall call, std::chrono::milliseconds timeout)
{
    // A constant is enough, as this connection carries a single call.
    constexpr qint64 callId = 1;
    // Declared before the socket and the timer, whose handlers use them, so that they
    // outlive every signal those two may still send while being destroyed.
    Completer<QVariant> done;
    native_host_wire::FrameReader reader;
    QTimer timer;
    QLocalSocket socket;

    auto fail = [&done](QString code, QString message) {
        done.completeWithError(std::make_exception_ptr(NativeHostException(std::move(code), std::move(message))));
    };
    QObject::connect(&socket, &QLocalSocket::connected, &socket,
                     [&] { socket.write(native_host_wire::encodeCall(callId, call)); });
    QObject::connect(&socket, &QLocalSocket::readyRead, &socket, [&] {
        reader.append(socket.readAll());
        try {
            while (const std::optional<QByteArray> payload = reader.nextPayload()) {
                const Message message = native_host_wire::decodeMessage(*payload);
                // Skips anything that is not the answer to this call and keeps waiting.
                if (message.id != callId || message.kind == Message::Kind::call)
                    continue;
                if (message.kind == Message::Kind::error)
                    fail(message.errorCode, message.errorMessage);
                else
                    done.complete(message.value);
            }
        } catch (const native_host_wire::WireError &error) {
            fail(QStringLiteral("badAnswer"), error.toString());
        }
    });
    // Covers a failed connection as well as a lost one. Both give "unreachable"; only the former
    // names the socket path and the system's reason.
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &socket, [&](QLocalSocket::LocalSocketError error) {
        if (error == QLocalSocket::PeerClosedError)
            fail(QStringLiteral("unreachable"), QStringLiteral("the running instance closed the connection unanswered"));
        else
            fail(QStringLiteral("unreachable"), socketPath + u": " + socket.errorString());
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &socket, [&] {
        fail(QStringLiteral("unreachable"), QStringLiteral("the running instance closed the connection unanswered"));
    });
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer,
                     [&] { fail(QStringLiteral("timeout"), u"no answer to \"" + call.method + u"\" in time"); });
    // Started before connecting, so the limit covers the connection and the answer together.
    timer.start(timeout);
    // Comes after all handlers are connected, because a local socket can report success or failure
    // before this call returns.
    socket.connectToServer(socketPath);
    co_return co_await done.awaitable();
}

} // namespace kiosk
