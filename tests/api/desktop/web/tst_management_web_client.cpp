// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The management server's web client on its own: a catalog store and a configuration fed by
// the test, a credential handed over directly, a loopback HTTPS server; no daemon socket.

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/web/management_web_client.h"
#include "api/desktop/link/tessd_api_cancel_token.h"
#include "api/desktop/store/tessd_catalog_store.h"
#include "api/desktop/store/tessd_configuration_cache.h"
#include "api/server_api_exception.h"
#include "support/mock_app_configuration_service.h"
#include "support/parsed_json.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/test_pki.h"
#include "support/tls_test_server.h"

#include <QTest>

#include <memory>

using namespace kiosk;
using namespace kiosk::test;

namespace {

ControllerState stateWith(const QByteArray &extra)
{
    StateFlags flags;
    flags.extra = extra;
    const ParsedJson envelope(controllerStateEnvelope({}, flags));
    simdjson::dom::object state;
    if (envelope.object()["controllerState"].get_object().get(state) != simdjson::SUCCESS)
        throw std::runtime_error("no state in the envelope");
    return ControllerState::fromJson(state);
}

Security securityOf(const TestPki::Credential &credential)
{
    return {QString::fromUtf8(credential.certificateChainPem), QString::fromUtf8(credential.privateKeyPem)};
}

// The web client and what it reads, without a daemon.
struct Client {
    MockAppConfigurationService service;
    TessdConfigurationCache configuration{&service};
    TessdCatalogStore catalog;
    DeviceLockedState locked;
    ManagementWebClient web{&catalog, &configuration, &locked};

    Client()
    {
        TessdAppConfiguration config = defaultConfiguration();
        config.server = QStringLiteral("127.0.0.1");
        service.setConfiguration(config);
    }
};

} // namespace

class TestManagementWebClient : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedEnv> m_extras;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(TestPki::shared().isValid(), qPrintable(TestPki::shared().errorString()));
        m_extras = std::make_unique<ScopedEnv>(extraCaCertificatesVariable, TestPki::shared().rootCaPath().toLocal8Bit());
    }
    void cleanupTestCase() { m_extras.reset(); }

    // A call waits for the first state and the credential; then it asks the state's server
    // for the state's device with that credential, and the server's answers move `locked`.
    void callWaitsForStateAndCredential()
    {
        const TestPki::ServerIdentity &identity = TestPki::shared().server();
        TlsTestServer server(identity.certificate, identity.key, TestPki::shared().rootCa());
        QVERIFY(server.listen());
        const QByteArray path = "/kiosk/v2/desktop/dev%2F7/users-to-invite";
        server.setReply(path, {423, "application/json", "{}"});
        Client client;

        const auto refused = observe(client.web.getVppInvites({}));
        client.catalog.takeState(stateWith(",\"inventorySettings\":{\"serverSslPort\":" + QByteArray::number(server.port())
                                           + "},\"deviceId\":\"dev/7\""),
                                 true);
        QCoreApplication::processEvents();
        QVERIFY(!refused->finished);
        QVERIFY(server.requests().isEmpty());

        client.web.setCredential(securityOf(TestPki::shared().ecClient()));
        QTRY_VERIFY_WITH_TIMEOUT(refused->finished, 10000);
        QVERIFY(refused->failedWith<ServerApiDeviceLockedException>());
        QVERIFY(client.locked.locked());
        QCOMPARE(server.requests().size(), 1);
        // The device id is one path segment, whatever it holds.
        QCOMPARE(server.requests().first().path, path);
        QVERIFY(!server.requests().first().clientChain.isEmpty());

        server.setReply(path, {200, "application/json", R"({"welcome_name":"Ann","users":[]})"});
        const auto invites = observe(client.web.getVppInvites({}));
        QTRY_VERIFY_WITH_TIMEOUT(invites->finished, 10000);
        QVERIFY(!invites->error);
        QCOMPARE(invites->value->welcomeName, QStringLiteral("Ann"));
        QVERIFY(!client.locked.locked());
    }

    // Without the server's data in the state no request is made: the invitations are empty,
    // the other calls fail with "Server URL not known".
    void withoutServerData_noRequest()
    {
        Client client;
        client.catalog.takeState(stateWith({}), true);
        client.web.setCredential(securityOf(TestPki::shared().ecClient()));
        const auto invites = observe(client.web.getVppInvites({}));
        const auto organization = observe(client.web.getOrganizationInformation());
        const auto information = observe(client.web.getGeneralInformation({}));
        QTRY_VERIFY(invites->finished && organization->finished && information->finished);
        QVERIFY(!invites->error);
        QVERIFY(invites->value->organizations.isEmpty());
        for (const std::exception_ptr &error : {organization->error, information->error}) {
            try {
                std::rethrow_exception(error);
            } catch (const ServerApiException &e) {
                QCOMPARE(e.toString(), QStringLiteral("ServerApiException: Server URL not known"));
            }
        }
    }

    // A cancelled token ends the wait for the credential; a client that goes away ends it too.
    void waitsEndWhenCancelledOrGone()
    {
        auto client = std::make_unique<Client>();
        const auto token = std::make_shared<TessdApiCancelToken>();
        const auto cancelled = observe(client->web.securityReceivedOrCancelled(token));
        const auto abandoned = observe(client->web.getOrganizationInformation());
        token->cancel();
        QTRY_VERIFY(cancelled->finished);
        QVERIFY(cancelled->failedWith<ServerApiCancelledException>());
        QVERIFY(!abandoned->finished);
        client.reset();
        QTRY_VERIFY(abandoned->finished);
        QVERIFY(abandoned->failedWith<ServerApiCancelledException>());
    }
};

QTEST_GUILESS_MAIN(TestManagementWebClient)
#include "tst_management_web_client.moc"
