#include "api/desktop/http_client.h"

#include "api/desktop/client_tls_configuration.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kiosk {

namespace {

// Deletes the manager as soon as none of its replies (its children) is left.
void deleteWhenIdle(QNetworkAccessManager *manager)
{
    if (manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly).isEmpty())
        manager->deleteLater();
}

void retire(QNetworkAccessManager *manager)
{
    const QList<QNetworkReply *> running = manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : running) {
        // Checked once the reply is really gone, not while it is still being destroyed.
        QObject::connect(reply, &QObject::destroyed, manager, [manager] {
            QMetaObject::invokeMethod(manager, [manager] { deleteWhenIdle(manager); }, Qt::QueuedConnection);
        });
    }
    deleteWhenIdle(manager);
}

} // namespace

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_ssl(QSslConfiguration::defaultConfiguration()) {}

HttpClient::~HttpClient() = default;

bool HttpClient::setClientCredential(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem)
{
    m_ssl = clientTlsConfiguration(certificateChainPem, privateKeyPem);
    m_hasTransport = true;
    // Connections kept alive from the previous transport would still present the old
    // certificate, so the next request gets a new manager with new connections. The old one
    // is let go once the requests it still runs are over. (Clearing its connection cache
    // instead would orphan those requests: their replies would never finish.)
    if (m_manager)
        retire(m_manager.data());
    m_manager = nullptr;
    return !m_ssl.localCertificateChain().isEmpty() && !m_ssl.privateKey().isNull();
}

QNetworkRequest HttpClient::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setSslConfiguration(m_ssl);
    return request;
}

QNetworkAccessManager *HttpClient::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

} // namespace kiosk
