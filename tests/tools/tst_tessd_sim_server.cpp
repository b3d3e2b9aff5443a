// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The simulated management server: HTTPS with its own CA, open only to the client
// certificate the daemon hands out, serving the kiosk's three endpoints; and the icons.

#include "http_server.h"
#include "sim_device.h"
#include "sim_fixture.h"
#include "sim_log.h"
#include "test_pki.h"
#include "utils/json_document.h"

#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>

#include <simdjson.h>

#include <memory>

using namespace kiosk;
using namespace kiosk::test;

namespace {

// Starts the simulator once and sends it real network requests, checking who gets in, what the
// endpoints answer and what the icon addresses deliver. A case builds its address with api() and
// its TLS setup with clientTls() or handedOutCredential(), then get() waits for the reply and
// flattens it into an Answer. The simulator and the network manager are shared, so init() resets
// both before a case runs. This limit, in milliseconds, applies to a single wait, not to a whole
// case.
constexpr int kTimeout = 20'000;

// A status of 0 means no HTTP response arrived, which is how the cases tell a refused connection
// from an error answered by the server.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

QSslConfiguration clientTls(const sim::TestPki &serverPki, const QByteArray &chain, const QByteArray &key)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the system's authorities, so a server certificate is accepted just when it leads
    // back to the given CA.
    tls.setCaCertificates(QSslCertificate::fromData(serverPki.caCertPem, QSsl::Pem));
    // An empty chain leaves the client without a certificate, which the rejection case needs.
    if (!chain.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromData(chain, QSsl::Pem);
        // Qt expects the client's own certificate first, followed by its issuers; the private key
        // must belong to that first one.
        tls.setLocalCertificateChain(certificates);
        tls.setPrivateKey(QSslKey(key, QSsl::Rsa, QSsl::Pem));
    }
    return tls;
}

Answer get(QNetworkAccessManager &network, const QUrl &url, const std::optional<QSslConfiguration> &tls = {})
{
    QNetworkRequest request(url);
    if (tls)
        request.setSslConfiguration(*tls);
    // The manager would otherwise keep the finished reply as its child until it is destroyed
    // itself.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    Answer answer;
    // Waiting this way keeps the event loop running, without which the reply would make no
    // progress. On a timeout the status stays 0.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kTimeout)) {
        answer.error = QNetworkReply::TimeoutError;
        return answer;
    }
    answer.error = reply->error();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Error responses such as 404 or 423 still have a readable body, and the callers look for its
    // detail key.
    answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    return answer;
}

// True for a top-level key whatever its value, null included. Text that does not parse and
// documents that are not objects give false, not a failure.
bool hasKey(const QByteArray &json, const char *key)
{
    const std::optional<JsonDocument> doc = JsonDocument::parse(json);
    simdjson::dom::element value;
    return doc && doc->isObject() && doc->object().at_key(key).get(value) == simdjson::SUCCESS;
}

} // namespace

class TestTessdSimServer : public QObject {
    Q_OBJECT

    SimFixture m_fixture;
    QNetworkAccessManager m_network;

    QUrl api(const QString &path) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_fixture.simulator->httpsPort()).arg(path));
    }
    QSslConfiguration handedOutCredential() const
    {
        const sim::TestPki &pki = m_fixture.simulator->pki();
        return clientTls(pki, pki.clientCertChainPem, pki.clientKeyPem);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sim::setSimLogEnabled(false);
        // A failure here makes Qt Test skip the remaining cases, so they can use the simulator
        // pointer without checking it.
        QVERIFY2(m_fixture.start(), qPrintable(m_fixture.error));
    }

    void init()
    {
        // Each connection is checked anew; nothing carries over between cases.
        m_network.clearConnectionCache();
        m_network.clearAccessCache();
        // A failed check leaves its function at once, so a forced failure mode could outlive the
        // case that set it.
        m_fixture.simulator->control({QStringLiteral("http"), QStringLiteral("ok")});
    }

    void endpointsAnswerWithTheClientCertificate_data()
    {
        QTest::addColumn<QString>("path");
        // A key found at the top level of the answer, enough to tell the three documents apart.
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("invitations") << QStringLiteral("/kiosk/v2/desktop/sim-device-0423/users-to-invite") << QByteArray("users");
        QTest::newRow("organization") << QStringLiteral("/api/organization_info") << QByteArray("OrganizationPhone");
        QTest::newRow("information") << QStringLiteral("/kiosk/v2/desktop/sim-device-0423/information")
                                     << QByteArray("organization_name");
    }

    void endpointsAnswerWithTheClientCertificate()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, key);
        const Answer answer = get(m_network, api(path), handedOutCredential());
        QCOMPARE(answer.error, QNetworkReply::NoError);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.contentType.startsWith("application/json"));
        QVERIFY2(hasKey(answer.body, key.constData()), answer.body.constData());
    }

    void clientsWithoutTheHandedOutCertificateAreRejected()
    {
        // Without any certificate.
        const sim::TestPki &pki = m_fixture.simulator->pki();
        // Created before the request, because the signal can fire while get() is still waiting.
        QSignalSpy rejected(m_fixture.simulator->httpsServer(), &sim::HttpServer::handshakeRejected);
        Answer answer = get(m_network, api(QStringLiteral("/api/organization_info")), clientTls(pki, {}, {}));
        QVERIFY(answer.error != QNetworkReply::NoError);
        QCOMPARE(answer.status, 0);
        // The client may see its error before the server reports the rejection, so the signal gets
        // its own wait.
        QTRY_VERIFY_WITH_TIMEOUT(!rejected.isEmpty(), kTimeout);
        // The spy keeps counting, so the second attempt must raise this number rather than merely
        // find it above zero.
        const qsizetype rejectedBefore = rejected.size();

        // With a well-formed certificate from another authority.
        QTemporaryDir otherDir;
        auto other = observe(sim::createTestPki(otherDir.path(), QStringLiteral("intruder")));
        QTRY_VERIFY_WITH_TIMEOUT(other->finished, kTimeout);
        QVERIFY2(other->value->error.isEmpty(), qPrintable(other->value->error));
        m_network.clearConnectionCache();
        // The client still trusts the simulator's own CA here, so the failure comes from the
        // foreign client certificate and not from the server's.
        answer = get(m_network, api(QStringLiteral("/api/organization_info")),
                     clientTls(pki, other->value->clientCertChainPem, other->value->clientKeyPem));
        QVERIFY(answer.error != QNetworkReply::NoError);
        QCOMPARE(answer.status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(rejected.size() > rejectedBefore, kTimeout);
    }

    void forcedFailuresAnswerWithDetail_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::newRow("locked") << QStringLiteral("423") << 423;
        QTest::newRow("server error") << QStringLiteral("500") << 500;
    }

    void forcedFailuresAnswerWithDetail()
    {
        QFETCH(QString, mode);
        QFETCH(int, status);
        QVERIFY(m_fixture.simulator->control({QStringLiteral("http"), mode}).ok);
        // The credential is valid, so the status comes from the forced mode and not from a refused
        // connection.
        const Answer failed =
            get(m_network, api(QStringLiteral("/kiosk/v2/desktop/sim-device-0423/users-to-invite")), handedOutCredential());
        QCOMPARE(failed.status, status);
        QVERIFY(hasKey(failed.body, "detail"));

        // The mode holds until it is changed; the same running server must then serve normally
        // again without a restart.
        QVERIFY(m_fixture.simulator->control({QStringLiteral("http"), QStringLiteral("ok")}).ok);
        const Answer recovered =
            get(m_network, api(QStringLiteral("/kiosk/v2/desktop/sim-device-0423/users-to-invite")), handedOutCredential());
        QCOMPARE(recovered.status, 200);
    }

    void anotherDeviceIsNotFound()
    {
        // Just the device name differs from the working path: a valid certificate does not make
        // other devices resolve.
        const Answer answer =
            get(m_network, api(QStringLiteral("/kiosk/v2/desktop/someone-else/information")), handedOutCredential());
        QCOMPARE(answer.status, 404);
        QVERIFY(hasKey(answer.body, "detail"));
    }

    void iconsAreRealImages()
    {
        const sim::SimDevice &device = *m_fixture.simulator->device();
        int served = 0, broken = 0, inlinePng = 0, inlineSvg = 0;
        for (const std::int64_t id : device.revisionIds()) {
            const std::optional<SharedBytes> &text = device.fileset(id)->kioskInfo.iconData;
            if (!text)
                continue;
            const std::optional<QByteArray> icon = text->toByteArray();
            // Icon data holds either an address as plain text or the image itself in base64, and
            // this prefix tells them apart. The address is plain HTTP, so no TLS setup is passed.
            if (icon->startsWith("http://")) {
                const Answer answer = get(m_network, QUrl(QString::fromUtf8(*icon)));
                // These addresses are broken on purpose. They must give 404, and continue keeps
                // them out of the served count.
                if (icon->contains("/missing-")) {
                    QCOMPARE(answer.status, 404);
                    ++broken;
                    continue;
                }
                QCOMPARE(answer.status, 200);
                QImage image;
                if (answer.contentType == "image/png")
                    QVERIFY(image.loadFromData(answer.body, "PNG"));
                else
                    QVERIFY(answer.body.startsWith("<svg"));
                ++served;
            } else {
                // With this option malformed base64 yields an empty array; by default Qt would
                // skip the bad characters and return damaged bytes.
                const QByteArray bytes = QByteArray::fromBase64(*icon, QByteArray::AbortOnBase64DecodingErrors);
                QVERIFY(!bytes.isEmpty());
                QImage image;
                if (bytes.startsWith("<svg")) {
                    ++inlineSvg;
                } else {
                    QVERIFY(image.loadFromData(bytes, "PNG"));
                    // Inline PNGs have a fixed size, while those fetched by address need merely
                    // decode.
                    QCOMPARE(image.size(), QSize(96, 96));
                    ++inlinePng;
                }
            }
        }
        // Without these minimums the loop would also pass on a catalog with no icons at all.
        QVERIFY(served >= 3);
        QVERIFY(broken >= 1);
        QVERIFY(inlinePng >= 10);
        QVERIFY(inlineSvg >= 3);
    }
};

// QImage decodes without a GUI application, so the guiless main is enough even for the icon case.
QTEST_GUILESS_MAIN(TestTessdSimServer)
#include "tst_tessd_sim_server.moc"
