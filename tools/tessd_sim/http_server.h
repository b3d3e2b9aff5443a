// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace kiosk::sim {

struct HttpRequest {
    QByteArray method;
    QByteArray path; // without the query part
    QHash<QByteArray, QByteArray> headers; // names in lower case
    bool secure = false;
    QString clientCommonName; // of the client certificate, when one was presented
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
};

using HttpHandler = std::function<HttpResponse(const HttpRequest &)>;

// A deliberately small HTTP/1.1 server for GET requests: one request per connection, the
// answer closes it. With a TLS configuration it serves HTTPS and lets only clients with a
// certificate from the configured CA finish the handshake.
class HttpServer : public QObject {
    Q_OBJECT
public:
    // An empty configuration means plain HTTP.
    HttpServer(HttpHandler handler, const QSslConfiguration &tls = {}, QObject *parent = nullptr);
    ~HttpServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Returns false with errorString() set.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const;
    bool isSecure() const { return m_secure; }

Q_SIGNALS:
    void requestServed(const QByteArray &path, int status);
    void handshakeRejected(const QString &reason);

private:
    void serve(QTcpSocket *socket);
    void handleData(QTcpSocket *socket);

    HttpHandler m_handler;
    bool m_secure = false;
    QTcpServer *m_server = nullptr;
};

QByteArray httpReasonPhrase(int status);

} // namespace kiosk::sim
