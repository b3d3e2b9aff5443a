// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"
#include "home_state_fixture.h"
#include "window/desktop_window_manager.h"

#include <QWindow>

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

const QString lockedName = QString::fromLatin1(lockedDeviceModalRoute);
const QString missingName = QString::fromLatin1(missingDeviceModalRoute);

} // namespace

// The home screen controller around its catalog: the locked and missing notice, the UI
// settings reaching the frame, and the pages it opens and returns from.
class TestHomeScreenNoticeAndFrame : public QObject, public HomeStateFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and each data row, so call
    // counts and routes start afresh every time.
    void init() { setUpFixture(); }
    void cleanup() { tearDownFixture(); }

    void lockedAndMissingDeviceNotice()
    {
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // A page above the home screen: the locked device closes it and opens the notice.
        navigator->push(QVariant::fromValue(QUrl(QStringLiteral("qrc:/details.qml"))));
        // The error has to be in place before the update is sent, since the update starts the
        // fetch that reports it.
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator->currentRouteName(), lockedName);
        // Two routes means home plus notice: the details page is gone, not covered.
        QCOMPARE(navigator->depth(), 2);
        QVERIFY(!navigator->currentRoute()->isDismissible());
        QVERIFY(home.bodyHidden());
        Route *locked = navigator->currentRoute();

        // Still locked, and now reported missing as well: the locked notice stays as it is.
        api->setControllerState(stateWithTracking(TrackingState::missing));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        api->sendUpdate(ServerUpdate::appList);
        // Nothing visible changes here, so the test waits for the third fetch (start plus two
        // updates). Checking the route alone would pass before the new error had arrived.
        QVERIFY(waitForFetches(3));
        // Comparing pointers also catches a notice that was closed and opened again under the same
        // name.
        QCOMPARE(navigator->currentRoute(), locked);
        QCOMPARE(navigator->depth(), 2);

        // A successful fetch closes it.
        api->setFilesetsError(nullptr);
        // The state must lose its missing tracking as well, or only half of the cause would be
        // cleared.
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator->depth(), 1);
        QVERIFY(!home.bodyHidden());
    }

    // Unlike the locked notice, which stays the same route, a repeated call here replaces the
    // missing notice with a new one. The depth stays at 2, so notices do not pile up.
    void missingNoticeIsOpenedAgainOnEachCall()
    {
        api->setControllerState(stateWithTracking(TrackingState::missing));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        DesktopHomeScreenState &home = startScreen();
        QTRY_COMPARE(navigator->currentRouteName(), missingName);
        // A QPointer, because the replaced route may be deleted during the test; it then reads as
        // null instead of dangling.
        const QPointer<Route> first = navigator->currentRoute();
        QCOMPARE(first->properties().value(QStringLiteral("isMissing")).toBool(), true);
        // The missing notice leaves the home screen drawn behind it.
        QVERIFY(!home.bodyHidden());

        home.showLockedModal();
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRouteName(), missingName);
        QVERIFY(navigator->currentRoute() != first.data());
        // Accepts both outcomes for the old route: already deleted, or still allocated but no
        // longer active.
        QVERIFY(!first || !first->isActive());

        home.hideLockedModal();
        QCOMPARE(navigator->depth(), 1);
    }

    void returningFromPageRefetchesButDialogsDoNot()
    {
        startScreen();
        QVERIFY(waitForFetches(1));
        Route *dialog = navigator->showDialog(QVariant::fromValue(QUrl(QStringLiteral("qrc:/dialog.qml"))));
        navigator->removeRoute(dialog);
        // Gives a refetch queued by closing the dialog the chance to run; without this the count
        // could still be 1 merely because nothing had been processed.
        QCoreApplication::processEvents();
        QCOMPARE(api->filesetsListCalls, 1);
        navigator->push(QVariant::fromValue(QUrl(QStringLiteral("qrc:/details.qml"))));
        navigator->pop();
        QVERIFY(waitForFetches(2));
        QCOMPARE(api->filesetsListCalls, 2);
    }

    void detailsAndInformationPagesArePushed()
    {
        api->setFilesets({makeFileset(7, QStringLiteral("Editor"))});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // The argument is a row in the catalog, while the page receives the fileset's own id: row
        // 0 leads to 7.
        home.pushDetailPageForRow(0);
        QCOMPARE(navigator->depth(), 2);
        QVERIFY(navigator->currentRoute()->isPage());
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("filesetRevisionId")).toLongLong(), 7);
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("fileset")).value<FilesetModel>().title,
                 QStringLiteral("Editor"));
        navigator->pop();
        home.pushDesktopInformationScreen();
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRoute()->source(), DesktopHomeScreenState::informationPageUrl());
        QVERIFY(navigator->currentRoute()->properties().isEmpty());
    }

    void uiSettingsReachTrayAndWindowTitle()
    {
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        api->setUiSettings(settings);
        QWindow window;
        DesktopWindowManager windowManager(&window);
        // Built by hand so that the window manager is attached before initState() and
        // onFirstFrame() is not called, which the last check relies on.
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setTray(tray.get());
        state->setWindowManager(&windowManager);
        state->initState();
        QTRY_COMPARE(window.title(), QStringLiteral("Acme Apps"));
        QVERIFY(tray->uiSettings());
        QCOMPARE(tray->uiSettings()->kioskAppName, QStringLiteral("Acme Apps"));
        // Nothing is fetched before the first frame.
        QCOMPARE(api->filesetsListCalls, 0);
    }
};

QTEST_MAIN(TestHomeScreenNoticeAndFrame)
#include "tst_home_screen_notice_and_frame.moc"
