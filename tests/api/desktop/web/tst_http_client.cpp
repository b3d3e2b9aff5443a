// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/web/http_client.h"
#include "support/log_capture.h"

#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

using kiosk::HttpClient;
using kiosk::test::LogCapture;

namespace {

bool openssl(const QString &directory, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QByteArray m_rsaCert, m_rsaKey, m_ecCert, m_ecKey;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString d = m_dir.path();
        // An RSA pair with a traditional key header and an EC pair in PKCS#8 ("PRIVATE KEY").
        QVERIFY(openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "rsa.key", "-out", "rsa.pem",
                            "-days", "2", "-subj", "/CN=device-rsa", "-traditional"})
                || openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "rsa.key", "-out", "rsa.pem",
                               "-days", "2", "-subj", "/CN=device-rsa"}));
        QVERIFY(openssl(d, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", "ec.key", "-out", "ec.pem", "-days", "2", "-subj", "/CN=device-ec"}));
        m_rsaCert = readFile(d + "/rsa.pem");
        m_rsaKey = readFile(d + "/rsa.key");
        m_ecCert = readFile(d + "/ec.pem");
        m_ecKey = readFile(d + "/ec.key");
        QVERIFY(!m_rsaKey.isEmpty() && !m_ecKey.isEmpty());
    }

    void credential_isPresentedByEveryLaterRequest()
    {
        HttpClient client;
        QVERIFY(!client.hasTransport());
        client.setClientCredential(m_rsaCert, m_rsaKey);
        QVERIFY(client.hasTransport());
        QVERIFY(client.credentialUsable());
        const QSslConfiguration ssl = client.request(QUrl(QStringLiteral("https://mgmt.example/"))).sslConfiguration();
        QCOMPARE(ssl.localCertificate().subjectInfo(QSslCertificate::CommonName), QStringList{"device-rsa"});
        QVERIFY(!ssl.privateKey().isNull());
        QCOMPARE(ssl.peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(!ssl.testSslOption(QSsl::SslOptionDisableLegacyRenegotiation));

        // A later credential replaces the earlier one, whatever its key type.
        client.setClientCredential(m_ecCert + m_rsaCert, m_ecKey);
        QVERIFY(client.credentialUsable());
        const QSslConfiguration next = client.request(QUrl(QStringLiteral("https://mgmt.example/"))).sslConfiguration();
        QCOMPARE(next.localCertificate().subjectInfo(QSslCertificate::CommonName), QStringList{"device-ec"});
        QCOMPARE(next.localCertificateChain().size(), 2);
        QCOMPARE(next.privateKey().algorithm(), QSsl::Ec);
    }

    void unusableCredential_isReported_data()
    {
        QTest::addColumn<bool>("goodCertificate");
        QTest::addColumn<bool>("goodKey");
        QTest::newRow("no key") << true << false;
        QTest::newRow("no certificate") << false << true;
    }
    void unusableCredential_isReported()
    {
        QFETCH(bool, goodCertificate);
        QFETCH(bool, goodKey);
        HttpClient client;
        client.setClientCredential(m_rsaCert, m_rsaKey);
        QVERIFY(client.credentialUsable());
        LogCapture log;
        client.setClientCredential(goodCertificate ? m_rsaCert : QByteArray("not a certificate"),
                                   goodKey ? m_rsaKey : QByteArray(""));
        // Receiving a credential only keeps it: it is read (and found wanting) by the first
        // request, once.
        QVERIFY(log.messages().isEmpty());
        (void)client.request(QUrl(QStringLiteral("https://mgmt.example/")));
        QVERIFY(!client.credentialUsable());
        QCOMPARE(log.messages(kiosk::LogLevel::Warning).size(), 1);
        QVERIFY(log.messages().constFirst().contains(QStringLiteral("no usable certificate or key")));
        // The old credential does not linger.
        QVERIFY(client.hasTransport());
        QVERIFY(client.request(QUrl(QStringLiteral("https://mgmt.example/"))).sslConfiguration().privateKey().isNull()
                || client.request(QUrl(QStringLiteral("https://mgmt.example/"))).sslConfiguration().localCertificate().isNull());
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
