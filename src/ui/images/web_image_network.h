#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>

namespace kiosk {

// What QML loads from the web (category and fileset icons given by address) goes through
// managers that trust the same servers as the web API: the platform's CA certificates plus
// those of KIOSK_EXTRA_CA_CERTS. The file is read when the factory is made (once per QML
// engine); managers may be made on Qt Quick's loader threads and only copy the settings.
class WebImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    WebImageNetworkFactory();
    QNetworkAccessManager *create(QObject *parent) override;

private:
    const QSslConfiguration m_tls;
};

// A manager that gives every HTTPS request the given TLS settings.
class WebImageNetworkAccessManager : public QNetworkAccessManager {
public:
    WebImageNetworkAccessManager(QSslConfiguration tls, QObject *parent);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    const QSslConfiguration m_tls;
};

} // namespace kiosk
