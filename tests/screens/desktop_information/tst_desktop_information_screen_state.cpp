#include "screens/desktop_information/desktop_information_screen_state.h"

#include "l10n/translate.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "services/url_launcher_service.h"
#include "support/fake_package_info_service.h"
#include "support/fake_server_api.h"
#include "ui/navigation/navigator.h"

#include <QtTest>

using namespace kiosk;
using namespace std::chrono_literals;
using test::FakePackageInfoService;
using test::FakeServerApi;

namespace {

const QVariant somePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/page.qml")));

DesktopInformationModel device(const QString &name = QStringLiteral("WS-0423"))
{
    DesktopInformationModel info;
    info.clientName = name;
    info.server = QStringLiteral("mdm.example:20017");
    info.currentStatus = QStringLiteral("Idle");
    info.connectedToServer = true;
    info.boosters = {QStringLiteral("booster.example:20018")};
    info.tickleInterval = 120;
    info.fileCheckInterval = 150;
    return info;
}

InformationScreenModel company()
{
    InformationScreenModel model;
    model.organizationName = QStringLiteral("Bluefjord Systems GmbH");
    model.organizationShortName = QStringLiteral("BFS");
    model.organizationAddress = QStringLiteral("Hafenstraße 12\n10557 Berlin");
    model.organizationEmail = QStringLiteral("it-help@bluefjord.example");
    model.organizationPhone = QStringLiteral("+49 30 5550 1234");
    return model;
}

// The screen over the fakes, with the information page pushed above a home page. Its timer
// is set far out, so the test makes the ticks itself (one test lets a short timer run).
struct Screen {
    FakeServerApi api;
    FakePackageInfoService packageInfo;
    Navigator navigator{nullptr};
    Route *page = nullptr;
    std::unique_ptr<DesktopInformationScreenState> state;

    explicit Screen(bool connected = true)
    {
        api.setControllerState(FakeServerApi::stateWith(connected, true));
        api.setSocketConnected(true);
        navigator.setHome(somePage);
        page = navigator.push(somePage);
    }

    DesktopInformationScreenState &start(std::chrono::milliseconds interval = 1h)
    {
        state = std::make_unique<DesktopInformationScreenState>(&api, &packageInfo, &navigator, interval);
        state->setRoute(page);
        state->start();
        return *state;
    }
};

QString rowValue(const QVariantList &rows, const QString &key)
{
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("key")).toString() == key)
            return map.value(QStringLiteral("label")).toString() + u": " + map.value(QStringLiteral("value")).toString();
    }
    return QStringLiteral("<no row>");
}

// Lets every queued completion run: each hop of a chain of waits takes one turn of the loop.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestDesktopInformationScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void startFetchesTheCompanyAndWaitsForTheFirstTick()
    {
        Screen screen;
        screen.api.generalInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        QCOMPARE(screen.api.generalInformation.callCount(), 1);
        QVERIFY(screen.api.hasUpdateListeners());
        QVERIFY(state.isTimerActive());
        // The first device load waits for the first tick.
        QCOMPARE(screen.api.desktopInformation.callCount(), 0);
        QVERIFY(!state.cancelToken());
        QVERIFY(state.isLoading());
        QVERIFY(!state.hasError());
        QVERIFY(state.deviceRows().isEmpty());
        QVERIFY(state.serverRows().isEmpty());
    }

    void theTimerIsTwoSecondsUnlessGivenAnother()
    {
        DesktopInformationScreenState forQml;
        QCOMPARE(forQml.refreshIntervalMs(), 2000);
        FakeServerApi api;
        DesktopInformationScreenState injected(&api, nullptr, nullptr, 25ms);
        QCOMPARE(injected.refreshIntervalMs(), 25);
    }

    void theTimerDrivesTheLoads()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(company());
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start(10ms);
        QTRY_VERIFY(screen.api.desktopInformation.callCount() >= 3);
        QTRY_VERIFY(!state.isLoading());
        // Each load had a token of its own; all but the last are cancelled.
        const QList<CancelTokenPtr> tokens = screen.api.desktopInformation.tokens();
        QVERIFY(tokens.at(0) != tokens.at(1));
        QVERIFY(tokens.at(0)->isCancelled());
        QVERIFY(tokens.at(1)->isCancelled());
        QVERIFY(screen.packageInfo.reads >= 3);
    }

    void eachTickCancelsTheLoadBefore()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(company());
        screen.api.desktopInformation.hold();
        DesktopInformationScreenState &state = screen.start();

        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 1);
        const CancelTokenPtr first = state.cancelToken();
        QVERIFY(first && !first->isCancelled());
        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 2);
        QVERIFY(first->isCancelled());
        QVERIFY(state.cancelToken() != first);

        // The first load's answer comes late: it is dropped without a trace.
        QVERIFY(screen.api.desktopInformation.completeNext(device(QStringLiteral("old"))));
        settle();
        QVERIFY(!state.desktopInformation());
        QVERIFY(!state.hasError());

        QVERIFY(screen.api.desktopInformation.completeNext(device(QStringLiteral("new"))));
        QTRY_VERIFY(state.desktopInformation());
        QCOMPARE(state.desktopInformation()->clientName, QStringLiteral("new"));
        QCOMPARE(rowValue(state.deviceRows(), QStringLiteral("device_name")), QStringLiteral("Name: new"));
    }

    void loadingRule_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("deviceLoaded");
        QTest::addColumn<bool>("companyLoaded");
        QTest::addColumn<bool>("loading");
        QTest::newRow("connected, company still running") << true << true << false << true;
        QTest::newRow("connected, both loaded") << true << true << true << false;
        QTest::newRow("not connected, no company") << false << true << false << false;
        QTest::newRow("no device information yet") << true << false << true << true;
        QTest::newRow("not connected, nothing yet") << false << false << false << true;
    }
    void loadingRule()
    {
        QFETCH(bool, connected);
        QFETCH(bool, deviceLoaded);
        QFETCH(bool, companyLoaded);
        QFETCH(bool, loading);
        Screen screen(connected);
        if (companyLoaded)
            screen.api.generalInformation.answerWith(company());
        else
            screen.api.generalInformation.hold();
        if (deviceLoaded)
            screen.api.desktopInformation.answerWith(device());
        else
            screen.api.desktopInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        state.onRefreshTick();
        QTRY_COMPARE(bool(state.desktopInformation()), deviceLoaded);
        QTRY_COMPARE(bool(state.companyInformation()), companyLoaded);
        QCOMPARE(state.isLoading(), loading);
        QVERIFY(!state.hasError());
    }

    void aFailedCompanyLoadShowsUntilTheNextDeviceLoad()
    {
        Screen screen;
        screen.api.generalInformation.failWith(ServerApiException(QStringLiteral("Internal Server Error")));
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start();
        QTRY_VERIFY(state.hasError());
        QCOMPARE(state.errorMessage(), std::optional(ApiErrorMessage::failedToFetchData));
        QVERIFY(state.property("failed").toBool());

        // The next tick's device load clears it; the company is still missing, so the
        // spinner shows.
        state.onRefreshTick();
        QTRY_VERIFY(!state.hasError());
        QVERIFY(state.isLoading());

        // The next catalog update tries the company again.
        screen.api.generalInformation.answerWith(company());
        screen.api.sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(state.companyInformation());
        QCOMPARE(screen.api.generalInformation.callCount(), 2);
        QVERIFY(!state.isLoading());
        QCOMPARE(state.companyNameLineText(), QStringLiteral("Bluefjord Systems GmbH (BFS)"));

        // Once it has arrived, updates no longer ask for it.
        screen.api.sendUpdate(ServerUpdate::appList);
        screen.api.sendUpdate(ServerUpdate::userNotifications);
        settle();
        QCOMPARE(screen.api.generalInformation.callCount(), 2);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("onDeviceLoad");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("redirected");
        for (bool device : {true, false}) {
            const char *where = device ? "device load: " : "company load: ";
            QTest::addRow("%scancelled", where) << "cancelled" << device << false << false;
            QTest::addRow("%stimeout", where) << "timeout" << device << true << false;
            QTest::addRow("%sother", where) << "other" << device << true << false;
            QTest::addRow("%slocked", where) << "locked" << device << false << true;
            QTest::addRow("%smissing", where) << "missing" << device << false << true;
            QTest::addRow("%snot of the daemon link", where) << "type error" << device << false << false;
        }
    }
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(bool, onDeviceLoad);
        QFETCH(bool, failed);
        QFETCH(bool, redirected);
        Screen screen;
        auto &failing = screen.api;
        auto fail = [&](auto error) {
            if (onDeviceLoad) {
                failing.desktopInformation.failWith(error);
                failing.generalInformation.answerWith(company());
            } else {
                failing.generalInformation.failWith(error);
                failing.desktopInformation.answerWith(device());
            }
        };
        if (failure == u"cancelled")
            fail(ServerApiCancelledException());
        else if (failure == u"timeout")
            fail(ServerApiTimeoutException());
        else if (failure == u"other")
            fail(ServerApiException(QStringLiteral("Server URL not known")));
        else if (failure == u"locked")
            fail(ServerApiDeviceLockedException());
        else if (failure == u"missing")
            fail(ServerApiDeviceMissingException());
        else
            fail(std::runtime_error("clientName: expected a text"));
        DesktopInformationScreenState &state = screen.start();
        // A device load fails at the first tick; the company load fails at start (a tick
        // would clear its failure with a good device load).
        if (onDeviceLoad)
            state.onRefreshTick();
        settle();
        QCOMPARE(state.hasError(), failed);
        QCOMPARE(screen.navigator.depth(), redirected ? 1 : 2);
        // Leaving for the home screen ends the screen's own work.
        QCOMPARE(state.isTimerActive(), !redirected);
        QCOMPARE(screen.api.hasUpdateListeners(), !redirected);
    }

    void aLateFailureDoesNotCloseWhatTheHomeScreenOpened()
    {
        Screen screen;
        screen.api.generalInformation.hold();
        screen.api.desktopInformation.failWith(ServerApiDeviceMissingException());
        DesktopInformationScreenState &state = screen.start();
        state.onRefreshTick();
        QTRY_COMPARE(screen.navigator.depth(), 1);
        // The home screen opens the missing-device notice; then the company request fails too.
        Route *notice = screen.navigator.showDialog(somePage, {}, QString::fromLatin1(missingDeviceModalRoute), false);
        screen.api.generalInformation.failNext(ServerApiDeviceMissingException());
        settle();
        QCOMPARE(screen.navigator.currentRoute(), notice);
    }

    void closingStopsEverythingAndDropsLateResults()
    {
        Screen screen;
        screen.api.generalInformation.hold();
        screen.api.desktopInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 1);
        const CancelTokenPtr tick = state.cancelToken();
        const CancelTokenPtr startup = screen.api.generalInformation.tokens().at(0);
        QVERIFY(startup && !startup->isCancelled());

        // Back: the page's route leaves the stack; the view may still exist a moment.
        QVERIFY(screen.navigator.pop());
        QVERIFY(!state.isTimerActive());
        QVERIFY(!screen.api.hasUpdateListeners());
        QVERIFY(tick->isCancelled());
        QVERIFY(startup->isCancelled());

        QSignalSpy changed(&state, &DesktopInformationScreenState::viewChanged);
        screen.api.desktopInformation.completeNext(device());
        screen.api.generalInformation.completeNext(company());
        settle();
        QVERIFY(!state.desktopInformation());
        QVERIFY(!state.companyInformation());
        QCOMPARE(changed.count(), 0);
        state.onRefreshTick();
        QCOMPARE(screen.api.desktopInformation.callCount(), 1);
    }

    void destroyingTheStateCancelsItsWaits()
    {
        Screen screen;
        screen.api.generalInformation.hold();
        screen.api.desktopInformation.hold();
        screen.start().onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 1);
        const CancelTokenPtr tick = screen.state->cancelToken();
        screen.state.reset();
        QVERIFY(tick->isCancelled());
        QVERIFY(screen.api.generalInformation.tokens().at(0)->isCancelled());
        QVERIFY(!screen.api.hasUpdateListeners());
        // Late answers reach nobody.
        screen.api.desktopInformation.completeNext(device());
        screen.api.generalInformation.completeNext(company());
        settle();
    }

    void aSlowCompanyRequestIsCancelledByTheNextTick()
    {
        Screen screen;
        screen.api.generalInformation.failWith(ServerApiException());
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start();
        state.onRefreshTick();
        QTRY_VERIFY(state.desktopInformation());
        // An update while the company is missing asks with the tick's token.
        screen.api.generalInformation.hold();
        screen.api.sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(screen.api.generalInformation.callCount(), 2);
        QCOMPARE(screen.api.generalInformation.tokens().at(1), state.cancelToken());
        state.onRefreshTick();
        QVERIFY(screen.api.generalInformation.tokens().at(1)->isCancelled());
        screen.api.generalInformation.completeNext(company());
        settle();
        QVERIFY(!state.companyInformation());
        QVERIFY(state.isLoading());
    }

    void versionAndRows()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(company());
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start();
        QCOMPARE(state.appVersionText(), QStringLiteral("App Version: "));
        QCOMPARE(state.buildNumberText(), QStringLiteral("Build Number: "));
        state.onRefreshTick();
        QTRY_VERIFY(!state.isLoading());
        QCOMPARE(state.appVersionText(), QStringLiteral("App Version: 1.2.3"));
        QCOMPARE(state.buildNumberText(), QStringLiteral("Build Number: 8537c83d"));
        QCOMPARE(state.rightsNotice(), QStringLiteral("© Tessaro. All Rights Reserved."));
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
        QTRY_VERIFY(state.companyInformation());
        QVERIFY(state.companyIsEmpty());
        // Nothing loaded counts as empty too.
        DesktopInformationScreenState nothing(&screen.api, nullptr, nullptr);
        QVERIFY(nothing.companyIsEmpty());
    }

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
        screen.api.generalInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        QCOMPARE(state.showConnectionBanner(), shown);
        QCOMPARE(state.bannerStatus(), status);
    }

    void linksOpenThroughTheSystem()
    {
        QList<QUrl> opened;
        ServiceRegistry registry;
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
        QCOMPARE(opened.at(0).toString(QUrl::FullyEncoded), QStringLiteral("tel:+49%2030%205550%201234"));
        QCOMPARE(opened.at(1).toString(), QStringLiteral("mailto:it-help@bluefjord.example"));
        QCOMPARE(opened.at(2).scheme(), QStringLiteral("https"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopInformationScreenState)
#include "tst_desktop_information_screen_state.moc"
