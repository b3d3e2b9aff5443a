// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/http_client.h"

#include "api/desktop/web/client_tls_configuration.h"
#include "utils/logging.h"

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

HttpClient::HttpClient(QObject *parent) : QObject(parent) {}

HttpClient::~HttpClient() = default;

void HttpClient::setClientCredential(QByteArray certificateChainPem, QByteArray privateKeyPem)
{
    m_certificateChainPem = std::move(certificateChainPem);
    m_privateKeyPem = std::move(privateKeyPem);
    m_ssl.reset();
    m_hasTransport = true;
    // Connections kept alive from the previous transport would still present the old
    // certificate, so the next request gets a new manager with new connections. The old one
    // is let go once the requests it still runs are over. (Clearing its connection cache
    // instead would orphan those requests: their replies would never finish.)
    if (m_manager)
        retire(m_manager.data());
    m_manager = nullptr;
}

const QSslConfiguration &HttpClient::sslConfiguration() const
{
    if (m_ssl)
        return *m_ssl;
    if (!m_hasTransport) {
        m_ssl = QSslConfiguration::defaultConfiguration();
        return *m_ssl;
    }
    m_ssl = clientTlsConfiguration(m_certificateChainPem, m_privateKeyPem);
    if (!credentialUsable())
        getPrefixLogger(QStringLiteral("[TESSD] "))->w(QStringLiteral("The client credential from tessd holds no usable certificate or key"));
    return *m_ssl;
}

bool HttpClient::credentialUsable() const
{
    const QSslConfiguration &ssl = sslConfiguration();
    return !ssl.localCertificateChain().isEmpty() && !ssl.privateKey().isNull();
}

QNetworkRequest HttpClient::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration());
    return request;
}

QNetworkAccessManager *HttpClient::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

} // namespace kiosk
