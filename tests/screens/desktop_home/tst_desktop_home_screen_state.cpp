#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "ui/navigation/navigator.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::makeCategory;
using test::makeFileset;
using test::titlesOf;

namespace {

const QString lockedName = QString::fromLatin1(lockedDeviceModalRoute);
const QString missingName = QString::fromLatin1(missingDeviceModalRoute);

QStringList shownTitles(DesktopHomeScreenState &state)
{
    return titlesOf(state.filesetsModel()->rows());
}

QStringList optionLabels(const DesktopHomeScreenState &state)
{
    QStringList labels;
    for (const QVariant &option : state.typeFilterOptions())
        labels.append(option.toMap().value(QStringLiteral("label")).toString());
    return labels;
}

ControllerState stateWithTracking(TrackingState tracking)
{
    ControllerState state = FakeServerApi::stateWith(true, true);
    state.trackingState = tracking;
    return state;
}

} // namespace

class TestDesktopHomeScreenState : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<Navigator> navigator;
    QList<test::FakeTrayIconBackend::Call> trayCalls;
    std::unique_ptr<DesktopSystemTray> tray;
    std::unique_ptr<DesktopHomeScreenState> state;

    // The screen as the frame makes it: home route, tray, started, first frame drawn.
    DesktopHomeScreenState &startScreen()
    {
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setRoute(navigator->homeRoute());
        state->setTray(tray.get());
        state->initState();
        state->onFirstFrame();
        return *state;
    }

    bool waitForFetches(int calls)
    {
        return QTest::qWaitFor([&] { return api->filesetsListCalls >= calls && !state->isLoading(); });
    }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        trayCalls.clear();
        tray = std::make_unique<DesktopSystemTray>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls), nullptr);
    }
    void cleanup()
    {
        state.reset();
        tray.reset();
        navigator.reset();
        api.reset();
    }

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

    void lockedAndMissingDeviceNotice()
    {
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // A page above the home screen: the locked device closes it and opens the notice.
        navigator->push(QVariant::fromValue(QUrl(QStringLiteral("qrc:/details.qml"))));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator->currentRouteName(), lockedName);
        QCOMPARE(navigator->depth(), 2);
        QVERIFY(!navigator->currentRoute()->isDismissible());
        QVERIFY(home.bodyHidden());
        Route *locked = navigator->currentRoute();

        // Still locked, and now reported missing as well: the locked notice stays as it is.
        api->setControllerState(stateWithTracking(TrackingState::missing));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        api->sendUpdate(ServerUpdate::appList);
        QVERIFY(waitForFetches(3));
        QCOMPARE(navigator->currentRoute(), locked);
        QCOMPARE(navigator->depth(), 2);

        // A successful fetch closes it.
        api->setFilesetsError(nullptr);
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator->depth(), 1);
        QVERIFY(!home.bodyHidden());
    }

    void missingNoticeIsOpenedAgainOnEachCall()
    {
        api->setControllerState(stateWithTracking(TrackingState::missing));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        DesktopHomeScreenState &home = startScreen();
        QTRY_COMPARE(navigator->currentRouteName(), missingName);
        const QPointer<Route> first = navigator->currentRoute();
        QCOMPARE(first->properties().value(QStringLiteral("isMissing")).toBool(), true);
        // The missing notice leaves the home screen drawn behind it.
        QVERIFY(!home.bodyHidden());

        home.showLockedModal();
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRouteName(), missingName);
        QVERIFY(navigator->currentRoute() != first.data());
        QVERIFY(!first || !first->isActive());

        home.hideLockedModal();
        QCOMPARE(navigator->depth(), 1);
    }

    void trayIconVisibility_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<int>("filesets");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("visible");

        QTest::newRow("catalog") << true << true << 2 << false << false << true;
        QTest::newRow("zero filesets") << true << true << 0 << false << false << false;
        QTest::newRow("zero filesets, locked") << true << true << 0 << true << false << true;
        QTest::newRow("zero filesets, missing") << true << true << 0 << false << true << true;
        QTest::newRow("not enrolled, catalog") << true << false << 2 << false << false << false;
        QTest::newRow("not enrolled, locked") << true << false << 0 << true << false << false;
        QTest::newRow("no state yet, catalog") << false << false << 2 << false << false << true;
    }

    void trayIconVisibility()
    {
        QFETCH(bool, hasState);
        QFETCH(bool, enrolled);
        QFETCH(int, filesets);
        QFETCH(bool, locked);
        QFETCH(bool, missing);
        QFETCH(bool, visible);

        ControllerState controllerState = stateWithTracking(missing ? TrackingState::missing : TrackingState::tracked);
        controllerState.enrolled = enrolled;
        api->setControllerState(hasState ? std::optional<ControllerState>(controllerState) : std::nullopt);
        QList<FilesetModel> catalog;
        for (int i = 0; i < filesets; ++i)
            catalog.append(makeFileset(i + 1, QString::number(i)));
        api->setFilesets(catalog);
        api->deviceLockedState().setLocked(locked);
        tray->setVisible(!visible);
        startScreen();
        QVERIFY(waitForFetches(1));
        QTRY_COMPARE(tray->isVisible(), visible);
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

    void returningFromPageRefetchesButDialogsDoNot()
    {
        startScreen();
        QVERIFY(waitForFetches(1));
        Route *dialog = navigator->showDialog(QVariant::fromValue(QUrl(QStringLiteral("qrc:/dialog.qml"))));
        navigator->removeRoute(dialog);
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
        home.pushDetailPageForRow(0);
        QCOMPARE(navigator->depth(), 2);
        QVERIFY(navigator->currentRoute()->isPage());
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("filesetRevisionId")).toLongLong(), 7);
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("fileset")).value<FilesetModel>().title,
                 QStringLiteral("Editor"));
        navigator->pop();
        home.pushDesktopInformationScreen();
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Device Info"));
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

    void uiSettingsReachTrayAndWindowTitle()
    {
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        api->setUiSettings(settings);
        QWindow window;
        DesktopWindowManager windowManager(&window);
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

    void vppAndNotificationHooks()
    {
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        QSignalSpy vppChecks(state.get(), &DesktopHomeScreenState::vppInvitationsCheckRequested);
        QSignalSpy notifications(state.get(), &DesktopHomeScreenState::userNotificationsUpdateRequested);
        QSignalSpy localInit(state.get(), &DesktopHomeScreenState::localNotificationsInitRequested);
        state->initState();
        QTRY_COMPARE(notifications.count(), 1);
        QCOMPARE(localInit.count(), 1);
        QCOMPARE(vppChecks.count(), 0);
        QVERIFY(!state->vppCheckTimer().isActive());

        state->onFirstFrame();
        QCOMPARE(vppChecks.count(), 1);
        QCOMPARE(vppChecks.first().first().toBool(), true);
        QVERIFY(!state->vppCancelToken());
        QVERIFY(state->vppCheckTimer().isActive());
        QCOMPARE(state->vppCheckTimer().intervalAsDuration(), std::chrono::milliseconds(30000));

        state->onVppTimerTick();
        const CancelTokenPtr first = state->vppCancelToken();
        QVERIFY(first && !first->isCancelled());
        state->onVppTimerTick();
        QVERIFY(first->isCancelled());
        QVERIFY(state->vppCancelToken() != first);
        QCOMPARE(vppChecks.count(), 3);
        QCOMPARE(vppChecks.last().first().toBool(), false);

        api->sendUpdate(ServerUpdate::userNotifications);
        QTRY_COMPARE(notifications.count(), 2);
        state->dispose();
        QVERIFY(state->vppCancelToken()->isCancelled());
        QVERIFY(!state->vppCheckTimer().isActive());
    }
};

QTEST_MAIN(TestDesktopHomeScreenState)
#include "tst_desktop_home_screen_state.moc"
