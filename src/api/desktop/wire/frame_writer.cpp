// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/frame_writer.h"

#include "api/desktop/wire/socket_error.h"
#include "utils/async/completer.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QPointer>
#include <QtEndian>

#include <array>
#include <coroutine>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kiosk {

namespace {

enum class WriteEvent { Progress, Failed, Gone };

// Suspends the writer until the device has written some bytes, failed, or gone away. The
// writer goes on from the event loop, never inside the device's signal: a failure often
// comes from the device's close() or destructor, and the sender must not run again while
// its owner is still half-way through tearing the connection down.
class WriteProgress {
public:
    explicit WriteProgress(QIODevice *device) : m_device(device) {}
    ~WriteProgress() { disconnectAll(); }
    // Copied (unconnected) by the promise's await_transform; only the copy that is
    // suspended on is ever connected.
    WriteProgress(const WriteProgress &other) : m_device(other.m_device) {}
    WriteProgress &operator=(const WriteProgress &) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        QIODevice *device = m_device;
        m_connections[0] = QObject::connect(device, &QIODevice::bytesWritten, [this](qint64) { wake(WriteEvent::Progress); });
        m_connections[1] = QObject::connect(device, &QIODevice::aboutToClose, [this] { wake(WriteEvent::Gone); });
        m_connections[2] = QObject::connect(device, &QObject::destroyed, [this] { wake(WriteEvent::Gone); });
        if (auto *socket = qobject_cast<QAbstractSocket *>(device)) {
            m_connections[3] = QObject::connect(socket, &QAbstractSocket::errorOccurred,
                                                [this](QAbstractSocket::SocketError) { wake(WriteEvent::Failed); });
            m_connections[4] = QObject::connect(socket, &QAbstractSocket::disconnected, [this] { wake(WriteEvent::Gone); });
        }
    }
    WriteEvent await_resume() const noexcept { return m_event; }

private:
    void wake(WriteEvent event)
    {
        disconnectAll();
        m_event = event;
        detail::postToEventLoop([handle = std::exchange(m_handle, {})] { handle.resume(); });
    }
    void disconnectAll()
    {
        for (QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(std::exchange(connection, {}));
    }

    QIODevice *m_device;
    std::coroutine_handle<> m_handle;
    std::array<QMetaObject::Connection, 5> m_connections;
    WriteEvent m_event = WriteEvent::Gone;
};

SocketError deviceError(QIODevice *device, const char *fallback)
{
    if (!device)
        return SocketError(QString::fromLatin1(fallback));
    QString detail = device->errorString();
    if (detail.isEmpty() || detail == QLatin1String("Unknown error"))
        detail = QString::fromLatin1(fallback);
    const auto *socket = qobject_cast<QAbstractSocket *>(device);
    return SocketError(detail, socket ? socket->error() : QAbstractSocket::UnknownSocketError);
}

} // namespace

QByteArray encodeFramePrefix(qsizetype bodySize)
{
    if (bodySize < 0 || bodySize > std::numeric_limits<qint32>::max())
        throw std::length_error("frame body too large for its length prefix");
    QByteArray prefix(4, Qt::Uninitialized);
    qToBigEndian<qint32>(qint32(bodySize), prefix.data());
    return prefix;
}

QByteArray encodeFrame(QByteArrayView body)
{
    QByteArray frame = encodeFramePrefix(body.size());
    frame.append(body);
    return frame;
}

QCoro::Task<void> writeFrame(QIODevice *device, QByteArray body)
{
    const QByteArray prefix = encodeFramePrefix(body.size());
    if (!device)
        throw SocketError(QStringLiteral("no connection to write to"));
    // Both parts go into the device's buffer back to back, before anything else can run.
    if (device->write(prefix) != prefix.size() || device->write(body) != body.size())
        throw deviceError(device, "the write was refused");
    auto *socket = qobject_cast<QAbstractSocket *>(device);
    if (socket) {
        socket->flush();
        // A write the system refuses (the peer has reset the connection) aborts the socket
        // inside flush(), which throws the buffered frame away: nothing is left to write, yet
        // nothing was sent.
        if (socket->state() == QAbstractSocket::UnconnectedState)
            throw deviceError(device, "the connection closed before the frame was sent");
    }
    const QPointer<QIODevice> guard(device);
    while (guard && guard->bytesToWrite() > 0) {
        const WriteEvent event = co_await WriteProgress(guard.data());
        if (event == WriteEvent::Failed)
            throw deviceError(guard.data(), "the write failed");
        if (event == WriteEvent::Gone || !guard)
            throw deviceError(guard.data(), "the connection closed before the frame was sent");
    }
    if (!guard)
        throw SocketError(QStringLiteral("the connection closed before the frame was sent"));
}

} // namespace kiosk
