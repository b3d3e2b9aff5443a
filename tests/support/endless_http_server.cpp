// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/endless_http_server.h"

#include <QTcpSocket>

namespace kiosk::test {

EndlessHttpServer::EndlessHttpServer(QByteArray contentType, bool silent, QObject *parent)
    : QObject(parent), m_contentType(std::move(contentType)), m_silent(silent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &EndlessHttpServer::onConnection);
}

bool EndlessHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QByteArray EndlessHttpServer::url(const QByteArray &path) const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + path;
}

void EndlessHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_closed;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const bool first = socket->property("answered").isNull();
            socket->readAll();
            if (!first)
                return;
            socket->setProperty("answered", true);
            const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\nConnection: close\r\n\r\n";
            socket->write(head);
            if (m_silent)
                return;
            // Keeps about 256 KiB in flight: more is written as the client reads.
            static const QByteArray chunk(64 * 1024, ' ');
            auto refill = [this, socket] {
                while (socket->bytesToWrite() < 256 * 1024) {
                    socket->write(chunk);
                    m_sent += chunk.size();
                }
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, refill);
            refill();
        });
    }
}

} // namespace kiosk::test
