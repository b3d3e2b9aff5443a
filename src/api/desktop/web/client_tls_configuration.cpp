// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/client_tls_configuration.h"

#include "utils/bounded_file.h"
#include "utils/logging.h"

namespace kiosk {

QSslKey readPrivateKey(const QByteArray &pem)
{
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa, QSsl::Dh}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return QSslKey();
}

QList<QSslCertificate> extraCaCertificates()
{
    const QString path = qEnvironmentVariable(extraCaCertificatesVariable);
    if (path.isEmpty())
        return {};
    const BoundedFileRead read = readBoundedRegularFile(path, maxExtraCaCertificatesBytes);
    if (!read.bytes) {
        logger().w(QStringLiteral("No CA certificate could be read from %1=%2: %3")
                       .arg(QLatin1String(extraCaCertificatesVariable), path, read.error));
        return {};
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(*read.bytes, QSsl::Pem);
    if (certificates.isEmpty())
        logger().w(QStringLiteral("No CA certificate could be read from %1=%2: it holds no PEM certificate")
                       .arg(QLatin1String(extraCaCertificatesVariable), path));
    return certificates;
}

QSslConfiguration serverTrustConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);

    const QList<QSslCertificate> extra = extraCaCertificates();
    if (!extra.isEmpty()) {
        // Setting any CA list switches off the platform store that the default
        // configuration loads on demand, so the platform's certificates are listed too.
        QList<QSslCertificate> trusted = ssl.caCertificates();
        if (trusted.isEmpty())
            trusted = QSslConfiguration::systemCaCertificates();
        trusted += extra;
        ssl.setCaCertificates(trusted);
    }
    return ssl;
}

QSslConfiguration clientTlsConfiguration(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem)
{
    QSslConfiguration ssl = serverTrustConfiguration();
    ssl.setSslOption(QSsl::SslOptionDisableLegacyRenegotiation, false);
    ssl.setLocalCertificateChain(QSslCertificate::fromData(certificateChainPem, QSsl::Pem));
    ssl.setPrivateKey(readPrivateKey(privateKeyPem));
    return ssl;
}

} // namespace kiosk
