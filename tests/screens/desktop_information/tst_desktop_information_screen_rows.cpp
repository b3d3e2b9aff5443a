// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// What the information screen's controller gives its view: rows, texts, the banner rule and
// the links, over the fakes.

#include "screens/desktop_information/desktop_information_screen_state.h"

#include "l10n/translate.h"
#include "screens/desktop_information/information_screen_fixture.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "services/url_launcher_service.h"

#include <QtTest>

using namespace kiosk;
using namespace kiosk::test::information;
using test::FakeServerApi;

class TestDesktopInformationScreenRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts are English. Translate is one shared instance, so a test that changes the
    // language has to put English back.
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void versionAndRows()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(company());
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start();
        QCOMPARE(state.appVersionText().toString(), QStringLiteral("App Version: "));
        QCOMPARE(state.buildNumberText().toString(), QStringLiteral("Build Number: "));
        state.onRefreshTick();
        QTRY_VERIFY(!state.isLoading());
        QCOMPARE(state.appVersionText().toString(), QStringLiteral("App Version: 1.2.3"));
        QCOMPARE(state.buildNumberText().toString(), QStringLiteral("Build Number: 8537c83d"));
        QCOMPARE(state.rightsNotice().toString(), QStringLiteral("© Tessaro. All Rights Reserved."));
        QCOMPARE(state.deviceRows().size(), 7);
        QCOMPARE(rowValue(state.deviceRows(), QStringLiteral("file_check_interval")),
                 QStringLiteral("File Check Interval: 2 min"));
        QCOMPARE(rowValue(state.serverRows(), QStringLiteral("server_connection")),
                 QStringLiteral("Server Connection: Connected (no updates)"));
        QCOMPARE(state.boosterLineTexts(), QStringList{QStringLiteral("1. booster.example:20018")});
        QVERIFY(!state.companyIsEmpty());
        QCOMPARE(state.companyPhone(), QStringLiteral("+49 30 5550 1234"));

        // A tick that brings the same facts changes nothing in the view.
        QSignalSpy changed(&state, &DesktopInformationScreenState::viewChanged);
        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 2);
        settle();
        QCOMPARE(changed.count(), 0);

        // The link to the daemon goes down: the rows say so at the next update.
        screen.api.setSocketConnected(false);
        screen.api.sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(rowValue(state.serverRows(), QStringLiteral("status")), QStringLiteral("Status: Not connected"));
        QCOMPARE(rowValue(state.serverRows(), QStringLiteral("server_connection")),
                 QStringLiteral("Server Connection: Not connected"));

        // Another language: the labels follow.
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        QCOMPARE(rowValue(state.deviceRows(), QStringLiteral("device_name")), QStringLiteral("Name: WS-0423"));
        QCOMPARE(rowValue(state.deviceRows(), QStringLiteral("version")), QStringLiteral("Klientversion: "));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void emptyCompany()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(InformationScreenModel{});
        DesktopInformationScreenState &state = screen.start();
        // An answer with blank texts still counts as an answer: the company information is set,
        // and companyIsEmpty() judges its content.
        QTRY_VERIFY(state.companyInformation());
        QVERIFY(state.companyIsEmpty());
        // Nothing loaded counts as empty too.
        DesktopInformationScreenState nothing(&screen.api, nullptr, nullptr);
        // This controller is never started, so it has no company model at all.
        QVERIFY(nothing.companyIsEmpty());
    }

    // The last two rows fix the order of the checks: a missing enrolment gives notConnected
    // whether the socket is up or down. Only a controller that is connected and enrolled, with the
    // socket down, gives notConnectedToTESSD.
    void connectionBanner_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<ConnectionStatus>("status");
        QTest::newRow("both links up") << true << true << true << true << false << ConnectionStatus::connected;
        QTest::newRow("no state yet") << false << false << false << true << true << ConnectionStatus::notConnected;
        QTest::newRow("daemon offline") << true << false << true << true << true << ConnectionStatus::notConnected;
        QTest::newRow("daemon link down") << true << true << true << false << true << ConnectionStatus::notConnectedToTESSD;
        QTest::newRow("up but not enrolled") << true << true << false << true << true << ConnectionStatus::notConnected;
        QTest::newRow("link down and not enrolled") << true << true << false << false << true
                                                    << ConnectionStatus::notConnected;
    }
    void connectionBanner()
    {
        QFETCH(bool, hasState);
        QFETCH(bool, connected);
        QFETCH(bool, enrolled);
        QFETCH(bool, socket);
        QFETCH(bool, shown);
        QFETCH(ConnectionStatus, status);
        Screen screen;
        if (hasState)
            screen.api.setControllerState(FakeServerApi::stateWith(connected, enrolled));
        else
            screen.api.setControllerState(std::nullopt);
        screen.api.setSocketConnected(socket);
        // The company request stays open and no tick is made, so the banner must follow from the
        // controller state and the socket alone.
        screen.api.generalInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        QCOMPARE(state.showConnectionBanner(), shown);
        // The status is compared even in the row where the banner is hidden.
        QCOMPARE(state.bannerStatus(), status);
    }

    void linksOpenThroughTheSystem()
    {
        QList<QUrl> opened;
        ServiceRegistry registry;
        // The launcher gets a function that records each URL and reports success, so no real
        // program starts. The controller is not handed this service and has to reach it through
        // the registry.
        registry.registerOwned<OpenUrlService>(std::make_unique<UrlLauncherService>([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        }));
        FakeServerApi api;
        DesktopInformationScreenState state(&api, nullptr, nullptr);
        state.openPhone(QStringLiteral("+49 30 5550 1234"));
        state.openEmail(QStringLiteral("it-help@bluefjord.example"));
        state.openPrivacyPolicy();
        QTRY_COMPARE(opened.size(), 3);
        // The number keeps its spaces, and each one is encoded as %20.
        QCOMPARE(opened.at(0).toString(QUrl::FullyEncoded), QStringLiteral("tel:+49%2030%205550%201234"));
        QCOMPARE(opened.at(1).toString(), QStringLiteral("mailto:it-help@bluefjord.example"));
        QCOMPARE(opened.at(2).scheme(), QStringLiteral("https"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopInformationScreenRows)
#include "tst_desktop_information_screen_rows.moc"
