// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "api/desktop/web/client_tls_configuration.h"
#include "ui/images/web_image_network.h"
#include "support/endless_http_server.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"
#include "support/test_pki.h"
#include "support/tls_test_server.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Web images in QML trust the servers the web API trusts: the platform's CAs plus those of
// KIOSK_EXTRA_CA_CERTS, and nothing else.
class TestWebImageNetwork : public QObject {
    Q_OBJECT

    // The status an Image reaches for the server's icon: 1 ready, 3 error.
    int loadStatus(const TlsTestServer &server)
    {
        QmlScene scene;
        return loadStatus(scene, server);
    }
    // Returns -1 when the scene does not load or the image does not settle within 15 seconds. No
    // row expects that value, so such a run fails instead of passing for a load error.
    int loadStatus(QmlScene &scene, const TlsTestServer &server)
    {
        QQuickItem *image = scene.load(QStringLiteral("Image { asynchronous: true }"));
        if (!image) {
            qWarning() << scene.errors();
            return -1;
        }
        image->setProperty("source", QUrl(u"https://127.0.0.1:" + QString::number(server.port()) + u"/icon.png"));
        // Status 0 is an Image without a source and 2 one still loading, so the wait ends only at
        // 1 or 3.
        if (!QTest::qWaitFor([&] { return image->property("status").toInt() >= 1 && image->property("status").toInt() != 2; }, 15000))
            return -1;
        return image->property("status").toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes QtTest skip the test functions, which could not run without the
        // certificates.
        QVERIFY2(TestPki::shared().isValid(), qPrintable(TestPki::shared().errorString()));
    }

    void trustFollowsTheExtraCaCertificates_data()
    {
        QTest::addColumn<bool>("extraCa");
        QTest::addColumn<bool>("untrustedServer");
        QTest::addColumn<int>("status");
        QTest::newRow("server issued under the extra CA") << true << false << 1;
        QTest::newRow("without the extra CA") << false << false << 3;
        // The extra CA stays set in this row, so the error comes from the server's issuer and not
        // from a missing setting.
        QTest::newRow("server of an unknown issuer") << true << true << 3;
    }
    void trustFollowsTheExtraCaCertificates()
    {
        QFETCH(bool, extraCa);
        QFETCH(bool, untrustedServer);
        QFETCH(int, status);
        // Kept as a named local so that the setting lasts until the image has loaded.
        const ScopedEnv extras(extraCaCertificatesVariable,
                               extraCa ? TestPki::shared().rootCaPath().toLocal8Bit() : QByteArray());
        const TestPki::ServerIdentity identity =
            untrustedServer ? TestPki::shared().untrustedServer() : TestPki::shared().server();
        TlsTestServer server(identity.certificate, identity.key, {});
        QVERIFY(server.listen());
        server.setReply("/icon.png", {200, "image/png", pngBytes()});
        QCOMPARE(loadStatus(server), status);
        // A refused certificate ends the connection before any HTTP request is sent, hence 0
        // requests with status 3.
        QCOMPARE(server.requests().size(), status == 1 ? 1 : 0);
    }

    // The certificates are read for the first HTTPS image, not when the engine is prepared:
    // a file that appears in between is trusted.
    void extraCaCertificatesAreReadAtTheFirstHttpsImage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("extra-ca.pem"));
        const ScopedEnv extras(extraCaCertificatesVariable, path.toLocal8Bit());
        QmlScene scene;
        // The copy has to come after the scene is created. The other way round, the case would
        // also pass if the file were read while the engine is set up.
        QVERIFY(QFile::copy(TestPki::shared().rootCaPath(), path));
        TlsTestServer server(TestPki::shared().server().certificate, TestPki::shared().server().key, {});
        QVERIFY(server.listen());
        server.setReply("/icon.png", {200, "image/png", pngBytes()});
        QCOMPARE(loadStatus(scene, server), 1);
    }

    // What a web image holds is checked as icons are: SVG naming a local file (which Qt's
    // renderer would read) and a bitmap over the pixel bound fail to load.
    void contentIsCheckedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QImage bomb(4100, 4100, QImage::Format_Mono);
        bomb.fill(0);
        QByteArray bombBytes;
        QBuffer buffer(&bombBytes);
        buffer.open(QIODevice::WriteOnly);
        bomb.save(&buffer, "PNG");
        QTest::newRow("PNG") << QByteArray("image/png") << pngBytes() << 1;
        QTest::newRow("plain SVG") << QByteArray("image/svg+xml")
                                   << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>")
                                   << 1;
        QTest::newRow("SVG naming a local file")
            << QByteArray("image/svg+xml")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" "
                          "height=\"8\"><image xlink:href=\"%FILE%\" width=\"8\" height=\"8\"/></svg>")
            << 3;
        QTest::newRow("PNG of 4100x4100") << QByteArray("image/png") << bombBytes << 3;
    }
    void contentIsCheckedBeforeDecoding()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile local(dir.filePath(QStringLiteral("local.png")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(pngBytes());
        local.close();
        body.replace("%FILE%", QFile::encodeName(local.fileName()));
        const ScopedEnv extras(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
        TlsTestServer server(TestPki::shared().server().certificate, TestPki::shared().server().key, {});
        QVERIFY(server.listen());
        server.setReply("/icon.png", {200, contentType, body});
        QCOMPARE(loadStatus(server), status);
    }

    // An engine that goes while a web image is still loading takes its manager and the
    // reply with it, once.
    void engineGoesWhileAnImageLoads()
    {
        EndlessHttpServer server("image/png", true);
        QVERIFY(server.listen());
        {
            QmlScene scene;
            QQuickItem *image = scene.load(QStringLiteral("Image { asynchronous: true }"));
            QVERIFY2(image, qPrintable(scene.errors()));
            image->setProperty("source", QUrl(QString::fromLatin1(server.url("/icon.png"))));
            QTest::qWait(300); // the headers have come, the body never will
            QCOMPARE(image->property("status").toInt(), 2); // Image.Loading
        }
        QTRY_COMPARE(server.closedByClient(), 1);
    }

    // An icon whose server streams without end fails to load once the bound has come (it
    // used to be buffered until the memory ran out).
    void endlessImageFailsAtItsBound()
    {
        EndlessHttpServer server("image/png");
        QVERIFY(server.listen());
        QmlScene scene;
        QQuickItem *image = scene.load(QStringLiteral("Image { asynchronous: true }"));
        QVERIFY2(image, qPrintable(scene.errors()));
        image->setProperty("source", QUrl(QString::fromLatin1(server.url("/icon.png"))));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 3, 15000); // Image.Error
        QVERIFY2(server.bytesSent() < 48 * 1024 * 1024, qPrintable(QString::number(server.bytesSent())));
        QTRY_COMPARE(server.closedByClient(), 1);
    }

    // Qt Quick deletes a loader thread's manager with its transfers still open (at exit, say):
    // each checked reply and the network reply inside it are deleted once.
    void managerDeletedWithATransferOpen()
    {
        EndlessHttpServer server("image/png", true);
        QVERIFY(server.listen());
        WebImageNetworkFactory factory;
        QNetworkAccessManager *manager = factory.create(nullptr);
        QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(QString::fromLatin1(server.url("/icon.png")))));
        QSignalSpy headers(reply, &QNetworkReply::metaDataChanged);
        QVERIFY(headers.wait());
        QVERIFY(!reply->isFinished());
        delete manager;
        QTRY_COMPARE(server.closedByClient(), 1);
    }
};

QTEST_MAIN(TestWebImageNetwork)
#include "tst_web_image_network.moc"
