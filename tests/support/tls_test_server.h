// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>

namespace kiosk::test {

// A small HTTPS server on the loopback interface for tests of the web calls. It answers
// each GET with the reply set for its path (404 when none), records what it received and
// which client certificate chain was presented, and closes the connection after each
// answer. With client CAs given it requires a client certificate issued under them, and a
// client without one fails the handshake (counted in handshakeFailures()).
class TlsTestServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        // Hold the answer back until answerHeld() (the connection stays open meanwhile).
        bool hang = false;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        // The chain the client presented, leaf first; empty when none.
        QList<QSslCertificate> clientChain;
    };

    TlsTestServer(const QSslCertificate &certificate, const QSslKey &key, const QList<QSslCertificate> &clientCas,
                  QObject *parent = nullptr);

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }

    void setReply(const QByteArray &path, const Reply &reply) { m_replies.insert(path, reply); }
    // Answers every request held back so far with the given reply.
    void answerHeld(const Reply &reply);

    const QList<Request> &requests() const { return m_requests; }
    int connections() const { return m_connections; }
    int handshakeFailures() const { return m_handshakeFailures; }
    // Connections that are still open (a hanging request keeps its own open).
    int openConnections() const;

Q_SIGNALS:
    void requestReceived();

private:
    void onConnection();
    void onData(QSslSocket *socket);
    void answer(QSslSocket *socket, const Reply &reply);

    QSslServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QList<Request> m_requests;
    QList<QPointer<QSslSocket>> m_sockets;
    QList<QPointer<QSslSocket>> m_held;
    int m_connections = 0;
    int m_handshakeFailures = 0;
};

} // namespace kiosk::test
