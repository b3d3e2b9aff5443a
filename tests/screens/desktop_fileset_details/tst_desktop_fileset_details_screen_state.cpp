// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "l10n/translate_language.h"
#include "screens/desktop_fileset_details/desktop_fileset_details_screen_state.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/service_registry.h"
#include "support/fake_open_url_service.h"
#include "support/fake_server_api.h"
#include "ui/navigation/navigator.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

FilesetDetailsModel makeDetails(qint64 id, const QString &title, FilesetStatus status = FilesetStatus::notInstalled)
{
    FilesetDetailsModel model;
    model.filesetRevisionId = id;
    model.title = title;
    model.statusModel = std::make_shared<FilesetRequest>();
    model.statusModel->updateStatus(status, std::nullopt);
    return model;
}

// What a failed load may lead to: failedView sets failed(), home takes the navigator back to its
// home route, and nothing ends the loading without either. The value shown is not used by the rows
// below.
enum class Outcome { shown, failedView, home, nothing };

} // namespace

// Test data columns carry their values in QVariant, which needs these types declared. The macro
// must stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestDesktopFilesetDetailsScreenState : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    // The screen state gets this and the API as raw pointers, so both must outlive it. They are
    // declared before it, and cleanup() resets it first.
    std::unique_ptr<Navigator> navigator;
    // Revision ids passed to the screen's callback, in order and with repeats, so the list also
    // counts the successful loads.
    QList<qint64> reported;
    std::unique_ptr<DesktopFilesetDetailsScreenState> state;

    // Home, then the details page above it.
    DesktopFilesetDetailsScreenState &openScreen(qint64 id)
    {
        navigator->setHome(QStringLiteral("home.qml"));
        navigator->push(QStringLiteral("details.qml"));
        state = std::make_unique<DesktopFilesetDetailsScreenState>(
            api.get(), navigator.get(), [this](const FilesetModelBase &fileset) { reported.append(fileset.filesetRevisionId); },
            nullptr);
        // The id is set before the state is started. No load begins here: a test has to call
        // onFirstFrame() itself, which lets it check or change things in between.
        state->setFilesetRevisionId(id);
        state->initState();
        return *state;
    }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    // QtTest runs this and cleanup() around every test function and every data row, so one row's
    // redirect or report cannot reach the next.
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        navigator = std::make_unique<Navigator>(nullptr);
        reported.clear();
    }
    void cleanup()
    {
        // The state goes first because it points into the navigator and the API.
        state.reset();
        navigator.reset();
        api.reset();
    }

    void loadsAfterTheFirstFrameOnly()
    {
        api->setFilesetDetails({makeDetails(7, QStringLiteral("Editor"), FilesetStatus::installed)});
        auto &screen = openScreen(7);
        QVERIFY(screen.isLoading());
        QCoreApplication::processEvents();
        QCOMPARE(api->filesetDetailsCalls, 0);

        screen.onFirstFrame();
        screen.onFirstFrame(); // a second frame is no second load
        QTRY_VERIFY(!screen.isLoading());
        QCOMPARE(api->filesetDetailsCalls, 1);
        QVERIFY(screen.content());
        QCOMPARE(screen.content()->title(), QStringLiteral("Editor"));
        QCOMPARE(screen.content()->statusText(), QStringLiteral("Installed"));
        QVERIFY(screen.fileset().canConvert<FilesetModel>());
        QCOMPARE(screen.fileset().value<FilesetModel>().filesetRevisionId, 7);
        QVERIFY(!screen.failed());
        QCOMPARE(reported, (QList<qint64>{7}));
    }

    void failures_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<Outcome>("outcome");

        // These three errors leave the page for home, while a timeout, a bad format or any other
        // daemon failure keeps it open with the failed view.
        QTest::newRow("not found") << std::make_exception_ptr(ServerApiNotFoundException()) << Outcome::home;
        QTest::newRow("device locked") << std::make_exception_ptr(ServerApiDeviceLockedException()) << Outcome::home;
        QTest::newRow("device missing") << std::make_exception_ptr(ServerApiDeviceMissingException()) << Outcome::home;
        QTest::newRow("timeout") << std::make_exception_ptr(ServerApiTimeoutException()) << Outcome::failedView;
        QTest::newRow("bad format") << std::make_exception_ptr(ServerApiBadFormatException()) << Outcome::failedView;
        QTest::newRow("other daemon failure") << std::make_exception_ptr(ServerApiException(QStringLiteral("x")))
                                              << Outcome::failedView;
        // Cancelling is no failure to show: loading ends, but the page stays and failed() remains
        // false.
        QTest::newRow("cancelled") << std::make_exception_ptr(ServerApiCancelledException()) << Outcome::nothing;
    }
    void failures()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(Outcome, outcome);

        api->setFilesetDetailsError(error);
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        QTRY_VERIFY(!screen.isLoading());
        QVERIFY(!screen.content());
        QVERIFY(reported.isEmpty());
        QCOMPARE(screen.failed(), outcome == Outcome::failedView);
        // Home alone is depth 1, and home with the details page is 2, so the depth tells a
        // redirect from a page that stayed.
        QCOMPARE(navigator->depth(), outcome == Outcome::home ? 1 : 2);
    }

    void redirectLeavesTheLockedNoticeInPlace()
    {
        api->setFilesetDetailsError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        auto &screen = openScreen(7);
        // The notice becomes the third route, above home and the details page. The same error
        // without it goes home, as the "device locked" row of failures() shows.
        navigator->showDialog(QStringLiteral("locked.qml"), {}, QString::fromLatin1(lockedDeviceModalRoute), false);
        screen.onFirstFrame();
        QTRY_VERIFY(!screen.isLoading());
        QCOMPARE(navigator->currentRouteName(), QString::fromLatin1(lockedDeviceModalRoute));
        // All three routes remain, so the redirect removed neither the notice nor the page under
        // it.
        QCOMPARE(navigator->depth(), 3);
    }

    // The device is reported missing while the details page is open: the home screen closes
    // the page and opens the missing-device notice. The details screen, whose page object
    // lives on a moment longer, handles the same update and must not close the notice.
    void missingDevice_theNoticeOpenedByTheHomeScreenStays()
    {
        api->setFilesetDetails({makeDetails(7, QStringLiteral("Editor"))});
        navigator->setHome(QStringLiteral("home.qml"));
        DesktopHomeScreenState home(api.get(), nullptr);
        home.setNavigator(navigator.get());
        home.setRoute(navigator->homeRoute());
        home.initState();
        home.onFirstFrame();
        QTRY_VERIFY(!home.isLoading());

        Route *page = navigator->push(QStringLiteral("details.qml"));
        DesktopFilesetDetailsScreenState details(api.get(), navigator.get(), [](const FilesetModelBase &) {}, nullptr);
        details.setRoute(page);
        details.setFilesetRevisionId(7);
        details.initState();
        details.onFirstFrame();
        QTRY_VERIFY(details.content());

        ControllerState missing = FakeServerApi::stateWith(true, true);
        missing.trackingState = TrackingState::missing;
        api->setControllerState(missing);
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        api->setFilesetDetailsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator->currentRouteName(), QString::fromLatin1(missingDeviceModalRoute));
        // Both screens' loads have ended; the notice is still there.
        QTRY_VERIFY(!home.isLoading());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(navigator->currentRouteName(), QString::fromLatin1(missingDeviceModalRoute));
        QCOMPARE(navigator->depth(), 2);
        home.dispose();
    }

    void reloadsOnEveryCatalogUpdateOnly()
    {
        api->setFilesetDetails({makeDetails(7, QStringLiteral("Editor"))});
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        QTRY_VERIFY(!screen.isLoading());
        FilesetDetailsContent *first = screen.content();

        // An update of another kind must not start a load. The event pass lets a wrongly queued
        // one show up in the count.
        api->sendUpdate(ServerUpdate::userNotifications);
        QCoreApplication::processEvents();
        QCOMPARE(api->filesetDetailsCalls, 1);

        api->setFilesetDetails({makeDetails(7, QStringLiteral("Editor 2"), FilesetStatus::installed)});
        // Created after the first load has finished, so it records only the changes made by the
        // reload.
        QSignalSpy changes(&screen, &DesktopFilesetDetailsScreenState::loadStateChanged);
        api->sendUpdate(ServerUpdate::appList);
        // The call count is awaited first. Loading is false from the previous load, so waiting on
        // that flag alone could pass before the reload has begun.
        QTRY_COMPARE(api->filesetDetailsCalls, 2);
        QTRY_VERIFY(!screen.isLoading());
        // Step one cleared the body before the new details came: a new body, collapsed.
        QVERIFY(changes.size() >= 2);
        QVERIFY(screen.content() != first);
        QCOMPARE(screen.content()->title(), QStringLiteral("Editor 2"));
        // Each successful load reports the fileset, even when the id is the same as before.
        QCOMPARE(reported, (QList<qint64>{7, 7}));
    }

    void failedLoadRetriesOnTheNextUpdate()
    {
        api->setFilesetDetailsError(std::make_exception_ptr(ServerApiTimeoutException()));
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        QTRY_VERIFY(screen.failed());
        // A null exception pointer removes the stored error, so the next request gets the details
        // instead.
        api->setFilesetDetailsError(nullptr);
        api->setFilesetDetails({makeDetails(7, QStringLiteral("Editor"))});
        // A failed load leaves the screen listening: the next catalog update is its retry, and
        // success clears the failed flag.
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(screen.content());
        QVERIFY(!screen.failed());
    }

    void clearingShowsTheIndicatorDuringEachReload()
    {
        api->holdFilesetDetails(true);
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        QTRY_COMPARE(api->heldFilesetDetails(), 1);
        QVERIFY(api->completeFilesetDetails(0, makeDetails(7, QStringLiteral("Editor"))));
        QTRY_VERIFY(screen.content());
        QVERIFY(!screen.isLoading());

        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(api->heldFilesetDetails(), 2);
        QVERIFY(screen.isLoading());
        QVERIFY(!screen.content());
        QVERIFY(!screen.fileset().isValid());
    }

    // Loads are not numbered or dropped when a newer one starts: whichever answer arrives last is
    // the one shown, even if its request was older.
    void overlappingLoadsTheLastToFinishWins()
    {
        api->holdFilesetDetails(true);
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(api->heldFilesetDetails(), 2);

        // Index 1 is the load started by the update, so the answers arrive in the opposite order
        // to the requests.
        QVERIFY(api->completeFilesetDetails(1, makeDetails(7, QStringLiteral("second"))));
        QTRY_VERIFY(screen.content());
        // The first load is still under way.
        QVERIFY(screen.isLoading());
        // The older request finishes last. Its title replaces "second", and only now, with no load
        // open, does loading become false.
        QVERIFY(api->completeFilesetDetails(0, makeDetails(7, QStringLiteral("first"))));
        QTRY_VERIFY(!screen.isLoading());
        QCOMPARE(screen.content()->title(), QStringLiteral("first"));
        QCOMPARE(reported.size(), 2);
    }

    void closingCancelsAndDropsLateResults()
    {
        api->holdFilesetDetails(true);
        auto &screen = openScreen(7);
        screen.onFirstFrame();
        QTRY_COMPARE(api->heldFilesetDetails(), 1);
        QVERIFY(api->hasUpdateListeners());

        // Set up before the screen is closed, so a change signalled by dispose() itself would be
        // counted as well.
        QSignalSpy changes(&screen, &DesktopFilesetDetailsScreenState::loadStateChanged);
        screen.dispose();
        QVERIFY(screen.cancelToken()->isCancelled());
        QVERIFY(!api->hasUpdateListeners());
        // The answer comes after all: no state change, no report, no redirect.
        api->completeFilesetDetails(0, makeDetails(7, QStringLiteral("late")));
        // With the listener gone this update starts nothing, which is why the call count below
        // stays at 1.
        api->sendUpdate(ServerUpdate::appList);
        // Two passes, so that work queued during the first one can also run before the checks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(changes.size(), 0);
        QVERIFY(!screen.content());
        QVERIFY(reported.isEmpty());
        QCOMPARE(api->filesetDetailsCalls, 1);
        QCOMPARE(navigator->depth(), 2);
    }

    void destroyedScreenIgnoresTheAnswer()
    {
        api->holdFilesetDetails(true);
        openScreen(7).onFirstFrame();
        QTRY_COMPARE(api->heldFilesetDetails(), 1);
        // The reference returned by openScreen() is dead from here on, so the checks below use
        // only the fixture's own members.
        state.reset();
        // This error would normally send the page home, so a depth that stays at 2 shows that the
        // answer was ignored.
        api->failFilesetDetails(0, std::make_exception_ptr(ServerApiNotFoundException()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(reported.isEmpty());
        QCOMPARE(navigator->depth(), 2);
    }

    void bannerRule_data()
    {
        QTest::addColumn<bool>("socket");
        QTest::addColumn<std::optional<bool>>("connected");
        QTest::addColumn<std::optional<bool>>("enrolled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("status");

        // The status 0 is only a filler: the test compares the status just for rows where the
        // banner is visible.
        QTest::newRow("all up") << true << std::optional(true) << std::optional(true) << false << 0;
        // A lost socket has its own status, and it applies even though the last controller state
        // says connected and enrolled.
        QTest::newRow("socket down") << false << std::optional(true) << std::optional(true) << true
                                     << int(ConnectionStatus::notConnectedToTESSD);
        QTest::newRow("not enrolled") << true << std::optional(true) << std::optional(false) << true
                                      << int(ConnectionStatus::notConnected);
        QTest::newRow("server link down") << true << std::optional(false) << std::optional(true) << true
                                          << int(ConnectionStatus::notConnected);
    }
    void bannerRule()
    {
        QFETCH(bool, socket);
        QFETCH(std::optional<bool>, connected);
        QFETCH(std::optional<bool>, enrolled);
        QFETCH(bool, visible);
        QFETCH(int, status);
        // Both links are set before the screen opens, and no frame is reported, so the banner must
        // be right without any load.
        api->setSocketConnected(socket);
        api->setControllerState(FakeServerApi::stateWith(connected, enrolled));
        auto &screen = openScreen(7);
        QCOMPARE(screen.bannerVisible(), visible);
        if (visible)
            QCOMPARE(screen.bannerStatus(), status);
    }

    void linksOpenOnlyWhenAllowed()
    {
        test::FakeOpenUrlService urls;
        ServiceRegistry registry;
        // The screen is handed no link service when it is made; it is found through this registry.
        // The registry is declared after the service, so it is destroyed before the object it
        // points to.
        registry.registerInstance<OpenUrlService>(&urls);
        auto &screen = openScreen(7);
        QVERIFY(!screen.openLink(QStringLiteral("mailto:a@example.com")));
        QVERIFY(!screen.openLink(QStringLiteral("javascript:alert(1)")));
        QVERIFY(!screen.openLink(QStringLiteral("file:///etc/passwd")));
        QVERIFY(screen.openLink(QStringLiteral("https://example.com/help")));
        // The whole list is compared, so it also proves that none of the three refused addresses
        // reached the service.
        QTRY_COMPARE(urls.opened, QStringList{QStringLiteral("https://example.com/help")});
    }
};

QTEST_MAIN(TestDesktopFilesetDetailsScreenState)
#include "tst_desktop_fileset_details_screen_state.moc"
