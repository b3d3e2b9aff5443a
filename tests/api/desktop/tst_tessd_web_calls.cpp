// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/client_tls_configuration.h"
#include "api/server_api_exception.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"
#include "support/test_pki.h"
#include "support/tls_test_server.h"
#include "utils/json_reader.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace kiosk;
using namespace kiosk::test;

namespace {

enum class Call { vppInvites, organizationInformation, generalInformation };

// What a finished call gave: a printable summary of the record, or the failure.
struct CallResult {
    // Written last by runCall, so once it is true the record and the error are final.
    bool finished = false;
    QString record;
    // Stays null on success, which failure() turns into an empty string.
    std::exception_ptr error;
};

// Flattens the invitations into one comparable string: welcome name "Ann" and organization "A"
// with URL "u" give "Ann,A=u". Retired organizations get a prefix, so one that lands in the wrong
// list changes the result. A model without any content gives "".
QString summary(const VppInvitesModel &m)
{
    QStringList parts{m.welcomeName};
    for (const VppOrganization &o : m.organizations)
        parts << o.organizationName + QLatin1Char('=') + o.inviteUrl;
    for (const VppOrganization &o : m.retiredOrganizations)
        parts << u"retired:" + o.organizationName;
    return parts.join(QLatin1Char(','));
}
// Empty fields keep their place between the commas, so a record with just the phone 555 reads
// ",,555".
QString summary(const OrganizationInformationModel &m) { return QStringList{m.lostModeMessage, m.lostModeFootnote, m.phone}.join(QLatin1Char(',')); }
QString summary(const InformationScreenModel &m) { return m.organizationName + QLatin1Char(',') + m.mdmServerHost; }

// The token and the result are taken by value because the coroutine frame has to own them across
// each co_await. The api is a plain reference and must outlive the call.
QCoro::Task<void> runCall(TessdServerApi &api, Call call, CancelTokenPtr token, std::shared_ptr<CallResult> result)
{
    try {
        switch (call) {
        case Call::vppInvites: result->record = summary(co_await api.getVppInvites(token)); break;
        // This call takes no token, so one passed to start() has no effect here.
        case Call::organizationInformation: result->record = summary(co_await api.getOrganizationInformation()); break;
        case Call::generalInformation: result->record = summary(co_await api.getGeneralInformation(token)); break;
        }
    } catch (...) {
        // Nobody awaits this task, so an exception has to be kept here for the test to see it.
        result->error = std::current_exception();
    }
    // Reached after success and after failure alike; the tests poll this flag rather than the
    // task.
    result->finished = true;
}

// Starts a call and returns at once. The caller must let the event loop run, as QTRY_VERIFY does,
// until finished is set.
std::shared_ptr<CallResult> start(TessdServerApi &api, Call call, CancelTokenPtr token = {})
{
    auto result = std::make_shared<CallResult>();
    // The returned task is dropped on purpose: a QCoro task starts running immediately and carries
    // on after its handle is gone. The shared result stays valid even if the test function returns
    // first.
    runCall(api, call, std::move(token), result);
    return result;
}

// The type name and printable form of a ServerApiException, "" for anything else.
QString failure(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const ServerApiException &e) {
        // Both parts are kept because a derived exception can differ in one of them: a cancelled
        // call gives "ServerApiCancelledException|ServerApiException".
        return e.typeName() + u"|" + e.toString();
    } catch (const Error &e) {
        // Other errors give their bare type name, for example "JsonTypeError", so they cannot be
        // mistaken for a server API failure.
        return e.typeName();
    } catch (...) {
        // A foreign exception must not give the empty string, which stands for success.
        return QStringLiteral("?");
    }
}

// Builds a fragment with a leading comma, meant to follow other members of the state object. The
// deviceId is inserted as raw JSON, so the caller supplies the quotes and any escaping. The host
// given here is not the one contacted: requests go to the address in the app configuration, and
// just the port is taken from the state.
QByteArray serverPart(quint16 port, const QByteArray &deviceId = "\"dev-42\"")
{
    return ",\"inventorySettings\":{\"host\":\"ignored.invalid\",\"serverSslPort\":" + QByteArray::number(port)
        + ",\"sharedSecret\":\"s3cret\"},\"deviceId\":" + deviceId;
}

// Wraps the fragment in an otherwise ordinary state with one fileset. The text goes in as it is,
// so it must begin with a comma and be valid JSON members.
QByteArray stateWith(const QByteArray &extra)
{
    StateFlags flags;
    flags.extra = extra;
    return controllerStateEnvelope({filesetJson(1, QStringLiteral("App"))}, flags);
}

QByteArray security(const TestPki::Credential &credential)
{
    return securityEnvelope(QString::fromUtf8(credential.certificateChainPem), QString::fromUtf8(credential.privateKeyPem));
}

// The leaf is expected first in the PEM chain. With no readable certificate, value(0) gives a null
// certificate instead of failing.
QSslCertificate leafOf(const TestPki::Credential &credential)
{
    return QSslCertificate::fromData(credential.certificateChainPem).value(0);
}

// The id dev-42 in this path and in informationPath is the default deviceId of serverPart(); they
// have to change together. The organization path carries no device id.
const QByteArray vppPath = "/kiosk/v2/desktop/dev-42/users-to-invite";
const QByteArray organizationPath = "/api/organization_info";
const QByteArray informationPath = "/kiosk/v2/desktop/dev-42/information";

} // namespace

// Lets QTest carry a Call through its data tables, which store values as QVariant. The macro has
// to stand at global scope and before the first addColumn<Call>.
Q_DECLARE_METATYPE(Call)

// A daemon link whose daemon hands out a credential of the test PKI and whose state points
// at a loopback management server that requires that credential.
struct WebLink {
    TessdLink link;
    TlsTestServer server;

    // The default identity is one the client accepts; a test can pass another to make the TLS
    // handshake fail.
    explicit WebLink(const TestPki::ServerIdentity &identity = TestPki::shared().server())
        : server(identity.certificate, identity.key, TestPki::shared().rootCa())
    {
        // Listening already in the constructor gives tests a valid server.port() to write into the
        // state before they connect.
        server.listen();
        // Two ports are in play: the one set here leads to the fake daemon, while the port of the
        // management server reaches the client through the state.
        TessdAppConfiguration configuration = configurationWithPort(link.daemon.port());
        configuration.server = QStringLiteral("127.0.0.1");
        link.configuration.setConfiguration(configuration);
        // These are default answers. A test replaces one by calling setReply() again with the same
        // path before it starts the call.
        server.setReply(vppPath, {200, "application/json",
                                  R"({"welcome_name":"Ann","users":[{"organization_name":"A","invite_url":"u","status":"Registered"}]})"});
        // The spaces around the number are deliberate: the expected record is ",,555", so the
        // client has to trim the value.
        server.setReply(organizationPath, {200, "application/json", R"({"OrganizationPhone":" 555 "})"});
        server.setReply(informationPath, {200, "application/json",
                                          R"({"organization_name":"Acme","mdm_server_host":"mdm.acme.test"})"});
    }

    // Connects with the given greeting and waits until the daemon API has processed the state.
    void connect(QList<QByteArray> greeting)
    {
        // The greeting has to be in place before init() opens the connection, since it is what the
        // daemon sends to a new client. Tests that depend on the state still poll
        // controllerState() afterwards.
        link.daemon.setGreeting(std::move(greeting));
        link->init();
    }
    TessdServerApi &api() { return *link; }
};

class TestTessdWebCalls : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedEnv> m_extras;

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes QTest skip the test functions, which gives one clear message
        // instead of a failed handshake in each of them.
        QVERIFY2(TestPki::shared().isValid(), qPrintable(TestPki::shared().errorString()));
        // Names the test root CA as an extra trusted certificate for the client. It is set before
        // any WebLink exists and held for the whole run, because the handshakes with the default
        // server identity depend on it.
        m_extras = std::make_unique<ScopedEnv>(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
    }
    void cleanupTestCase() { m_extras.reset(); }

    void callsAskTheirAddressWithTheCredential_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("record");
        QTest::newRow("invitations") << Call::vppInvites << vppPath << "Ann,A=u";
        QTest::newRow("organization") << Call::organizationInformation << organizationPath << ",,555";
        QTest::newRow("information") << Call::generalInformation << informationPath << "Acme,mdm.acme.test";
    }
    void callsAskTheirAddressWithTheCredential()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, path);
        QFETCH(QString, record);
        WebLink web;
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        // Sets the flag by hand, so that the check at the end proves the call cleared it and not
        // that it was unset from the start.
        web.api().deviceLockedState().setLocked(true);

        auto result = start(web.api(), call, web.api().newCancelToken());
        QTRY_VERIFY(result->finished);
        QCOMPARE(failure(result->error), QString());
        QCOMPARE(result->record, record);
        QCOMPARE(web.server.requests().size(), 1);
        const TlsTestServer::Request &request = web.server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, path);
        // The server saw the leaf of the credential that the daemon handed out, so the client did
        // authenticate with it.
        QCOMPARE(request.clientChain.value(0), leafOf(TestPki::shared().ecClient()));
        QVERIFY(!web.api().deviceLockedState().locked()); // cleared by the success
    }

    // The device id goes into the path as one segment, whatever characters it holds.
    void deviceIdCannotChangeThePath()
    {
        WebLink web;
        web.connect({security(TestPki::shared().ecClient()),
                     stateWith(serverPart(web.server.port(), "\"a/../../api/organization_info?x=1#y\""))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        auto result = start(web.api(), Call::generalInformation);
        QTRY_VERIFY(result->finished);
        QCOMPARE(web.server.requests().size(), 1);
        // Slashes become %2F, the question mark %3F and the hash %23. The dots stay, but without
        // real slashes around them they are not parent segments, so the id remains one segment
        // between "desktop" and "information".
        QCOMPARE(web.server.requests().first().path,
                 QByteArray("/kiosk/v2/desktop/a%2F..%2F..%2Fapi%2Forganization_info%3Fx%3D1%23y/information"));
    }

    // States that name no server (or no port, or no device) against each call.
    void withoutServerData_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("outcome");
        const QString unknown = QStringLiteral("ServerApiException|ServerApiException: Server URL not known");
        // An empty outcome means success: without inventorySettings the invitations come back as
        // an empty record, whereas the other two calls fail.
        QTest::newRow("no inventorySettings, invitations") << QByteArray(R"(,"deviceId":"d")") << Call::vppInvites << "";
        QTest::newRow("no inventorySettings, organization")
            << QByteArray(R"(,"deviceId":"d")") << Call::organizationInformation << unknown;
        QTest::newRow("no inventorySettings, information")
            << QByteArray(R"(,"deviceId":"d")") << Call::generalInformation << unknown;
        // Once inventorySettings is present, the invitations fail like the other calls when the
        // port is absent or is 70000, which is above the largest TCP port, 65535.
        for (const Call call : {Call::vppInvites, Call::organizationInformation, Call::generalInformation}) {
            const QByteArray name = call == Call::vppInvites ? "invitations"
                : call == Call::organizationInformation  ? "organization"
                                                         : "information";
            QTest::newRow(QByteArray("no serverSslPort, " + name).constData())
                << QByteArray(R"(,"inventorySettings":{"host":"h"},"deviceId":"d")") << call << unknown;
            QTest::newRow(QByteArray("port out of range, " + name).constData())
                << QByteArray(R"(,"inventorySettings":{"serverSslPort":70000},"deviceId":"d")") << call << unknown;
        }
        // The port 1 is valid, so the missing device id is the one thing left to report. Nothing
        // is contacted on that port because the call fails first.
        QTest::newRow("no deviceId, invitations") << QByteArray(R"(,"inventorySettings":{"serverSslPort":1})")
                                                  << Call::vppInvites
                                                  << "ServerApiException|ServerApiException: Device ID not known";
    }
    void withoutServerData()
    {
        QFETCH(QByteArray, extra);
        QFETCH(Call, call);
        QFETCH(QString, outcome);
        WebLink web;
        web.connect({security(TestPki::shared().ecClient()), stateWith(extra)});
        QTRY_VERIFY(web.api().controllerState().has_value());
        auto result = start(web.api(), call);
        QTRY_VERIFY(result->finished);
        QCOMPARE(failure(result->error), outcome);
        if (outcome.isEmpty())
            QCOMPARE(result->record, QString()); // the empty invitations
        // Holds for the empty success as well as for the failures: the decision is made before any
        // request is sent.
        QVERIFY(web.server.requests().isEmpty());
    }

    // Until the first Security message every call waits; the token ends the wait.
    void callsWaitForTheCredential_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("invitations") << Call::vppInvites << false;
        QTest::newRow("information") << Call::generalInformation << false;
        QTest::newRow("organization") << Call::organizationInformation << false;
        QTest::newRow("invitations, cancelled") << Call::vppInvites << true;
        // There is no cancelled row for the organization call, since it accepts no token and its
        // wait could not be ended that way.
        QTest::newRow("information, cancelled") << Call::generalInformation << true;
    }
    void callsWaitForTheCredential()
    {
        QFETCH(Call, call);
        QFETCH(bool, cancel);
        WebLink web;
        // The greeting leaves out the Security message, so the state is known but the credential
        // is not.
        web.connect({stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        const CancelTokenPtr token = web.api().newCancelToken();
        auto result = start(web.api(), call, token);

        // A second state makes a round trip over the daemon link; the call has had every
        // chance to go on meanwhile, yet it must still be waiting.
        web.link.daemon.send(stateWith(serverPart(web.server.port()) + R"(,"statusText":"second")"));
        QTRY_COMPARE(web.api().controllerState()->statusText, std::optional<QString>(QStringLiteral("second")));
        QVERIFY(!result->finished);

        if (cancel) {
            token->cancel();
            QTRY_VERIFY(result->finished);
            QCOMPARE(failure(result->error), QStringLiteral("ServerApiCancelledException|ServerApiException"));
            // The call was cancelled while waiting for the credential, so no request may have gone
            // out.
            QVERIFY(web.server.requests().isEmpty());
            return;
        }
        // The late credential releases the waiting call, which then completes with exactly one
        // request.
        web.link.daemon.send(security(TestPki::shared().ecClient()));
        QTRY_VERIFY(result->finished);
        QCOMPARE(failure(result->error), QString());
        QCOMPARE(web.server.requests().size(), 1);
    }

    // The organization texts need the credential only; they do not wait for a state.
    void organizationDoesNotWaitForTheState()
    {
        WebLink web;
        // No state is sent at all. The call must therefore end with an error about the unknown
        // URL; if it waited for a state, the poll below would time out.
        web.connect({security(TestPki::shared().ecClient())});
        auto result = start(web.api(), Call::organizationInformation);
        QTRY_VERIFY(result->finished);
        QCOMPARE(failure(result->error), QStringLiteral("ServerApiException|ServerApiException: Server URL not known"));
    }

    void lockedAnswerThenSuccessClearsTheFlag()
    {
        WebLink web;
        // Status 423 is what the client turns into the device locked exception, and it also sets
        // the shared flag.
        web.server.setReply(vppPath, {423, "application/json", R"({"detail":"Device locked"})"});
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        // The spy is attached before the first call so that it sees both changes: unlocked to
        // locked, then back to unlocked.
        QSignalSpy lockedChanges(&web.api().deviceLockedState(), &DeviceLockedState::lockedChanged);

        auto locked = start(web.api(), Call::vppInvites, web.api().newCancelToken());
        QTRY_VERIFY(locked->finished);
        QCOMPARE(failure(locked->error), QStringLiteral("ServerApiDeviceLockedException|ServerApiException"));
        QVERIFY(web.api().deviceLockedState().locked());

        // A different call is used on purpose: the flag belongs to the API object, so a success of
        // any of the three calls clears it.
        auto next = start(web.api(), Call::organizationInformation);
        QTRY_VERIFY(next->finished);
        QCOMPARE(failure(next->error), QString());
        QVERIFY(!web.api().deviceLockedState().locked());
        // Two signals mean one per real change. A third would show that the flag was announced
        // without changing or was toggled in between.
        QCOMPARE(lockedChanges.size(), 2);
    }

    void serverErrorIsLoggedWithoutPrefix()
    {
        WebLink web;
        web.server.setReply(informationPath, {500, "application/json", R"({"detail":"boom"})"});
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        // Capturing starts after the connection is up, so messages from connecting do not enter
        // the exact comparison below.
        LogCapture log;
        auto result = start(web.api(), Call::generalInformation);
        QTRY_VERIFY(result->finished);
        // The text after the colon comes from the "detail" member of the response body.
        QCOMPARE(failure(result->error), QStringLiteral("ServerApiException|ServerApiException: boom"));
        const QString address = u"https://127.0.0.1:" + QString::number(web.server.port()) + QString::fromLatin1(informationPath);
        // Compares the whole list, so a second severe record for the same failure would also break
        // the test.
        QCOMPARE(log.messages(LogLevel::Severe),
                 QStringList{u"Failed to contact URL: " + address + u". Status code: 500. Response body: {\"detail\":\"boom\"}"});
    }

    void aSuccessThatIsNoObjectIsATypeError()
    {
        WebLink web;
        // A page with status 200 counts as a success at the HTTP level, so the failure arises when
        // the body is read as a JSON object and is not a ServerApiException.
        web.server.setReply(vppPath, {200, "text/html", "<html></html>"});
        // The expected keys are absent as well, and that is accepted too: the call succeeds with
        // empty fields.
        web.server.setReply(informationPath, {200, "application/json", R"({"welcome_name":"x"})"});
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        auto page = start(web.api(), Call::vppInvites);
        QTRY_VERIFY(page->finished);
        QCOMPARE(failure(page->error), QStringLiteral("JsonTypeError"));
        auto information = start(web.api(), Call::generalInformation); // extra keys are fine
        QTRY_VERIFY(information->finished);
        QCOMPARE(failure(information->error), QString());
    }

    void cancellingAbortsTheRunningRequest()
    {
        WebLink web;
        // The last field makes the server hold the request without answering. This test never
        // releases it, so cancelling is the one thing that can end the call.
        web.server.setReply(informationPath, {200, "application/json", {}, true});
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        LogCapture log;
        const CancelTokenPtr token = web.api().newCancelToken();
        auto result = start(web.api(), Call::generalInformation, token);
        // The request must have reached the server before the token is cancelled; otherwise the
        // test might cancel an earlier stage of the call.
        QTRY_COMPARE(web.server.requests().size(), 1);
        QTRY_COMPARE(web.server.openConnections(), 1);
        QVERIFY(!result->finished);

        token->cancel();
        QTRY_VERIFY(result->finished);
        QCOMPARE(failure(result->error), QStringLiteral("ServerApiCancelledException|ServerApiException"));
        // The closed connection shows that the transfer itself was aborted and not just the
        // waiting coroutine.
        QTRY_COMPARE(web.server.openConnections(), 0);
        // A cancelled call is not a contact failure, so unlike a status 500 it leaves no severe
        // record.
        QCOMPARE(log.messages(LogLevel::Severe), QStringList());
    }

    void untrustedServerFailsTheCall()
    {
        // The client has no reason to trust this identity, so the handshake fails and no HTTP
        // request reaches the server.
        WebLink web(TestPki::shared().untrustedServer());
        web.connect({security(TestPki::shared().ecClient()), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        LogCapture log;
        auto result = start(web.api(), Call::generalInformation);
        QTRY_VERIFY(result->finished);
        // Just the beginning is compared, because the rest of the message describes the TLS
        // failure and depends on the TLS library.
        QVERIFY(failure(result->error).startsWith(u"ServerApiException|ServerApiException: "));
        QVERIFY(web.server.requests().isEmpty());
        QCOMPARE(log.messages(LogLevel::Severe).size(), 1);
        QVERIFY(log.messages(LogLevel::Severe).first().startsWith(u"Failed to contact URL: https://127.0.0.1:"));
    }

    // The daemon sends its credential again on every connection, possibly while a web call
    // runs: that call ends normally on the connection it has, the next one presents the new
    // credential, and the old transport is released once idle.
    void credentialReplacedWhileARequestRuns()
    {
        // Two credentials with different leaf certificates are needed, so that the recorded client
        // chain tells which one a connection used.
        const TestPki::Credential first = TestPki::shared().ecClient();
        const TestPki::Credential second = TestPki::shared().rsaClient();
        WebLink web;
        web.server.setReply(informationPath, {200, "application/json", {}, true});
        web.connect({security(first), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        auto running = start(web.api(), Call::generalInformation);
        // Waits until the first request is on the wire, so that the replacement below really
        // happens while a call is running.
        QTRY_COMPARE(web.server.requests().size(), 1);

        web.link.daemon.send(security(second));
        // Sending is asynchronous. This waits until the client has taken over the new certificate,
        // while the first request is still held.
        QTRY_COMPARE(web.api().webClient().httpClient().sslConfiguration().localCertificate(), leafOf(second));
        web.server.answerHeld({200, "application/json", R"({"organization_name":"Held"})"});
        QTRY_VERIFY(running->finished);
        QCOMPARE(failure(running->error), QString());
        // The held answer names no server host, hence the empty field after the comma.
        QCOMPARE(running->record, QStringLiteral("Held,"));

        // Replaces the holding reply; otherwise the next call would hang as the first one did.
        web.server.setReply(informationPath, {200, "application/json", "{}"});
        auto next = start(web.api(), Call::generalInformation);
        QTRY_VERIFY(next->finished);
        QCOMPARE(failure(next->error), QString());
        QCOMPARE(web.server.requests().size(), 2);
        QCOMPARE(web.server.requests().at(0).clientChain.value(0), leafOf(first));
        QCOMPARE(web.server.requests().at(1).clientChain.value(0), leafOf(second));
        // While the first call ran, its old network manager had to stay alive. The count going
        // back to one shows that it is removed afterwards, which may happen later than the end of
        // the call, hence the polling.
        QTRY_COMPARE(web.api().webClient().httpClient().findChildren<QNetworkAccessManager *>().size(), 1);
    }

    // A later Security message replaces the credential for the requests that follow; neither
    // credential shows up in any log record, the most verbose ones included.
    void newCredentialFromTheNextRequestAndNeverLogged()
    {
        const TestPki::Credential first = TestPki::shared().ecClient();
        const TestPki::Credential second = TestPki::shared().rsaClient();
        // Created before the link, unlike in the other tests, so that the connection and the
        // arrival of the first credential are captured too.
        LogCapture log;
        WebLink web;
        web.connect({security(first), stateWith(serverPart(web.server.port()))});
        QTRY_VERIFY(web.api().controllerState().has_value());
        auto before = start(web.api(), Call::generalInformation);
        // The first call must end before the second credential is sent, or it would be unclear
        // which certificate the request should carry.
        QTRY_VERIFY(before->finished);

        web.link.daemon.send(security(second));
        QTRY_COMPARE(web.api().webClient().httpClient().sslConfiguration().localCertificate(), leafOf(second));
        auto after = start(web.api(), Call::generalInformation);
        QTRY_VERIFY(after->finished);
        // A certificate that cannot be read, paired with a real key, takes the error path, where a
        // log message might quote its input. The null certificate awaited next shows that the
        // message has been processed before the log is examined.
        web.link.daemon.send(securityEnvelope(QStringLiteral("broken"), QString::fromUtf8(second.privateKeyPem)));
        QTRY_VERIFY(web.api().webClient().httpClient().sslConfiguration().localCertificate().isNull());

        QCOMPARE(web.server.requests().size(), 2);
        QCOMPARE(web.server.requests().at(0).clientChain.value(0), leafOf(first));
        QCOMPARE(web.server.requests().at(1).clientChain.value(0), leafOf(second));

        // Guards the loops below, which would pass without checking anything if the log were
        // empty.
        QVERIFY(log.records().size() > 3);
        for (const TestPki::Credential &credential : {first, second}) {
            for (const QByteArray &pem : {credential.certificateChainPem, credential.privateKeyPem}) {
                // The PEM text is searched line by line, so a record quoting just part of a
                // credential is found as well.
                for (const QByteArray &line : pem.split('\n')) {
                    // Skips the BEGIN and END lines, which hold no key material, and pieces under
                    // 40 characters, such as the empty one after the last newline or a short final
                    // line. Full base64 lines in PEM usually have 64 characters and are checked.
                    if (line.size() < 40 || line.startsWith("-----"))
                        continue;
                    for (const LogCapture::Record &record : log.records()) {
                        // The failure output is cut to 200 characters of the record.
                        QVERIFY2(!record.message.contains(QString::fromLatin1(line)), qPrintable(record.message.left(200)));
                        QVERIFY(!record.errorText.contains(QString::fromLatin1(line)));
                    }
                }
            }
        }
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestTessdWebCalls)
#include "tst_tessd_web_calls.moc"
