// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/desktop_information_screen_state.h"

#include "l10n/translate.h"
#include "screens/desktop_information/information_screen_fixture.h"

#include <QtTest>

using namespace kiosk;
using namespace kiosk::test::information;
using test::FakeServerApi;

class TestDesktopInformationScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void startFetchesTheCompanyAndWaitsForTheFirstTick()
    {
        Screen screen;
        screen.api.generalInformation.hold();
        DesktopInformationScreenState &state = screen.start();
        // Compared without waiting: start() itself sends the company request, before the event
        // loop has run.
        QCOMPARE(screen.api.generalInformation.callCount(), 1);
        QVERIFY(screen.api.hasUpdateListeners());
        QVERIFY(state.isTimerActive());
        // The first device load waits for the first tick.
        QCOMPARE(screen.api.desktopInformation.callCount(), 0);
        // This token belongs to device loads, so there is none before the first tick. The company
        // request from start() runs on a token of its own.
        QVERIFY(!state.cancelToken());
        QVERIFY(state.isLoading());
        QVERIFY(!state.hasError());
        QVERIFY(state.deviceRows().isEmpty());
        QVERIFY(state.serverRows().isEmpty());
    }

    void theTimerIsTwoSecondsUnlessGivenAnother()
    {
        // Neither controller here is started, so no timer runs; only the configured interval is
        // read.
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
        // The timer keeps running during the checks, so the count may pass three at any moment and
        // an exact comparison would be unstable.
        QTRY_VERIFY(screen.api.desktopInformation.callCount() >= 3);
        QTRY_VERIFY(!state.isLoading());
        // Each load had a token of its own; all but the last are cancelled.
        const QList<CancelTokenPtr> tokens = screen.api.desktopInformation.tokens();
        QVERIFY(tokens.at(0) != tokens.at(1));
        // With at least three loads made, the first two have both been replaced. Their tokens are
        // cancelled even though the fake answers each request, so a load's token does not outlive
        // the next tick.
        QVERIFY(tokens.at(0)->isCancelled());
        QVERIFY(tokens.at(1)->isCancelled());
        // The package info is read again along with the ticks, not once at start.
        QVERIFY(screen.packageInfo.reads >= 3);
    }

    // A daemon that answers in more than one interval: the ticks meanwhile leave the load
    // running, its answer is shown, and the next tick loads again.
    void aTickWhileALoadRunsSkips()
    {
        Screen screen;
        screen.api.generalInformation.answerWith(company());
        screen.api.desktopInformation.hold();
        DesktopInformationScreenState &state = screen.start();

        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 1);
        const CancelTokenPtr first = state.cancelToken();
        QVERIFY(first && !first->isCancelled());
        QVERIFY(state.isRefreshing());
        state.onRefreshTick();
        state.onRefreshTick();
        settle();
        QCOMPARE(screen.api.desktopInformation.callCount(), 1);
        QCOMPARE(state.cancelToken(), first);
        QVERIFY(!first->isCancelled());

        QVERIFY(screen.api.desktopInformation.completeNext(device(QStringLiteral("slow"))));
        QTRY_VERIFY(state.desktopInformation());
        QCOMPARE(rowValue(state.deviceRows(), QStringLiteral("device_name")), QStringLiteral("Name: slow"));
        QVERIFY(!state.isLoading());
        QVERIFY(!state.isRefreshing());

        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 2);
        QVERIFY(state.cancelToken() != first);
        // A load that fails frees the next tick too.
        QVERIFY(screen.api.desktopInformation.failNext(ServerApiTimeoutException()));
        QTRY_VERIFY(state.hasError());
        QVERIFY(!state.isRefreshing());
        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 3);
    }

    // The rows fit one rule: the screen is loading while there is no device information, or while
    // it is connected and has no company. For example, connected with a device but no company is
    // loading, but the same case without a connection is not, because the screen does not wait for
    // a company then.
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
        // The column sets only the connected half of the controller state; the fixture keeps the
        // device enrolled and the socket up.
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
        // A held request stays unanswered, so an expected false passes at once, while an expected
        // true waits for the queued answer. The loading rule is read only after both have settled.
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
        // The same failure must also be visible through the property that QML reads.
        QVERIFY(state.property("failed").toBool());

        // The next tick's device load clears it; the company is still missing, so the
        // spinner shows.
        state.onRefreshTick();
        // A good device load clears the failure although it was the company load that failed, so
        // the error flag is shared by both loads.
        QTRY_VERIFY(!state.hasError());
        QVERIFY(state.isLoading());

        // The next catalog update tries the company again.
        screen.api.generalInformation.answerWith(company());
        screen.api.sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(state.companyInformation());
        // One call came from start() and one from the update. The tick in between did not ask for
        // the company again.
        QCOMPARE(screen.api.generalInformation.callCount(), 2);
        QVERIFY(!state.isLoading());
        QCOMPARE(state.companyNameLineText(), QStringLiteral("Bluefjord Systems GmbH (BFS)"));

        // Once it has arrived, updates no longer ask for it.
        screen.api.sendUpdate(ServerUpdate::appList);
        screen.api.sendUpdate(ServerUpdate::userNotifications);
        // Both updates have to be handled before the unchanged count proves that neither sent a
        // request.
        settle();
        QCOMPARE(screen.api.generalInformation.callCount(), 2);
    }

    // Six kinds of failure run against each of the two loads, twelve rows in all, and the outcome
    // does not depend on which load failed. A timeout or a plain API error shows the failure, a
    // locked or missing device leads back to the home screen, and a cancelled call or an error of
    // another type leaves no mark.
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
        // Makes one load fail and the other succeed, so that the outcome can come only from the
        // failure under test. The parameter is generic because each error has its own type, and
        // the controller tells the cases apart by that type.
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
        // Several rows expect nothing to happen, which can't be awaited, so all rows let the queue
        // run out first.
        settle();
        QCOMPARE(state.hasError(), failed);
        // The fixture starts with the home page and the information page, depth 2; depth 1 means
        // that the controller has gone back to the home page.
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
        // The device load has failed and closed the page, while the company request from start()
        // is still held.
        QTRY_COMPARE(screen.navigator.depth(), 1);
        // The home screen opens the missing-device notice; then the company request fails too.
        Route *notice = screen.navigator.showDialog(somePage, {}, QString::fromLatin1(missingDeviceModalRoute), false);
        // Fails the held company request with an error that would normally lead home. The
        // controller has already left, so it must not touch the stack a second time.
        screen.api.generalInformation.failNext(ServerApiDeviceMissingException());
        settle();
        // Had the second failure gone home as well, the notice would no longer be the current
        // route.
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
        // Two separate tokens are in play, one for the device load of the tick and one for the
        // company request of start(). Both are copied before closing so that they can be checked
        // afterwards.
        const CancelTokenPtr tick = state.cancelToken();
        const CancelTokenPtr startup = screen.api.generalInformation.tokens().at(0);
        // The tick did not cancel the startup request: a tick ends only work that runs on the
        // previous tick's token.
        QVERIFY(startup && !startup->isCancelled());

        // Back: the page's route leaves the stack; the view may still exist a moment.
        QVERIFY(screen.navigator.pop());
        // No event loop turn lies between pop() and these checks, so the controller has to stop as
        // soon as its route leaves the stack.
        QVERIFY(!state.isTimerActive());
        QVERIFY(!screen.api.hasUpdateListeners());
        QVERIFY(tick->isCancelled());
        QVERIFY(startup->isCancelled());

        QSignalSpy changed(&state, &DesktopInformationScreenState::viewChanged);
        // Both requests are answered after closing. Neither result may be stored, and the view
        // must not be told of a change.
        screen.api.desktopInformation.completeNext(device());
        screen.api.generalInformation.completeNext(company());
        settle();
        QVERIFY(!state.desktopInformation());
        QVERIFY(!state.companyInformation());
        QCOMPARE(changed.count(), 0);
        // A tick after closing must not start another load, so the count stays at 1.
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
        // The token has to be fetched while the controller exists; the copy stays valid after the
        // reset below.
        const CancelTokenPtr tick = screen.state->cancelToken();
        // The route is still on the navigator's stack here, so destruction alone, without a pop,
        // has to cancel the waits and remove the listener.
        screen.state.reset();
        QVERIFY(tick->isCancelled());
        QVERIFY(screen.api.generalInformation.tokens().at(0)->isCancelled());
        QVERIFY(!screen.api.hasUpdateListeners());
        // Late answers reach nobody.
        screen.api.desktopInformation.completeNext(device());
        screen.api.generalInformation.completeNext(company());
        // Nothing is compared here: the queued answers must simply run through without reaching
        // the destroyed controller.
        settle();
    }

    void aSlowCompanyRequestOutlastsTheTicks()
    {
        Screen screen;
        screen.api.generalInformation.failWith(ServerApiException());
        screen.api.desktopInformation.answerWith(device());
        DesktopInformationScreenState &state = screen.start();
        state.onRefreshTick();
        QTRY_VERIFY(state.desktopInformation());
        // An update while the company is missing asks again; the ticks do not end it.
        screen.api.generalInformation.hold();
        screen.api.sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(screen.api.generalInformation.callCount(), 2);
        state.onRefreshTick();
        QTRY_COMPARE(screen.api.desktopInformation.callCount(), 2);
        state.onRefreshTick();
        QVERIFY(!screen.api.generalInformation.tokens().at(1)->isCancelled());
        screen.api.generalInformation.completeNext(company());
        QTRY_VERIFY(state.companyInformation());
        QVERIFY(!state.isLoading());
    }

};

// No view is created, so the tests run on a plain core application without a display.
QTEST_GUILESS_MAIN(TestDesktopInformationScreenState)
#include "tst_desktop_information_screen_state.moc"
