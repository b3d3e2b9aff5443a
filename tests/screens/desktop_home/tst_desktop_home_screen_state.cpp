// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"
#include "home_state_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

// The home screen controller around its catalog: when it fetches (the first frame, the
// daemon's updates), the loading state before the first state, the filters the view sets,
// and nothing used after dispose.
class TestDesktopHomeScreenState : public QObject, public HomeStateFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test looks for init and cleanup among the slots of this class, so these two pass the work
    // on to the fixture, which is thereby renewed for each test.
    void init() { setUpFixture(); }
    void cleanup() { tearDownFixture(); }

    void firstFrameFetchesSortedCatalog()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Zeta")),
                          makeFileset(2, QStringLiteral("alpha"), FilesetType::update, FilesetStatus::notInstalled),
                          makeFileset(3, QStringLiteral("Beta"), FilesetType::update, FilesetStatus::installed)});
        tray->setVisible(false);
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // The tray icon follows each fetch (see HomeFrame for the rule).
        QTRY_VERIFY(tray->isVisible());
        QCOMPARE(api->categoriesCalls, 1);
        QCOMPARE(titlesOf(home.catalog().filesets()), (QStringList{"alpha", "Beta", "Zeta"}));
        QCOMPARE(shownTitles(home), (QStringList{"alpha", "Beta", "Zeta"}));
        QCOMPARE(home.itemCount(), 3);
        QVERIFY(!home.hasApiError());
        // The daemon's updates are followed from now on.
        QVERIFY(api->hasUpdateListeners());
        api->setFilesets({makeFileset(4, QStringLiteral("Only"))});
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(shownTitles(home), QStringList{"Only"});
    }

    // Before the first state the link is still being made: the screen shows its loading
    // state, not a failure, until the state comes or the link really fails.
    void loadingUntilTheFirstStateOrAFailure()
    {
        api->setControllerState(std::nullopt);
        api->setSocketConnected(false);
        api->setLinkHasFailed(false);
        api->holdFilesetsLists(true); // as the real link waits for the first state
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setRoute(navigator->homeRoute());
        state->setTray(tray.get());
        state->initState();
        // The first frame is drawn before any fetch has started.
        QVERIFY(state->isLoading());
        QVERIFY(!state->bannerVisible());
        state->onFirstFrame();
        QTRY_VERIFY(api->hasUpdateListeners());
        QVERIFY(state->isLoading());
        QVERIFY(!state->bannerVisible());

        // The connect fails: now the failure is shown, while the screen still waits.
        api->setLinkHasFailed(true);
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(state->bannerVisible());
        QCOMPARE(state->bannerStatus(), int(ConnectionStatus::notConnected));
        QVERIFY(state->isLoading());

        // The first state: the catalog and no banner.
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        const QList<FilesetModel> list{makeFileset(1, QStringLiteral("Editor"))};
        for (int i = 0; i < api->heldFilesetsLists(); ++i)
            QVERIFY(api->completeFilesetsList(i, list));
        QTRY_VERIFY(!state->isLoading());
        QVERIFY(!state->bannerVisible());
        QCOMPARE(shownTitles(*state), QStringList{"Editor"});
    }

    // A link that failed before the screen started (no daemon: the first connect is refused
    // at once) is shown with the loading state.
    void failureBeforeTheScreenListensIsShown()
    {
        api->setControllerState(std::nullopt);
        api->setSocketConnected(false);
        api->setLinkHasFailed(true);
        api->holdFilesetsLists(true);
        DesktopHomeScreenState &home = startScreen();
        QTRY_VERIFY(api->hasUpdateListeners());
        QVERIFY(home.bannerVisible());
        QCOMPARE(home.bannerStatus(), int(ConnectionStatus::notConnected));
        QVERIFY(home.isLoading());
    }

    void typeOptionsOfProfilesAndApps()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Wi-Fi"), FilesetType::profile),
                          makeFileset(2, QStringLiteral("Editor"), FilesetType::app),
                          makeFileset(3, QStringLiteral("VPN"), FilesetType::profile)});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // Two profiles make one entry, and Apps comes first although a profile leads the catalog.
        QCOMPARE(optionLabels(home), (QStringList{"All Types", "Apps", "Profiles"}));
        // Row 0 is All Types, so row 1 describes the apps. An option is a map that carries an icon
        // and the type's number.
        const QVariantMap apps = home.typeFilterOptions().at(1).toMap();
        QCOMPARE(apps.value(QStringLiteral("icon")).toString(), QStringLiteral("assets/icons/application.svg"));
        QCOMPARE(apps.value(QStringLiteral("type")).toInt(), int(FilesetType::app));
    }

    void searchStatusTypeAndCategoryNarrowTheList()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Office Suite"), FilesetType::app, FilesetStatus::installed, 2),
                          makeFileset(2, QStringLiteral("Photo Editor"), FilesetType::app, FilesetStatus::notInstalled, 3),
                          makeFileset(3, QStringLiteral("Office Guide"), FilesetType::book, FilesetStatus::notInstalled, 3),
                          makeFileset(4, QStringLiteral("Hidden"), FilesetType::app, FilesetStatus::uninitialized, 3)});
        // Root 1 "Work" with child 2 "Office" and grandchild 3 "Docs".
        api->setCategories({makeCategory(1, QStringLiteral("Work")), makeCategory(2, QStringLiteral("Office"), 1),
                            makeCategory(3, QStringLiteral("Docs"), 2)});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QCOMPARE(shownTitles(home), (QStringList{"Office Guide", "Office Suite", "Photo Editor"}));

        home.setSearchTerm(QStringLiteral("office"));
        QVERIFY(home.hasSearchTerm());
        QCOMPARE(shownTitles(home), (QStringList{"Office Guide", "Office Suite"}));
        home.setStatusFilter(int(FilterStatus::notInstalled));
        QCOMPARE(shownTitles(home), QStringList{"Office Guide"});
        QCOMPARE(home.statusFilter(), int(FilterStatus::notInstalled));
        home.setStatusFilter(-1);
        home.setTypeFilter(int(FilesetType::app));
        QCOMPARE(shownTitles(home), QStringList{"Office Suite"});
        home.setTypeFilter(0);
        home.setSearchTerm(QString());
        QVERIFY(!home.hasSearchTerm());

        // The root selects its whole subtree; a leaf only its own.
        home.selectCategory(1);
        QCOMPARE(home.itemCount(), 3);
        QVERIFY(home.toggleCategory(1));
        QVERIFY(home.toggleCategory(2));
        QCOMPARE(home.categoriesModel()->count(), 4);
        home.selectCategory(3);
        QCOMPARE(shownTitles(home), (QStringList{"Office Guide", "Photo Editor"}));
        QVERIFY(!home.toggleCategory(3));
        home.selectCategory(0);
        QCOMPARE(home.itemCount(), 3);
        QVERIFY(!home.catalog().searchAndFilter().category.value());
    }

    void lateResultAfterDisposeTouchesNothing()
    {
        api->holdFilesetsLists(true);
        DesktopHomeScreenState &home = startScreen();
        QTRY_COMPARE(api->heldFilesetsLists(), 1);
        home.dispose();
        QVERIFY(!api->hasUpdateListeners());
        QSignalSpy catalogChanged(&home.catalog(), &HomeCatalog::catalogChanged);
        QSignalSpy loading(&home, &DesktopHomeScreenState::isLoadingChanged);
        QVERIFY(api->completeFilesetsList(0, {makeFileset(1, QStringLiteral("Late"))}));
        QCoreApplication::processEvents();
        QCOMPARE(catalogChanged.count(), 0);
        QCOMPARE(loading.count(), 0);
        QVERIFY(home.catalog().filesets().isEmpty());
        QCOMPARE(home.itemCount(), 0);
        QVERIFY(!home.notifications().vppCheckTimer().isActive());

        // The screen itself going away during a fetch is just as quiet.
        api->holdFilesetsLists(true);
        DesktopHomeScreenState &again = startScreen();
        QTRY_COMPARE(api->heldFilesetsLists(), 2);
        Q_UNUSED(again);
        state.reset();
        QVERIFY(api->completeFilesetsList(1, {makeFileset(1, QStringLiteral("Late"))}));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestDesktopHomeScreenState)
#include "tst_desktop_home_screen_state.moc"
