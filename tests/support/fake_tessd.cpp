// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/fake_tessd.h"

#include "support/tessd_json.h"

#include <QTimer>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kiosk::test {

FakeTessd::FakeTessd(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeTessd::onNewConnection);
}

FakeTessd::~FakeTessd()
{
    if (m_client)
        m_client->abort();
    releasePort();
}

bool FakeTessd::listen(quint16 port)
{
    if (m_server.isListening())
        return true;
    releasePort();
    if (!m_server.listen(QHostAddress::LocalHost, port ? port : m_port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

void FakeTessd::refuse()
{
    m_server.close();
    holdPort();
}

// A closed port is free for anyone: while tests run side by side, another program's server
// asking the system for any free port could be given this one, and a kiosk sent to "nobody
// listens here" would find a daemon after all. A socket bound to the port without listening
// keeps it: connections to it are still refused, and the system hands it to no one else
// (bound without address reuse, when no connection of the closed server lingers on it).
void FakeTessd::holdPort()
{
    if (m_heldPort >= 0 || m_port == 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = qToBigEndian(m_port);
    address.sin_addr.s_addr = qToBigEndian(quint32(INADDR_LOOPBACK));
    for (const int reuse : {0, 1}) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        if (reuse)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            m_heldPort = fd;
            return;
        }
        ::close(fd);
    }
}

void FakeTessd::releasePort()
{
    if (m_heldPort < 0)
        return;
    ::close(m_heldPort);
    m_heldPort = -1;
}

bool FakeTessd::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

QByteArray FakeTessd::frame(const QByteArray &payload)
{
    QByteArray bytes(4, Qt::Uninitialized);
    // A payload of 300 bytes gets the header 00 00 01 2C; the header does not count itself.
    qToBigEndian<qint32>(qint32(payload.size()), bytes.data());
    bytes.append(payload);
    return bytes;
}

void FakeTessd::send(const QByteArray &payload)
{
    sendRaw(frame(payload));
}

void FakeTessd::sendJoined(const QList<QByteArray> &payloads)
{
    QByteArray bytes;
    for (const QByteArray &payload : payloads)
        bytes += frame(payload);
    sendRaw(bytes);
}

void FakeTessd::sendSplit(const QByteArray &payload, const QList<int> &cuts, int gapMs)
{
    const QByteArray bytes = frame(payload);
    QList<QByteArray> pieces;
    int from = 0;
    // Cuts are ascending offsets into the framed bytes, header included. A 6-byte payload makes 10
    // bytes, and cuts {2, 7} give pieces of 2, 5 and 3 bytes, the first ending inside the header.
    for (int cut : cuts) {
        pieces.append(bytes.mid(from, cut - from));
        from = cut;
    }
    pieces.append(bytes.mid(from));
    for (int i = 0; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i);
        if (i == 0)
            sendRaw(piece);
        else
            QTimer::singleShot(gapMs * i, this, [this, piece] { sendRaw(piece); });
    }
}

void FakeTessd::sendRaw(const QByteArray &bytes)
{
    if (!m_client)
        return;
    m_client->write(bytes);
    m_client->flush();
}

void FakeTessd::sendLater(int delayMs, const QByteArray &payload)
{
    QTimer::singleShot(delayMs, this, [this, payload] { send(payload); });
}

void FakeTessd::closeClient()
{
    if (!m_client)
        return;
    m_client->flush();
    m_client->disconnectFromHost();
}

void FakeTessd::resetClient()
{
    if (!m_client)
        return;
    // Lingering with a zero timeout makes the close send a reset instead of an orderly end; it
    // must be set while the descriptor is still open.
    const linger hardClose{1, 0};
    ::setsockopt(int(m_client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hardClose, sizeof hardClose);
    m_client->abort();
}

QList<QByteArray> FakeTessd::receivedOfType(const QString &msgType) const
{
    QList<QByteArray> result;
    for (const QByteArray &payload : m_received) {
        if (jsonText(payload, "/msgType") == msgType)
            result.append(payload);
    }
    return result;
}

void FakeTessd::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (m_client) {
            // m_client still names the old socket here, so its clientDisconnected comes before the
            // new clientConnected.
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        // Half a frame left by the old connection would otherwise be read as the start of the new
        // stream.
        m_inBuffer.clear();
        ++m_accepted;
        connect(socket, &QTcpSocket::readyRead, this, &FakeTessd::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == m_client)
                Q_EMIT clientDisconnected();
            socket->deleteLater();
        });
        for (const QByteArray &payload : std::as_const(m_greeting))
            send(payload);
        Q_EMIT clientConnected();
    }
}

void FakeTessd::onReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || socket != m_client)
        return;
    m_inBuffer += socket->readAll();
    // One read may bring several frames or part of one, so whole frames are taken until the rest
    // is too short.
    while (m_inBuffer.size() >= 4) {
        const qint32 size = qFromBigEndian<qint32>(m_inBuffer.constData());
        if (size < 0 || m_inBuffer.size() < 4 + qsizetype(size))
            break;
        const QByteArray payload = m_inBuffer.mid(4, size);
        m_inBuffer.remove(0, 4 + size);
        m_received.append(payload);
        Q_EMIT frameReceived(payload);
        if (m_responder)
            m_responder(payload);
    }
}

} // namespace kiosk::test
