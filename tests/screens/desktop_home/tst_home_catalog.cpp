// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "screens/desktop_home/home_catalog.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "utils/async/completer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace kiosk;
using namespace kiosk::test;

// The home screen's catalog on its own: fetches (overlapping, failing, cancelled, the same
// list again), the filters a fetch resets, what the list model tells its views and the
// reports of finished requests. The screen starts the fetches; here the tests do.
class TestHomeCatalog : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<HomeCatalog> catalog;
    int lockedCalls = 0;
    int successCalls = 0;

    HomeCatalog &attach()
    {
        catalog = std::make_unique<HomeCatalog>();
        catalog->setStatusReporter([](const FilesetModel &) {});
        catalog->attach(api.get());
        return *catalog;
    }

    // Started without waiting, as the screen starts it.
    void startFetch()
    {
        [](HomeCatalog *target, int *success, int *locked) -> QCoro::Task<void> {
            co_await target->fetchFilesets([success] { ++*success; }, [locked] { ++*locked; });
        }(catalog.get(), &successCalls, &lockedCalls);
    }

    bool fetchAndWait()
    {
        const int calls = api->filesetsListCalls + 1;
        startFetch();
        return QTest::qWaitFor([&] { return api->filesetsListCalls >= calls && !catalog->isLoading(); });
    }

    static QStringList shownTitles(HomeCatalog &home) { return titlesOf(home.filesetsModel()->rows().toList()); }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        lockedCalls = 0;
        successCalls = 0;
    }
    void cleanup()
    {
        catalog.reset();
        api.reset();
        runQueuedCompletions();
    }

    // Loading from the moment there is a daemon API, until the first fetch has ended.
    void sortedCatalogAndLoadingState()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Zeta")), makeFileset(2, QStringLiteral("alpha")),
                          makeFileset(3, QStringLiteral("Beta"))});
        catalog = std::make_unique<HomeCatalog>();
        QVERIFY(!catalog->isLoading());
        catalog->setStatusReporter([](const FilesetModel &) {});
        catalog->attach(api.get());
        QVERIFY(catalog->isLoading());
        QVERIFY(fetchAndWait());
        QCOMPARE(api->categoriesCalls, 1);
        QCOMPARE(successCalls, 1);
        QCOMPARE(titlesOf(catalog->filesets()), (QStringList{"alpha", "Beta", "Zeta"}));
        QCOMPARE(shownTitles(*catalog), (QStringList{"alpha", "Beta", "Zeta"}));
    }

    // Every fetch after a state gets the daemon API's one list for it: only the first one
    // rebuilds the catalog (a second rebuild of 50,000 filesets costs a frame's time many
    // times over); a new list is put in place again.
    void theSameListIsNotAppliedTwice()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Zeta")), makeFileset(2, QStringLiteral("alpha"))});
        HomeCatalog &home = attach();
        QVERIFY(fetchAndWait());
        QSignalSpy catalogs(&home, &HomeCatalog::catalogChanged);
        QSignalSpy layouts(home.filesetsModel(), &QAbstractItemModel::layoutChanged);
        QVERIFY(fetchAndWait());
        QVERIFY(fetchAndWait());
        QCOMPARE(catalogs.count(), 0);
        QCOMPARE(shownTitles(home), (QStringList{"alpha", "Zeta"}));
        api->setFilesets({makeFileset(3, QStringLiteral("New"))});
        QVERIFY(fetchAndWait());
        QCOMPARE(shownTitles(home), QStringList{"New"});
        QCOMPARE(catalogs.count(), 1);
        QCOMPARE(layouts.count(), 0);
    }

    void overlappingFetchesEndWithTheLastToComplete()
    {
        api->holdFilesetsLists(true);
        HomeCatalog &home = attach();
        startFetch();
        startFetch();
        QTRY_COMPARE(api->heldFilesetsLists(), 2);
        QVERIFY(home.isLoading());

        // The second fetch completes first; the first, completing last, wins.
        QVERIFY(api->completeFilesetsList(1, {makeFileset(1, QStringLiteral("Second"))}));
        QTRY_COMPARE(shownTitles(home), QStringList{"Second"});
        QVERIFY(home.isLoading());
        QSignalSpy loading(&home, &HomeCatalog::isLoadingChanged);
        QVERIFY(api->completeFilesetsList(0, {makeFileset(2, QStringLiteral("First"))}));
        QTRY_COMPARE(shownTitles(home), QStringList{"First"});
        QVERIFY(!home.isLoading());
        QCOMPARE(loading.count(), 1);
    }

    // A failure keeps the last good catalog (the sidebar shows only the made-up entry); a
    // cancelled fetch changes nothing; a locked device calls its handler; the next good
    // fetch clears the failure.
    void failuresKeepTheLastGoodCatalog()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 10)});
        api->setCategories({makeCategory(10, QStringLiteral("Tools"))});
        HomeCatalog &home = attach();
        QVERIFY(fetchAndWait());
        QCOMPARE(home.categoriesModel()->count(), 2);

        api->setFilesetsError(std::make_exception_ptr(ServerApiCancelledException()));
        QVERIFY(fetchAndWait());
        QVERIFY(!home.hasApiError());
        QCOMPARE(shownTitles(home), QStringList{"Editor"});

        api->setFilesetsError(std::make_exception_ptr(ServerApiTimeoutException()));
        QVERIFY(fetchAndWait());
        QVERIFY(home.hasApiError());
        QCOMPARE(titlesOf(home.filesets()), QStringList{"Editor"});
        QCOMPARE(home.categoriesModel()->count(), 1);

        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        QVERIFY(fetchAndWait());
        QCOMPARE(lockedCalls, 1);
        QCOMPARE(successCalls, 1);

        api->setFilesetsError(nullptr);
        QVERIFY(fetchAndWait());
        QVERIFY(!home.hasApiError());
        QCOMPARE(successCalls, 2);
        QCOMPARE(shownTitles(home), QStringList{"Editor"});
        QCOMPARE(home.categoriesModel()->count(), 2);
    }

    void filtersThatLeadNowhereAreReset()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Reader"), FilesetType::book, FilesetStatus::installed, 10),
                          makeFileset(2, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 20)});
        api->setCategories({makeCategory(10, QStringLiteral("Books")), makeCategory(20, QStringLiteral("Tools"))});
        HomeCatalog &home = attach();
        QVERIFY(fetchAndWait());
        QCOMPARE(home.searchAndFilter().type.availableOptions(), (QList<FilesetType>{FilesetType::app, FilesetType::book}));
        home.searchAndFilter().type.set(FilesetType::book);
        home.searchAndFilter().category.set(*home.categories()->usedCategories.value(10));
        QCOMPARE(shownTitles(home), QStringList{"Reader"});
        QCOMPARE(home.categoriesModel()->index(1).data(CategoryTreeModel::SelectedRole).toBool(), true);

        // No book and nothing in "Books" any more: both filters are dropped.
        QSignalSpy rebuilt(&home, &HomeCatalog::rebuilt);
        api->setFilesets({makeFileset(2, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 20)});
        QVERIFY(fetchAndWait());
        QVERIFY(!home.searchAndFilter().type.value());
        QVERIFY(!home.searchAndFilter().category.value());
        QCOMPARE(shownTitles(home), QStringList{"Editor"});
        QCOMPARE(home.searchAndFilter().type.availableOptions(), QList<FilesetType>{FilesetType::app});
        QVERIFY(home.categoriesModel()->index(0).data(CategoryTreeModel::SelectedRole).toBool());
        // The resets and the new catalog make one rebuild.
        QCOMPARE(rebuilt.count(), 1);
    }

    void statusChangeDoesNotRebuildTheList()
    {
        const QList<FilesetModel> list{makeFileset(1, QStringLiteral("A")), makeFileset(2, QStringLiteral("B")),
                                       makeFileset(3, QStringLiteral("C"))};
        api->setFilesets(list);
        HomeCatalog &home = attach();
        QVERIFY(fetchAndWait());
        FilesetListModel *model = home.filesetsModel();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        // The daemon API updates the tracker and then tells the screens.
        list.at(1).statusModel->requestInstallation();
        QVERIFY(fetchAndWait());
        QCOMPARE(resets.count() + removed.count() + inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);
    }

    void finishedRequestsAreReportedOnceInListOrder()
    {
        const QList<FilesetModel> list{makeFileset(1, QStringLiteral("Zeta")), makeFileset(2, QStringLiteral("Alpha")),
                                       makeFileset(3, QStringLiteral("Mid"))};
        for (const FilesetModel &fileset : list) {
            if (fileset.title != QStringLiteral("Mid")) {
                fileset.statusModel->requestInstallation();
                fileset.statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
            }
        }
        QVERIFY(list.at(0).statusModel->reportStatus());
        api->setFilesets(list);
        HomeCatalog &home = attach();
        QStringList reported;
        home.setStatusReporter([&](const FilesetModel &fileset) {
            reported.append(fileset.title + (fileset.statusModel->reportStatus() ? "!" : ""));
            fileset.statusModel->clearReportStatus();
        });
        QVERIFY(fetchAndWait());
        // Every fileset of the sorted catalog, in order; only finished ones have news.
        QCOMPARE(reported, (QStringList{"Alpha!", "Mid", "Zeta!"}));
        QVERIFY(fetchAndWait());
        QCOMPARE(reported.mid(3), (QStringList{"Alpha", "Mid", "Zeta"}));
    }
};

QTEST_MAIN(TestHomeCatalog)
#include "tst_home_catalog.moc"
