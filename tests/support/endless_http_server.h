// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

namespace kiosk::test {

// A plain HTTP server on the loopback interface that answers every request with a success
// status and a body that never ends (chunks of `fill` as fast as the client takes them), or,
// with `silent`, the status line and headers and then nothing at all. It counts the bytes it
// sent and the connections the client closed.
class EndlessHttpServer : public QObject {
    Q_OBJECT
public:
    explicit EndlessHttpServer(QByteArray contentType = "application/json", bool silent = false,
                               QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QByteArray url(const QByteArray &path = "/") const;

    qint64 bytesSent() const { return m_sent; }
    int closedByClient() const { return m_closed; }

private:
    void onConnection();

    QTcpServer m_server;
    QByteArray m_contentType;
    bool m_silent;
    qint64 m_sent = 0;
    int m_closed = 0;
};

} // namespace kiosk::test
