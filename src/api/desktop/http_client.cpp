#include "api/desktop/http_client.h"

#include "api/desktop/client_tls_configuration.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace kiosk {

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_ssl(QSslConfiguration::defaultConfiguration()) {}

HttpClient::~HttpClient() = default;

bool HttpClient::setClientCredential(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem)
{
    m_ssl = clientTlsConfiguration(certificateChainPem, privateKeyPem);
    m_hasTransport = true;
    // Connections kept alive from the previous transport would still present the old
    // certificate; forget them so the next request opens a new one.
    if (m_manager)
        m_manager->clearConnectionCache();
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
