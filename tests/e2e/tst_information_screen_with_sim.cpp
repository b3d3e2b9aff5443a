// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The information page against the simulator, end to end: the real daemon API reads the
// simulator's configuration, asks its daemon for the client status and its server for the
// organization, and the Verify button's request reaches the simulated daemon.

#include "app/qml_module_import.h"

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/tessd_server_api.h"
#include "l10n/translate.h"
#include "screens/desktop_information/desktop_information_screen_state.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "services/package_info_plus_service.h"
#include "services/service_registry.h"
#include "sim_daemon.h"
#include "sim_log.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "tools/sim_fixture.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QSignalSpy>
#include <QTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

// Stands for both the home entry and the page pushed on top of it. The second test counts entries:
// 2 with the page open, 1 after going back home.
const QVariant somePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/page.qml")));

// Climbs from the item through its parents and gives false at the first invisible one. A null item
// skips the loop and also gives false, so a failed lookup can be passed straight in, and
// !shown(...) holds for an absent item as well as a hidden one.
bool shown(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return false;
    }
    return item != nullptr;
}

} // namespace

class TestInformationScreenWithSim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        sim::setSimLogEnabled(false);
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void showsTheSimulatedDeviceAndVerifies()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        // Both variables are in place before the configuration service and the API exist, so
        // neither can read the caller's own values first.
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        api.init();
        ServiceRegistry registry;
        // The registry gets the address of a local here, so the API must outlive it: declared
        // earlier, it is destroyed later. The package service below is handed over by unique_ptr
        // instead.
        registry.registerInstance<ServerApi>(&api);
        registry.registerOwned<PackageInfoService>(std::make_unique<PackageInfoPlusService>());
        auto connected = observe(api.waitForTessdConnection());
        QTRY_VERIFY_WITH_TIMEOUT(connected->finished, kTimeout);

        Navigator::instance()->setHome(somePage);
        Route *route = Navigator::instance()->push(somePage);
        QmlScene scene(QSize(1280, 800));
        QQuickItem *page = scene.load(QStringLiteral("DesktopInformationScreen { anchors.fill: parent }"));
        QVERIFY2(page, qPrintable(scene.errors()));
        page->setProperty("route", QVariant::fromValue(route));
        auto *state = page->findChild<DesktopInformationScreenState *>();
        QVERIFY(state);
        // A short interval, so that the link and enrolment changes made further down reach the
        // page well within each wait.
        state->setRefreshIntervalMs(200);
        // Gives the first item with that accessible name, or null when there is none; shown()
        // turns the null into a failed check instead of a crash.
        const auto named = [&scene](const QString &name) {
            const QList<QQuickItem *> found = scene.findByAccessibleName(name);
            return found.isEmpty() ? nullptr : found.first();
        };

        // Among these checks this one alone waits. The rows below are tested once, so they have to
        // be filled in by the time the button shows.
        QTRY_VERIFY_WITH_TIMEOUT(shown(scene.find(QStringLiteral("verifyButton"))), kTimeout);
        QVERIFY(shown(named(QStringLiteral("Name: WS-0423 (Robin Quill)"))));
        QVERIFY(shown(named(QStringLiteral("Client Version: 16.18.52 (Rev. 7)"))));
        QVERIFY(shown(named(QStringLiteral("Tickle Interval: 120 s"))));
        QVERIFY(shown(named(QStringLiteral("File Check Interval: 1440 min"))));
        QVERIFY(shown(named(QStringLiteral("Bluefjord Systems GmbH (BFS)"))));
        QVERIFY(shown(named(QStringLiteral("+49 30 5550 1234"))));
        QVERIFY(shown(named(QStringLiteral("1. booster-berlin.bluefjord.example:20018"))));

        // Verify reaches the daemon.
        QSignalSpy verified(sim.simulator->daemon(), &sim::SimDaemon::verifyReceived);
        // The spy is set up before the click, so the request cannot slip past it. The click is
        // raised by name on the QML item, without a mouse event.
        QVERIFY(QMetaObject::invokeMethod(scene.find(QStringLiteral("verifyButton")), "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(verified.size(), 1, kTimeout);
        QTRY_COMPARE(scene.find(QStringLiteral("verifyButton"))->property("text").toString(),
                     QStringLiteral("Verify Request Accepted"));

        // The daemon loses its server: banner and "Not connected" rows, from the kept record.
        QVERIFY(sim.simulator->control({QStringLiteral("link-down")}).ok);
        QTRY_VERIFY_WITH_TIMEOUT(shown(named(QStringLiteral("Status: Not connected"))), kTimeout);
        QVERIFY(shown(named(QStringLiteral("Server Connection: Not connected"))));
        QVERIFY(shown(scene.find(QStringLiteral("noConnectionMessage"))));
        QVERIFY(sim.simulator->control({QStringLiteral("link-up")}).ok);
        // The banner has to be gone before the next step, or the one left from the lost link would
        // satisfy the check for the missing enrolment.
        QTRY_VERIFY_WITH_TIMEOUT(!shown(scene.find(QStringLiteral("noConnectionMessage"))), kTimeout);

        // Not enrolled: the banner shows though both links are up.
        QVERIFY(sim.simulator->control({QStringLiteral("unenrol")}).ok);
        QTRY_VERIFY_WITH_TIMEOUT(shown(scene.find(QStringLiteral("noConnectionMessage"))), kTimeout);
        QVERIFY(sim.simulator->control({QStringLiteral("enrol")}).ok);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(scene.find(QStringLiteral("noConnectionMessage"))), kTimeout);

        Navigator::instance()->clear();
        SnackBarQueue::instance()->clear();
        // Waits for the disconnect while the API and the simulator still exist; both are destroyed
        // when the test returns.
        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }

    // A daemon that answers more slowly than the screen refreshes: the ticks meanwhile wait
    // for the running request, whose answer is shown (the interval and the delay are scaled
    // down from 2 s and 2.5 s).
    void aDaemonSlowerThanTheTicksIsShown()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        api.init();
        auto connected = observe(api.waitForTessdConnection());
        QTRY_VERIFY_WITH_TIMEOUT(connected->finished, kTimeout);
        sim.simulator->daemon()->setResponseDelay(500);
        QSignalSpy received(sim.simulator->daemon(), &sim::SimDaemon::messageReceived);

        Navigator navigator(nullptr);
        navigator.setHome(somePage);
        Route *route = navigator.push(somePage);
        DesktopInformationScreenState state(&api, nullptr, &navigator, std::chrono::milliseconds(400));
        state.setRoute(route);
        state.start();
        QTRY_VERIFY_WITH_TIMEOUT(state.desktopInformation(), kTimeout);
        QCOMPARE(state.desktopInformation()->clientName, QStringLiteral("WS-0423 (Robin Quill)"));
        QVERIFY(!state.hasError());
        // One request per answer, not one per tick.
        const auto statusRequests = std::count_if(received.cbegin(), received.cend(), [](const QList<QVariant> &args) {
            return args.value(0).toString() == u"clientStatusReq";
        });
        QCOMPARE(statusRequests, 1);

        state.dispose();
        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }

    // The company request fails while the screen opens: the failure view, and no Verify
    // button. Then the server answers 423 to the next try: back to the home screen.
    void serverFailuresWhileTheCompanyIsMissing()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        api.init();
        ServiceRegistry registry;
        registry.registerInstance<ServerApi>(&api);
        auto connected = observe(api.waitForTessdConnection());
        QTRY_VERIFY_WITH_TIMEOUT(connected->finished, kTimeout);
        // Set once the daemon connection stands and before the page is loaded, so the page's first
        // company request already meets the 500.
        QVERIFY(sim.simulator->control({QStringLiteral("http"), QStringLiteral("500")}).ok);

        Navigator::instance()->setHome(somePage);
        Route *route = Navigator::instance()->push(somePage);
        QmlScene scene(QSize(1280, 800));
        QQuickItem *page = scene.load(QStringLiteral("DesktopInformationScreen { anchors.fill: parent }"));
        QVERIFY2(page, qPrintable(scene.errors()));
        page->setProperty("route", QVariant::fromValue(route));
        auto *state = page->findChild<DesktopInformationScreenState *>();
        QVERIFY(state);
        // No device loads in this test: only the company request matters.
        state->setRefreshIntervalMs(3'600'000);

        QTRY_VERIFY_WITH_TIMEOUT(shown(scene.find(QStringLiteral("failedToLoadData"))), kTimeout);
        // The button must not exist at all, not merely be hidden: find has to give null.
        QVERIFY(!scene.find(QStringLiteral("verifyButton")));
        QCOMPARE(Navigator::instance()->depth(), 2);

        // A catalog update (here: the enrolment changes) tries the company again.
        QVERIFY(sim.simulator->control({QStringLiteral("http"), QStringLiteral("423")}).ok);
        // The 423 must be in force before this change, because the change sets off the retry. The
        // other way round, the retry could still get the 500 and the depth would stay at 2.
        QVERIFY(sim.simulator->control({QStringLiteral("unenrol")}).ok);
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->depth(), 1, kTimeout);
        QVERIFY(api.deviceLockedState().locked());
        // The scene still holds the page after the navigator has gone back, so the state can still
        // be asked: its refresh timer must have stopped.
        QVERIFY(!state->isTimerActive());

        Navigator::instance()->clear();
        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }
};

QTEST_MAIN(TestInformationScreenWithSim)
#include "tst_information_screen_with_sim.moc"
