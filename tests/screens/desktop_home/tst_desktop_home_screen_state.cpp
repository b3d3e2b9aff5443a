// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"
#include "home_state_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

// The home screen controller's catalog: fetches (overlapping, failing, cancelled, late),
// the sort, the filters and what the list model tells its views.
class TestDesktopHomeScreenState : public QObject, public HomeStateFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { setUpFixture(); }
    void cleanup() { tearDownFixture(); }

    void firstFrameFetchesSortedCatalog()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Zeta")),
                          makeFileset(2, QStringLiteral("alpha"), FilesetType::update, FilesetStatus::notInstalled),
                          makeFileset(3, QStringLiteral("Beta"), FilesetType::update, FilesetStatus::installed)});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QCOMPARE(api->categoriesCalls, 1);
        QCOMPARE(titlesOf(home.filesets()), (QStringList{"alpha", "Beta", "Zeta"}));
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

    // Every fetch after a state gets the daemon API's one list for it: only the first one
    // rebuilds the catalog (a second rebuild of 50,000 filesets costs a frame's time many
    // times over); a new list is put in place again.
    void theSameListIsNotAppliedTwice()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Zeta")), makeFileset(2, QStringLiteral("alpha"))});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QTRY_VERIFY(api->hasUpdateListeners());
        QSignalSpy catalogs(&home, &HomeScreenUtils::catalogChanged);
        QSignalSpy layouts(home.filesetsModel(), &QAbstractItemModel::layoutChanged);
        api->sendUpdate(ServerUpdate::appList);
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(3));
        QCOMPARE(catalogs.count(), 0);
        QCOMPARE(shownTitles(home), (QStringList{"alpha", "Zeta"}));
        api->setFilesets({makeFileset(3, QStringLiteral("New"))});
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(shownTitles(home), QStringList{"New"});
        QCOMPARE(catalogs.count(), 1);
        QCOMPARE(layouts.count(), 0);
    }

    void overlappingFetchesEndWithTheLastToComplete()
    {
        api->holdFilesetsLists(true);
        DesktopHomeScreenState &home = startScreen();
        QTRY_VERIFY(api->hasUpdateListeners());
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(api->heldFilesetsLists(), 2);
        QVERIFY(home.isLoading());

        // The second fetch completes first; the first, completing last, wins.
        QVERIFY(api->completeFilesetsList(1, {makeFileset(1, QStringLiteral("Second"))}));
        QTRY_COMPARE(shownTitles(home), QStringList{"Second"});
        QVERIFY(home.isLoading());
        QSignalSpy loading(&home, &HomeScreenUtils::isLoadingChanged);
        QVERIFY(api->completeFilesetsList(0, {makeFileset(2, QStringLiteral("First"))}));
        QTRY_COMPARE(shownTitles(home), QStringList{"First"});
        QVERIFY(!home.isLoading());
        QCOMPARE(loading.count(), 1);
    }

    void timeoutAfterShownCatalogThenRecovery()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 10)});
        api->setCategories({makeCategory(10, QStringLiteral("Tools"))});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QCOMPARE(home.categoriesModel()->count(), 2);

        api->setFilesetsError(std::make_exception_ptr(ServerApiTimeoutException()));
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(2));
        QVERIFY(home.hasApiError());
        // The last good catalog is kept; the sidebar shows only the made-up entry.
        QCOMPARE(titlesOf(home.filesets()), QStringList{"Editor"});
        QCOMPARE(home.categoriesModel()->count(), 1);
        QCOMPARE(navigator->depth(), 1);

        api->setFilesetsError(nullptr);
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(3));
        QVERIFY(!home.hasApiError());
        QCOMPARE(shownTitles(home), QStringList{"Editor"});
        QCOMPARE(home.categoriesModel()->count(), 2);
    }

    void cancelledFetchChangesNothing()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Editor"))});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        api->setFilesetsError(std::make_exception_ptr(ServerApiCancelledException()));
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(2));
        QVERIFY(!home.hasApiError());
        QCOMPARE(shownTitles(home), QStringList{"Editor"});
    }

    void filtersThatLeadNowhereAreReset()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Reader"), FilesetType::book, FilesetStatus::installed, 10),
                          makeFileset(2, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 20)});
        api->setCategories({makeCategory(10, QStringLiteral("Books")), makeCategory(20, QStringLiteral("Tools"))});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QCOMPARE(optionLabels(home), (QStringList{"All Types", "Apps", "Books"}));
        home.setTypeFilter(int(FilesetType::book));
        home.selectCategory(1); // Books (sorted before Tools)
        QCOMPARE(shownTitles(home), QStringList{"Reader"});
        QCOMPARE(home.categoriesModel()->index(1).data(CategoryTreeModel::SelectedRole).toBool(), true);

        // No book and nothing in "Books" any more: both filters are dropped.
        QSignalSpy filtersChanged(&home, &DesktopHomeScreenState::filtersChanged);
        api->setFilesets({makeFileset(2, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 20)});
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(2));
        QCOMPARE(home.typeFilter(), int(FilesetType::all));
        QVERIFY(!home.searchAndFilter().category.value());
        QCOMPARE(shownTitles(home), QStringList{"Editor"});
        QCOMPARE(optionLabels(home), (QStringList{"All Types", "Apps"}));
        QVERIFY(home.categoriesModel()->index(0).data(CategoryTreeModel::SelectedRole).toBool());
        // The resets and the new catalog make one rebuild.
        QCOMPARE(filtersChanged.count(), 1);
    }

    void typeOptionsOfProfilesAndApps()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Wi-Fi"), FilesetType::profile),
                          makeFileset(2, QStringLiteral("Editor"), FilesetType::app),
                          makeFileset(3, QStringLiteral("VPN"), FilesetType::profile)});
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QCOMPARE(optionLabels(home), (QStringList{"All Types", "Apps", "Profiles"}));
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
        QVERIFY(!home.searchAndFilter().category.value());
    }

    void statusChangeDoesNotRebuildTheList()
    {
        const QList<FilesetModel> catalog{makeFileset(1, QStringLiteral("A")), makeFileset(2, QStringLiteral("B")),
                                          makeFileset(3, QStringLiteral("C"))};
        api->setFilesets(catalog);
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        FilesetListModel *model = home.filesetsModel();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        // The daemon API updates the tracker and then tells the screens.
        catalog.at(1).statusModel->requestInstallation();
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(2));
        QCOMPARE(resets.count() + removed.count() + inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);
    }

    void finishedRequestsAreReportedOnceInListOrder()
    {
        const QList<FilesetModel> catalog{makeFileset(1, QStringLiteral("Zeta")), makeFileset(2, QStringLiteral("Alpha")),
                                          makeFileset(3, QStringLiteral("Mid"))};
        for (const FilesetModel &fileset : catalog) {
            if (fileset.title != QStringLiteral("Mid")) {
                fileset.statusModel->requestInstallation();
                fileset.statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
            }
        }
        QVERIFY(catalog.at(0).statusModel->reportStatus());
        api->setFilesets(catalog);
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        QStringList reported;
        state->setStatusReporter([&](const FilesetModel &fileset) {
            reported.append(fileset.title + (fileset.statusModel->reportStatus() ? "!" : ""));
            fileset.statusModel->clearReportStatus();
        });
        state->initState();
        state->onFirstFrame();
        QVERIFY(waitForFetches(1));
        // Every fileset of the sorted catalog, in order; only finished ones have news.
        QCOMPARE(reported, (QStringList{"Alpha!", "Mid", "Zeta!"}));
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(2));
        QCOMPARE(reported.mid(3), (QStringList{"Alpha", "Mid", "Zeta"}));
    }

    void lateResultAfterDisposeTouchesNothing()
    {
        api->holdFilesetsLists(true);
        DesktopHomeScreenState &home = startScreen();
        QTRY_COMPARE(api->heldFilesetsLists(), 1);
        home.dispose();
        QVERIFY(!api->hasUpdateListeners());
        QSignalSpy catalogChanged(&home, &HomeScreenUtils::catalogChanged);
        QSignalSpy loading(&home, &HomeScreenUtils::isLoadingChanged);
        QVERIFY(api->completeFilesetsList(0, {makeFileset(1, QStringLiteral("Late"))}));
        QCoreApplication::processEvents();
        QCOMPARE(catalogChanged.count(), 0);
        QCOMPARE(loading.count(), 0);
        QVERIFY(home.filesets().isEmpty());
        QCOMPARE(home.itemCount(), 0);
        QVERIFY(!home.vppCheckTimer().isActive());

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
