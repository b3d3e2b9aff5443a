// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/client_tls_configuration.h"
#include "api/http_get.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "support/test_pki.h"
#include "support/tls_test_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

using namespace kiosk;
using kiosk::test::ScopedEnv;
using kiosk::test::TestPki;
using kiosk::test::TlsTestServer;

namespace {

QNetworkRequest requestFor(const TlsTestServer &server, const QSslConfiguration &ssl)
{
    QNetworkRequest request(QUrl(u"https://127.0.0.1:" + QString::number(server.port()) + u"/ping"));
    request.setSslConfiguration(ssl);
    return request;
}

} // namespace

class TestClientTlsConfiguration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(TestPki::shared().isValid(), qPrintable(TestPki::shared().errorString()));
    }

    void readsEveryKeyForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("RSA, PKCS#1") << "rsa-pkcs1" << int(QSsl::Rsa);
        QTest::newRow("RSA, PKCS#8") << "rsa-pkcs8" << int(QSsl::Rsa);
        QTest::newRow("EC, SEC 1") << "ec-sec1" << int(QSsl::Ec);
        QTest::newRow("EC, PKCS#8") << "ec-pkcs8" << int(QSsl::Ec);
    }
    void readsEveryKeyForm()
    {
        QFETCH(QString, form);
        QFETCH(int, algorithm);
        const QByteArray pem = TestPki::shared().keyPem(form);
        QVERIFY(!pem.isEmpty());
        const QSslKey key = readPrivateKey(pem);
        QVERIFY(!key.isNull());
        QCOMPARE(int(key.algorithm()), algorithm);
        QCOMPARE(key.type(), QSsl::PrivateKey);
    }

    void noKeyInOtherTexts_data()
    {
        QTest::addColumn<QByteArray>("pem");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a certificate") << TestPki::shared().ecClient().certificateChainPem;
        QTest::newRow("garbage") << QByteArray("-----BEGIN PRIVATE KEY-----\nbm90IGEga2V5\n-----END PRIVATE KEY-----\n");
    }
    void noKeyInOtherTexts()
    {
        QFETCH(QByteArray, pem);
        QVERIFY(readPrivateKey(pem).isNull());
    }

    void configurationPresentsTheCredential()
    {
        const ScopedEnv noExtras(extraCaCertificatesVariable, QByteArray());
        const TestPki::Credential credential = TestPki::shared().ecClient();
        const QSslConfiguration ssl = clientTlsConfiguration(credential.certificateChainPem, credential.privateKeyPem);
        QCOMPARE(ssl.localCertificateChain().size(), 2); // leaf and intermediate
        QCOMPARE(ssl.localCertificate(), QSslCertificate::fromData(credential.certificateChainPem).first());
        QVERIFY(!ssl.privateKey().isNull());
        QCOMPARE(ssl.peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(!ssl.testSslOption(QSsl::SslOptionDisableLegacyRenegotiation));
        // Without extra roots the platform's store is used exactly as by default.
        QCOMPARE(ssl.caCertificates(), QSslConfiguration::defaultConfiguration().caCertificates());
    }

    void extraCaCertificatesAreAddedToThePlatformStore()
    {
        const ScopedEnv extras(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
        const QSslConfiguration ssl = clientTlsConfiguration({}, {});
        const QList<QSslCertificate> trusted = ssl.caCertificates();
        for (const QSslCertificate &root : TestPki::shared().rootCa())
            QVERIFY(trusted.contains(root));
        const QList<QSslCertificate> platform = QSslConfiguration::systemCaCertificates();
        QVERIFY2(!platform.isEmpty(), "the machine has no CA store to check against");
        for (const QSslCertificate &root : platform)
            QVERIFY(trusted.contains(root));
    }

    void unreadableExtraCaFileIsWarnedAboutAndIgnored_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << TestPki::shared().path(QStringLiteral("absent.pem"));
        QTest::newRow("no certificate in it") << TestPki::shared().path(QStringLiteral("ext.cnf"));
    }
    void unreadableExtraCaFileIsWarnedAboutAndIgnored()
    {
        QFETCH(QString, file);
        const ScopedEnv extras(extraCaCertificatesVariable, file.toLocal8Bit());
        test::LogCapture log;
        const QSslConfiguration ssl = clientTlsConfiguration({}, {});
        QCOMPARE(ssl.caCertificates(), QSslConfiguration::defaultConfiguration().caCertificates());
        QCOMPARE(log.messages(LogLevel::Warning).size(), 1);
        QVERIFY(log.messages(LogLevel::Warning).first().contains(file));
    }

    // The file is read only up to its bound, as every file from outside: one byte over it
    // (a valid root followed by padding) is refused whole, with a warning that names the
    // file and the bound; at the bound the root is trusted.
    void extraCaFileIsBounded_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("at the bound") << maxExtraCaCertificatesBytes << true;
        QTest::newRow("one byte over") << maxExtraCaCertificatesBytes + 1 << false;
    }
    void extraCaFileIsBounded()
    {
        QFETCH(qint64, size);
        QFETCH(bool, trusted);
        QFile root(TestPki::shared().rootCaPath());
        QVERIFY(root.open(QIODevice::ReadOnly));
        QByteArray pem = root.readAll();
        QVERIFY(pem.size() < size);
        pem.append(QByteArray(size - pem.size(), '\n'));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bundle.pem"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(pem), size);
        file.close();

        const ScopedEnv extras(extraCaCertificatesVariable, path.toLocal8Bit());
        test::LogCapture log;
        const QList<QSslCertificate> extra = extraCaCertificates();
        if (trusted) {
            QCOMPARE(extra, TestPki::shared().rootCa());
            QVERIFY(log.messages(LogLevel::Warning).isEmpty());
        } else {
            QVERIFY(extra.isEmpty());
            QCOMPARE(log.messages(LogLevel::Warning).size(), 1);
            const QString warning = log.messages(LogLevel::Warning).first();
            QVERIFY2(warning.contains(path) && warning.contains(QString::number(maxExtraCaCertificatesBytes)),
                     qPrintable(warning));
        }
    }

    // A live handshake: the server requires a client certificate issued under the root,
    // through the intermediate, so it accepts only a client that sends the whole chain.
    void serverSeesThePresentedChain_data()
    {
        QTest::addColumn<bool>("rsa");
        QTest::newRow("EC key") << false;
        QTest::newRow("RSA key") << true;
    }
    void serverSeesThePresentedChain()
    {
        QFETCH(bool, rsa);
        const ScopedEnv extras(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
        TlsTestServer server(TestPki::shared().server().certificate, TestPki::shared().server().key,
                             TestPki::shared().rootCa());
        QVERIFY(server.listen());
        server.setReply("/ping", {200, "application/json", R"({"ok":true})"});
        const TestPki::Credential credential = rsa ? TestPki::shared().rsaClient() : TestPki::shared().ecClient();
        QNetworkAccessManager manager;

        auto outcome = test::observe(httpGet(
            &manager, requestFor(server, clientTlsConfiguration(credential.certificateChainPem, credential.privateKeyPem))));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error);
        QCOMPARE(outcome->value->statusCode, 200);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().clientChain.value(0),
                 QSslCertificate::fromData(credential.certificateChainPem).first());
    }

    void serverRefusesAClientWithoutCredential()
    {
        const ScopedEnv extras(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
        TlsTestServer server(TestPki::shared().server().certificate, TestPki::shared().server().key,
                             TestPki::shared().rootCa());
        QVERIFY(server.listen());
        server.setReply("/ping", {200, "application/json", R"({"ok":true})"});
        QNetworkAccessManager manager;

        auto outcome = test::observe(httpGet(&manager, requestFor(server, clientTlsConfiguration({}, {}))));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<HttpClientError>());
        QVERIFY(server.requests().isEmpty());
        QTRY_VERIFY(server.handshakeFailures() >= 1);
    }

    // The server's certificate is checked: neither an unknown issuer nor a certificate for
    // another name is ever accepted, and nothing reaches the server.
    void untrustedServerIsRefused_data()
    {
        QTest::addColumn<bool>("otherName");
        QTest::newRow("issuer not trusted") << false;
        QTest::newRow("issued for another name") << true;
    }
    void untrustedServerIsRefused()
    {
        QFETCH(bool, otherName);
        const ScopedEnv extras(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
        const TestPki::ServerIdentity identity =
            otherName ? TestPki::shared().serverForOtherName() : TestPki::shared().untrustedServer();
        TlsTestServer server(identity.certificate, identity.key, {});
        QVERIFY(server.listen());
        server.setReply("/ping", {200, "application/json", R"({"ok":true})"});
        const TestPki::Credential credential = TestPki::shared().ecClient();
        QNetworkAccessManager manager;

        auto outcome = test::observe(httpGet(
            &manager, requestFor(server, clientTlsConfiguration(credential.certificateChainPem, credential.privateKeyPem))));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<HttpClientError>());
        try {
            std::rethrow_exception(outcome->error);
        } catch (const HttpClientError &error) {
            QCOMPARE(error.kind(), HttpClientError::Kind::noResponse);
        }
        QVERIFY(server.requests().isEmpty());
    }
};

QTEST_MAIN(TestClientTlsConfiguration)
#include "tst_client_tls_configuration.moc"
