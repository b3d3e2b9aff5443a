// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The three web calls of the daemon API against the simulator's management server, end to
// end: the configuration comes from the file the simulator writes (through the kiosk's own
// reader), the credential from the simulator's daemon, and the server's certificate is
// trusted only through KIOSK_EXTRA_CA_CERTS.

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/tessd_server_api.h"
#include "api/server_api_exception.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "tools/sim_fixture.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"

#include <QTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

// Milliseconds, and an upper limit only: the QTRY macros go on as soon as their condition holds,
// so a large value slows down nothing but a failing run.
constexpr int kTimeout = 20'000;

// Keeps the order of the list, so comparing the result with a literal list checks the order of the
// organisations as well as their names.
QStringList organizationNames(const QList<VppOrganization> &organizations)
{
    QStringList names;
    for (const VppOrganization &organization : organizations)
        names << organization.organizationName;
    return names;
}

} // namespace

class TestWebApiWithSim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void threeCallsAgainstTheSimulatedServer()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        // Both variables are set before the configuration and API objects are built. Locals are
        // destroyed in reverse order, so the two guards also outlive those objects.
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        api.init();

        auto invites = observe(api.getVppInvites(api.newCancelToken()));
        // The order of checks matters for each call here: wait until the task has finished, then
        // rule out an error, and only then dereference the value.
        QTRY_VERIFY_WITH_TIMEOUT(invites->finished, kTimeout);
        QVERIFY(!invites->error);
        QCOMPARE(invites->value->welcomeName, QStringLiteral("Robin Quill"));
        QCOMPARE(organizationNames(invites->value->organizations),
                 (QStringList{QStringLiteral("Bluefjord Systems"), QStringLiteral("atelier nord")}));
        QCOMPARE(organizationNames(invites->value->retiredOrganizations),
                 QStringList{QStringLiteral("Bluefjord Research Lab")});

        auto organization = observe(api.getOrganizationInformation());
        QTRY_VERIFY_WITH_TIMEOUT(organization->finished, kTimeout);
        QVERIFY(!organization->error);
        QCOMPARE(organization->value->phone, QStringLiteral("+49 30 5550 1234"));
        QVERIFY(organization->value->lostModeMessage.startsWith(u"This device belongs"));

        auto information = observe(api.getGeneralInformation(api.newCancelToken()));
        QTRY_VERIFY_WITH_TIMEOUT(information->finished, kTimeout);
        QVERIFY(!information->error);
        QCOMPARE(information->value->organizationName, QStringLiteral("Bluefjord Systems GmbH"));
        QVERIFY(!information->value->isEmpty());

        // The server answers 423: the flag is set, and the next success clears it.
        QCOMPARE(sim.simulator->control({QStringLiteral("http"), QStringLiteral("423")}).ok, true);
        auto locked = observe(api.getVppInvites(api.newCancelToken()));
        QTRY_VERIFY_WITH_TIMEOUT(locked->finished, kTimeout);
        // Checks the type of the exception, so another failure, such as a refused certificate or a
        // timeout, does not pass for a locked device.
        QVERIFY(locked->failedWith<ServerApiDeviceLockedException>());
        QVERIFY(api.deviceLockedState().locked());

        QCOMPARE(sim.simulator->control({QStringLiteral("http"), QStringLiteral("ok")}).ok, true);
        // A different call from the one that was locked: the flag belongs to the API object, so
        // success of one web call clears what another has set.
        auto again = observe(api.getGeneralInformation(api.newCancelToken()));
        QTRY_VERIFY_WITH_TIMEOUT(again->finished, kTimeout);
        QVERIFY(!again->error);
        QVERIFY(!api.deviceLockedState().locked());

        // Waits for the disconnection while the API, the configuration and the simulator still
        // exist, since leaving the function destroys all three.
        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }
};

QTEST_MAIN(TestWebApiWithSim)
#include "tst_web_api_with_sim.moc"
