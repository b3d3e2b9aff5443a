// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "tls_test_server.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace kiosk::test {

namespace {

constexpr qsizetype maxHeaderBytes = 64 * 1024;

// Clients act on the number, so other codes get a filler phrase.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 423: return "Locked";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

TlsTestServer::TlsTestServer(const QSslCertificate &certificate, const QSslKey &key,
                             const QList<QSslCertificate> &clientCas, QObject *parent)
    : QObject(parent)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(certificate);
    ssl.setPrivateKey(key);
    if (clientCas.isEmpty()) {
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    } else {
        ssl.setCaCertificates(clientCas);
        // VerifyPeer makes a missing client certificate fail the handshake; a server socket's
        // default mode would ask for one but let the client in without it.
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    }
    m_server.setSslConfiguration(ssl);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &TlsTestServer::onConnection);
    // A client that refuses the server's certificate may just drop the connection, which shows up
    // as a remote close, so that counts as a failed handshake too.
    connect(&m_server, &QSslServer::errorOccurred, this, [this](QSslSocket *, QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError
            || error == QAbstractSocket::RemoteHostClosedError)
            ++m_handshakeFailures;
    });
}

bool TlsTestServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

int TlsTestServer::openConnections() const
{
    // m_sockets is never pruned; entries turn null once deleteLater has run, and sockets still
    // closing are not counted.
    return int(std::count_if(m_sockets.begin(), m_sockets.end(), [](const QPointer<QSslSocket> &s) {
        return s && s->state() == QAbstractSocket::ConnectedState;
    }));
}

void TlsTestServer::onConnection()
{
    while (QTcpSocket *tcp = m_server.nextPendingConnection()) {
        auto *socket = qobject_cast<QSslSocket *>(tcp);
        if (!socket) {
            tcp->deleteLater();
            continue;
        }
        ++m_connections;
        m_sockets.append(socket);
        socket->setProperty("buffer", QByteArray());
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and that signal would not be
        // repeated for it, so the request would stall.
        if (socket->bytesAvailable() > 0)
            onData(socket);
    }
}

void TlsTestServer::onData(QSslSocket *socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // The limit applies only while the end of the headers has not been found.
        if (buffer.size() > maxHeaderBytes)
            socket->abort();
        else
            socket->setProperty("buffer", buffer);
        return;
    }
    // Bytes after the blank line are dropped, so a request body is not recorded.
    socket->setProperty("buffer", QByteArray());

    // Splitting at \n leaves a \r that trimmed() removes. "GET /a HTTP/1.1" gives method GET and
    // path /a; value() returns an empty array for missing parts instead of asserting.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // Cuts at the first colon, so "Host: localhost:443" keeps its port. Names are stored in
        // lower case, and tests must look them up that way.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    request.clientChain = socket->peerCertificateChain();
    m_requests.append(request);

    const auto found = m_replies.constFind(request.path);
    Reply reply;
    if (found != m_replies.constEnd()) {
        reply = *found;
    } else {
        reply.status = 404;
        reply.body = R"({"detail":"Not found."})";
    }
    // The request is already recorded and the reply already copied, so a setReply() in a slot
    // affects only later requests. The socket joins m_held after this, so answerHeld() called
    // directly from a slot does not reach it.
    Q_EMIT requestReceived();
    if (reply.hang)
        m_held.append(socket);
    else
        answer(socket, reply);
}

void TlsTestServer::answerHeld(const Reply &reply)
{
    // Emptying m_held first means no socket is answered twice. The hang flag of this reply is not
    // looked at.
    for (const QPointer<QSslSocket> &socket : std::exchange(m_held, {})) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            answer(socket, reply);
    }
}

void TlsTestServer::answer(QSslSocket *socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Pending data is still sent before the socket closes, unlike with abort().
    socket->disconnectFromHost();
}

} // namespace kiosk::test
