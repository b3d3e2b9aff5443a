#include "api/desktop/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslKey>

namespace kiosk {

namespace {

QSslKey readPrivateKey(const QByteArray &pem)
{
    // The PEM header does not always name the algorithm (PKCS#8 "PRIVATE KEY"), so try each.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa, QSsl::Dh}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return QSslKey();
}

} // namespace

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_ssl(QSslConfiguration::defaultConfiguration()) {}

HttpClient::~HttpClient() = default;

bool HttpClient::setClientCredential(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    const QString extraRoots = qEnvironmentVariable("KIOSK_EXTRA_CA_CERTS");
    if (!extraRoots.isEmpty()) {
        // Setting roots by hand stops Qt from loading the platform's on demand, so the
        // platform's are listed explicitly beside the extra ones.
        ssl.setCaCertificates(QSslConfiguration::systemCaCertificates()
                              + QSslCertificate::fromPath(extraRoots, QSsl::Pem));
    }
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl.setSslOption(QSsl::SslOptionDisableLegacyRenegotiation, false);

    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificateChainPem, QSsl::Pem);
    const QSslKey key = readPrivateKey(privateKeyPem);
    ssl.setLocalCertificateChain(chain);
    ssl.setPrivateKey(key);

    m_ssl = ssl;
    m_hasTransport = true;
    // Connections kept alive from the previous transport would still present the old
    // certificate; forget them so the next request opens a new one.
    if (m_manager)
        m_manager->clearConnectionCache();
    return !chain.isEmpty() && !key.isNull();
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
