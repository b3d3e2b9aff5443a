// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "http_server.h"

#include "sim_log.h"

#include <QHostAddress>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace kiosk::sim {

namespace {

// A GET request needs no more than its head; anything larger is not a client of ours.
constexpr qsizetype kMaxRequestHead = 64 * 1024;

const char *kBufferProperty = "httpBuffer";

// Splitting at the line feed leaves a carriage return on each line, which trimmed() removes. "GET
// /a/b?x=1 HTTP/1.1" gives method GET and path /a/b. A doubled space yields a fourth, empty part
// and is refused. On failure the request is left as it was, so its path stays empty.
bool parseHead(const QByteArray &head, HttpRequest &request)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return false;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return false;
    request.method = requestLine[0];
    QByteArray target = requestLine[1];
    const qsizetype query = target.indexOf('?');
    if (query >= 0)
        target.truncate(query);
    request.path = target;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // The first colon divides name and value, so "Host: localhost:8080" keeps its port. Lines
        // without a name before the colon are skipped, and a repeated header replaces the earlier
        // value.
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return true;
}

void writeResponse(QTcpSocket *socket, const HttpResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + httpReasonPhrase(response.status)
        + "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: "
        + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    // disconnectFromHost() lets the queued bytes go out before closing; abort() here would cut the
    // answer short.
    socket->disconnectFromHost();
}

} // namespace

QByteArray httpReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 423: return "Locked";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

HttpServer::HttpServer(HttpHandler handler, const QSslConfiguration &tls, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_secure(!tls.isNull() && !tls.localCertificate().isNull())
{
    // A TLS configuration without a local certificate counts as none, and the server then speaks
    // plain HTTP. Callers can check isSecure().
    if (m_secure) {
        auto *server = new QSslServer(this);
        server->setSslConfiguration(tls);
        connect(server, &QSslServer::sslErrors, this, [this](QSslSocket *, const QList<QSslError> &errors) {
            QStringList texts;
            for (const QSslError &error : errors)
                texts << error.errorString();
            Q_EMIT handshakeRejected(texts.join(QStringLiteral("; ")));
        });
        connect(server, &QSslServer::peerVerifyError, this, [this](QSslSocket *, const QSslError &error) {
            Q_EMIT handshakeRejected(error.errorString());
        });
        connect(server, &QSslServer::errorOccurred, this, [this](QSslSocket *socket, QAbstractSocket::SocketError) {
            Q_EMIT handshakeRejected(socket->errorString());
        });
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
    }
    // With TLS this signal comes once the handshake is done and the socket is queued, whereas
    // newConnection can come before that. The loop empties the queue in case several sockets are
    // waiting.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QString HttpServer::errorString() const
{
    return m_server->errorString();
}

void HttpServer::serve(QTcpSocket *socket)
{
    // The socket is taken over from the TCP server and is deleted when it disconnects, or with
    // this object at the latest.
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleData(socket); });
    // Bytes that arrived before readyRead was connected raise no new signal, so they are handled
    // right away.
    if (socket->bytesAvailable() > 0)
        handleData(socket);
}

void HttpServer::handleData(QTcpSocket *socket)
{
    // Anything the client sends after its first request is read and dropped, as the connection is
    // already closing.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // Without this limit of 65536 bytes, a client that never ends its head would make the
        // buffer grow without bound.
        if (buffer.size() > kMaxRequestHead) {
            socket->setProperty("answered", true);
            writeResponse(socket, {400, "text/plain", "request head too large\n"});
        } else {
            socket->setProperty(kBufferProperty, buffer);
        }
        return;
    }
    // Marked before the handler runs, so that data arriving in the meantime cannot lead to a
    // second answer.
    socket->setProperty("answered", true);
    socket->setProperty(kBufferProperty, QVariant());

    HttpRequest request;
    request.secure = m_secure;
    if (auto *ssl = qobject_cast<QSslSocket *>(socket); ssl && !ssl->peerCertificate().isNull()) {
        const QStringList names = ssl->peerCertificate().subjectInfo(QSslCertificate::CommonName);
        request.clientCommonName = names.value(0);
    }
    // The handler sees only well-formed GET requests. The signal at the end also reports refused
    // ones, a malformed request with an empty path; an oversized head has returned earlier and is
    // not reported.
    HttpResponse response;
    if (!parseHead(buffer.left(end), request))
        response = {400, "text/plain", "bad request\n"};
    else if (request.method != "GET")
        response = {405, "text/plain", "only GET is served\n"};
    else
        response = m_handler(request);
    writeResponse(socket, response);
    Q_EMIT requestServed(request.path, response.status);
}

} // namespace kiosk::sim
