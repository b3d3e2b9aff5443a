// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/client_tls_configuration.h"
#include "api/device_locked_state.h"
#include "api/handle_request_errors.h"
#include "api/http_cancel_token.h"
#include "api/http_get.h"
#include "api/server_api_exception.h"
#include "support/endless_http_server.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "support/test_pki.h"
#include "support/tls_test_server.h"
#include "utils/json_reader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace kiosk;
using kiosk::test::TestPki;
using kiosk::test::TlsTestServer;

namespace {

// Stands for a failure that did not come from the HTTP client. The co_return is never reached, but
// it makes the function a coroutine, so the exception is kept in the task and comes out when it is
// awaited, not at the call.
QCoro::Task<HttpResponse> failingRequest()
{
    throw std::runtime_error("not the HTTP client");
    co_return HttpResponse{};
}

// What a caller sees of a ServerApiException (read from the thrown object, not a copy).
struct Caught {
    QString typeName;
    // Empty optional when the exception has no detail, which differs from a detail that is an
    // empty string.
    std::optional<QString> detail;
    QString printable;
};
// Reads the fields while the exception is being handled. Catching by reference keeps the derived
// class, so typeName() names the real type. Any exception outside the family gives nullopt. The
// pointer must not be null, as rethrowing a null one is undefined.
std::optional<Caught> serverApiError(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ServerApiException &e) {
        return Caught{e.typeName(), e.detail(), e.toString()};
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

class TestHandleRequestErrors : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScopedEnv> m_extras;
    std::unique_ptr<TlsTestServer> m_server;
    QNetworkAccessManager m_manager;
    // Copied into each request by request(), so the manager needs no TLS setup of its own.
    QSslConfiguration m_ssl;

    QUrl url(const QByteArray &path, quint16 port = 0) const
    {
        return QUrl(u"https://127.0.0.1:" + QString::number(port ? port : m_server->port()) + QString::fromLatin1(path));
    }
    QNetworkRequest request(const QUrl &address) const
    {
        QNetworkRequest r(address);
        r.setSslConfiguration(m_ssl);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestPki &pki = TestPki::shared();
        QVERIFY2(pki.isValid(), qPrintable(pki.errorString()));
        // Keep this ahead of clientTlsConfiguration(), so that the variable naming the test root
        // certificate is in place when the client configuration is built.
        m_extras = std::make_unique<test::ScopedEnv>(extraCaCertificatesVariable, pki.rootCaPath().toLocal8Bit());
        m_ssl = clientTlsConfiguration(pki.ecClient().certificateChainPem, pki.ecClient().privateKeyPem);
        m_server = std::make_unique<TlsTestServer>(pki.server().certificate, pki.server().key, pki.rootCa());
        QVERIFY(m_server->listen());
    }

    void jsonMediaTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("json");
        QTest::newRow("plain") << QByteArray("application/json") << true;
        // Letter case and the parameters after the semicolon make no difference to the answer.
        QTest::newRow("charset, upper case") << QByteArray("Application/JSON; charset=utf-8") << true;
        QTest::newRow("problem+json") << QByteArray("application/problem+json") << true;
        QTest::newRow("text/json") << QByteArray("text/json") << true;
        QTest::newRow("html") << QByteArray("text/html") << false;
        QTest::newRow("javascript") << QByteArray("application/javascript") << false;
        // The suffix counts only behind a type and subtype, as in application/problem+json.
        QTest::newRow("bare +json") << QByteArray("+json") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void jsonMediaTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, json);
        QCOMPARE(isJsonMediaType(type), json);
    }

    // Each answer of the server against what the caller gets, the log line and the flag.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");   // ok, locked, badFormat, server
        QTest::addColumn<QString>("detail");    // for "server": expected detail; "<none>"; "<client>" = the client's text
        QTest::addColumn<QString>("logLine");   // expected SEVERE line with %1 for the address; empty: nothing logged
        QTest::addColumn<bool>("lockedAfter");

        QTest::newRow("200 JSON object") << 200 << QByteArray("application/json") << QByteArray(R"({"a":1})")
                                         << "ok" << QString() << QString() << false;
        QTest::newRow("200 not JSON") << 200 << QByteArray("text/plain") << QByteArray("hello") << "ok" << QString()
                                      << QString() << false;
        QTest::newRow("423") << 423 << QByteArray("application/json") << QByteArray(R"({"detail":"Locked"})")
                             << "locked" << QString() << QString() << true;
        QTest::newRow("500 with detail")
            << 500 << QByteArray("application/json") << QByteArray(R"({"detail":"boom"})") << "server"
            << "boom" << R"(Failed to contact URL: %1. Status code: 500. Response body: {"detail":"boom"})" << true;
        // The body is a readable JSON object, so its missing detail is reported as none and not
        // replaced by the client's text.
        QTest::newRow("400 JSON object without detail")
            << 400 << QByteArray("application/json") << QByteArray(R"({"error":"x"})") << "server" << "<none>"
            << R"(Failed to contact URL: %1. Status code: 400. Response body: {"error":"x"})" << true;
        // A detail that is no string is turned into compact JSON: ["a", 1] reaches the caller as
        // ["a",1], while the log keeps the body with the space it was sent with.
        QTest::newRow("400 detail that is a list")
            << 400 << QByteArray("application/json") << QByteArray(R"({"detail": ["a", 1]})") << "server"
            << R"(["a",1])" << R"(Failed to contact URL: %1. Status code: 400. Response body: {"detail": ["a", 1]})" << true;
        // A body that is not JSON has no detail to offer, so the caller gets the client's own
        // error text.
        QTest::newRow("502 HTML page") << 502 << QByteArray("text/html") << QByteArray("<h1>Bad gateway</h1>")
                                       << "server" << "<client>"
                                       << "Failed to contact URL: %1. Status code: 502. Response body: <h1>Bad gateway</h1>"
                                       << true;
        QTest::newRow("500 JSON list") << 500 << QByteArray("application/json") << QByteArray(R"(["detail"])")
                                       << "server" << "<client>"
                                       << R"(Failed to contact URL: %1. Status code: 500. Response body: ["detail"])" << true;
        // Broken JSON under an error status does not become a bad format: the status decides
        // first, and the detail falls back to the client's text.
        QTest::newRow("500 broken JSON") << 500 << QByteArray("application/json") << QByteArray(R"({"detail":)")
                                         << "server" << "<client>"
                                         << R"(Failed to contact URL: %1. Status code: 500. Response body: {"detail":)" << true;
        // A success status with a JSON type is parsed at once. If that fails, the answer does not
        // count as a success, so the locked flag stays set.
        QTest::newRow("200 broken JSON") << 200 << QByteArray("application/json") << QByteArray(R"({"a":)")
                                         << "badFormat" << QString() << "Failed to parse response of URL: %1" << true;
        QTest::newRow("200 empty JSON body") << 200 << QByteArray("application/json") << QByteArray()
                                             << "badFormat" << QString() << "Failed to parse response of URL: %1" << true;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QString, detail);
        QFETCH(QString, logLine);
        QFETCH(bool, lockedAfter);

        // Each row gets a path of its own on the shared server. Row names contain spaces, so they
        // are encoded: "200 not JSON" becomes /answer/200%20not%20JSON.
        const QByteArray path = "/answer/" + QByteArray(QTest::currentDataTag()).toPercentEncoding();
        // The reply has to be in place before the request goes out.
        m_server->setReply(path, {status, contentType, body});
        DeviceLockedState state;
        state.setLocked(true); // only a success clears it, only a 423 sets it
        test::LogCapture log;

        auto result = test::observe(handleRequestErrors(httpGet(&m_manager, request(url(path))), &state));
        QTRY_VERIFY(result->finished);
        // The flag was set beforehand, so false here shows that the answer cleared it.
        QCOMPARE(state.locked(), lockedAfter);

        const QStringList severe = log.messages(LogLevel::Severe);
        if (logLine.isEmpty()) {
            QCOMPARE(severe, QStringList());
        } else {
            // Comparing the whole list also catches a second SEVERE line for the same failure.
            QCOMPARE(severe, QStringList{logLine.arg(url(path).toString())});
            QVERIFY(!log.records().constLast().errorText.isEmpty()); // the failure is attached
        }

        if (outcome == u"ok") {
            QVERIFY(!result->error);
            QCOMPARE(result->value->statusCode, status);
            QCOMPARE(result->value->body, body);
            return;
        }
        QVERIFY(result->error);
        if (outcome == u"locked") {
            QVERIFY(result->failedWith<ServerApiDeviceLockedException>());
            // The missing exception extends the locked one and would pass the check above as well;
            // this one tells them apart.
            QVERIFY(!result->failedWith<ServerApiDeviceMissingException>());
        } else if (outcome == u"badFormat") {
            QVERIFY(result->failedWith<ServerApiBadFormatException>());
        } else {
            const std::optional<Caught> error = serverApiError(result->error);
            QVERIFY(error);
            QCOMPARE(error->typeName, QStringLiteral("ServerApiException"));
            if (detail == u"<none>") {
                QCOMPARE(error->detail, std::nullopt);
                // Without a detail the printable form is the bare name, with no colon after it.
                QCOMPARE(error->printable, QStringLiteral("ServerApiException"));
            } else if (detail == u"<client>") {
                QVERIFY(error->detail && !error->detail->isEmpty());
                // The client's wording is not fixed in the table; the detail is compared with the
                // error text attached to the log record instead.
                QCOMPARE(*error->detail, log.records().constLast().errorText);
            } else {
                QCOMPARE(error->detail, std::optional<QString>(detail));
                QCOMPARE(error->printable, u"ServerApiException: " + detail);
            }
        }
    }

    // The shape of a successful body is not handleRequestErrors()'s concern. Plain text and a JSON
    // list both come back without an error, and JsonTypeError arises only when the caller asks for
    // an object.
    void aSuccessfulBodyThatIsNoObjectIsATypeError()
    {
        m_server->setReply("/text", {200, "text/plain", "hello"});
        m_server->setReply("/list", {200, "application/json", "[1]"});
        DeviceLockedState state;
        for (const QByteArray &path : {QByteArray("/text"), QByteArray("/list")}) {
            auto result = test::observe(handleRequestErrors(httpGet(&m_manager, request(url(path))), &state));
            QTRY_VERIFY(result->finished);
            QVERIFY(!result->error);
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, result->value->object());
        }
    }

    void noAnswerAtAll()
    {
        // Listening on port 0 lets the system pick a free port. Closing the server again leaves a
        // port number with nobody behind it, so the connection attempt fails.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        const QUrl address = url("/x", port);
        DeviceLockedState state;
        state.setLocked(true);
        test::LogCapture log;

        auto result = test::observe(handleRequestErrors(httpGet(&m_manager, request(address)), &state));
        QTRY_VERIFY(result->finished);
        const std::optional<Caught> error = serverApiError(result->error);
        QVERIFY(error);
        QCOMPARE(error->typeName, QStringLiteral("ServerApiException"));
        // With no response there is no status code or body, so the line ends after the address.
        QCOMPARE(log.messages(LogLevel::Severe), QStringList{u"Failed to contact URL: " + address.toString()});
        QVERIFY(error->detail);
        QCOMPARE(*error->detail, log.records().constLast().errorText);
        // A failed connection says nothing about the device, so the flag keeps its earlier value.
        QVERIFY(state.locked());
    }

    // A server that streams without end, or sends its headers and then nothing, costs at
    // most the body bound or the time bound: the transfer is aborted and fails as a request
    // that got no answer.
    void boundedTransfers_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("reason");
        QTest::newRow("endless body") << false << QStringLiteral("larger than 1048576 bytes");
        QTest::newRow("headers, then silence") << true << QStringLiteral("longer than 0.3 s");
    }
    void boundedTransfers()
    {
        QFETCH(bool, silent);
        QFETCH(QString, reason);
        test::EndlessHttpServer server("application/json", silent);
        QVERIFY(server.listen());
        DeviceLockedState state;
        test::LogCapture log;
        HttpGetLimits limits;
        limits.maxDuration = std::chrono::milliseconds(silent ? 300 : 20'000);

        auto result = test::observe(handleRequestErrors(
            httpGet(&m_manager, QNetworkRequest(QUrl(QString::fromLatin1(server.url("/information")))), nullptr, limits),
            &state));
        QTRY_VERIFY_WITH_TIMEOUT(result->finished, 10'000);
        const std::optional<Caught> error = serverApiError(result->error);
        QVERIFY(error);
        QCOMPARE(error->typeName, QStringLiteral("ServerApiException"));
        QVERIFY(error->detail);
        QVERIFY2(error->detail->contains(reason), qPrintable(*error->detail));
        // The client took in about twice the bound (plus what the sockets buffer), not what
        // the server could send.
        QVERIFY2(server.bytesSent() < 16 * 1024 * 1024, qPrintable(QString::number(server.bytesSent())));
        QTRY_COMPARE(server.closedByClient(), 1);
    }

    void cancelledMidRequest()
    {
        m_server->setReply("/hang", {200, "application/json", {}, true});
        DeviceLockedState state;
        state.setLocked(true);
        HttpCancelToken token;
        test::LogCapture log;
        // The server is shared and has counted the requests of earlier tests, so only the growth
        // by one matters: 20 before means waiting for 21.
        const int before = int(m_server->requests().size());

        auto result = test::observe(handleRequestErrors(httpGet(&m_manager, request(url("/hang")), &token), &state));
        // Cancelling before the server has seen the request would test a call that never started.
        QTRY_COMPARE(m_server->requests().size(), before + 1); // the request is under way
        QVERIFY(!result->finished);
        token.cancel();
        QTRY_VERIFY(result->finished);
        QVERIFY(result->failedWith<ServerApiCancelledException>());
        // A cancellation is the caller's own wish and leaves no SEVERE line, unlike a failed
        // connection.
        QCOMPARE(log.messages(LogLevel::Severe), QStringList());
        QVERIFY(state.locked());
        QTRY_COMPARE(m_server->openConnections(), 0); // the connection was given up
    }

    void otherFailuresPassThrough()
    {
        DeviceLockedState state;
        state.setLocked(true);
        // The foreign exception must come out with its own type, not wrapped in a
        // ServerApiException, and must leave the flag alone.
        auto result = test::observe(handleRequestErrors(failingRequest(), &state));
        QTRY_VERIFY(result->finished);
        QVERIFY(result->failedWith<std::runtime_error>());
        QVERIFY(!result->failedWith<ServerApiException>());
        QVERIFY(state.locked());
    }

    // This form takes a reply instead of a task and returns or throws directly in the call. The
    // reply therefore has to be finished first, which is why each call follows a wait for
    // isFinished().
    void finishedReplyForm()
    {
        m_server->setReply("/locked", {423, "application/json", "{}"});
        m_server->setReply("/fine", {200, "application/json", "{}"});
        DeviceLockedState state;

        std::unique_ptr<QNetworkReply> locked(m_manager.get(request(url("/locked"))));
        QTRY_VERIFY(locked->isFinished());
        QVERIFY_THROWS_EXCEPTION(ServerApiDeviceLockedException, handleRequestErrors(*locked, state));
        QVERIFY(state.locked());

        std::unique_ptr<QNetworkReply> fine(m_manager.get(request(url("/fine"))));
        QTRY_VERIFY(fine->isFinished());
        QCOMPARE(handleRequestErrors(*fine, state).statusCode, 200);
        // The same state went through the 423 before, so the success has a set flag to clear.
        QVERIFY(!state.locked());
    }

    void cleanupTestCase()
    {
        // Releases the two in the reverse of the order in which initTestCase() made them.
        m_server.reset();
        m_extras.reset();
    }
};

QTEST_MAIN(TestHandleRequestErrors)
#include "tst_handle_request_errors.moc"
