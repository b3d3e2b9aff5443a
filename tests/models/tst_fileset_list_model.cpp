// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/category_tree_model.h"
#include "models/fileset_list_model.h"
#include "models/icon_source.h"
#include "support/catalog_fixtures.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace kiosk;
using test::makeCategory;
using test::makeFileset;

namespace {

using Keys = QList<qint64>;

// One fileset per key, titled after it; the same key always gets the same tracker, as the
// daemon API keeps one per revision.
QList<FilesetModel> catalog(const Keys &keys)
{
    static QHash<qint64, std::shared_ptr<FilesetRequest>> trackers;
    QList<FilesetModel> list;
    for (qint64 key : keys) {
        FilesetModel model = makeFileset(key, u"Fileset " + QString::number(key));
        auto &tracker = trackers[key];
        if (!tracker)
            tracker = model.statusModel;
        model.statusModel = tracker;
        list.append(model);
    }
    return list;
}

// Reads through data() as a view would, so it shows what the model presents and not what it was
// given.
Keys keysOf(const FilesetListModel &model)
{
    Keys keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.data(model.index(row), FilesetListModel::FilesetRevisionIdRole).toLongLong());
    return keys;
}

// Counts from its construction on. Made after the first fill, it leaves out the signals of that
// fill, so the numbers belong to the calls under test.
struct SignalCounts {
    explicit SignalCounts(QAbstractItemModel *model)
        : inserts(model, &QAbstractItemModel::rowsInserted), removes(model, &QAbstractItemModel::rowsRemoved),
          moves(model, &QAbstractItemModel::rowsMoved), resets(model, &QAbstractItemModel::modelReset),
          changes(model, &QAbstractItemModel::dataChanged)
    {
    }
    QSignalSpy inserts, removes, moves, resets, changes;
};

// Stands in for the image store: an address per bytes, counting how often it is asked.
int resolverCalls = 0;
QString testIconSource(const SharedBytes &base64)
{
    ++resolverCalls;
    return u"image://test/" + QString::fromLatin1(base64.view());
}

Keys range(qint64 first, qint64 last)
{
    Keys keys;
    for (qint64 key = first; key <= last; ++key)
        keys.append(key);
    return keys;
}

// A view's copy of the model's keys, kept only from the signals (reading the rows a signal
// names when it comes). After every signal it must equal what the model itself shows: a
// row read mid-replacement from the wrong place shows up here.
struct MirrorView {
    explicit MirrorView(FilesetListModel *model) : model(model)
    {
        auto keyAt = [model](int row) {
            return model->data(model->index(row), FilesetListModel::FilesetRevisionIdRole).toLongLong();
        };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this, keyAt](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                keys.insert(row, keyAt(row));
            check();
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, [this](const QModelIndex &, int first, int last) {
            keys.remove(first, last - first + 1);
            check();
        });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, model,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                             const Keys moved = keys.mid(first, last - first + 1);
                             keys.remove(first, moved.size());
                             if (destination > first)
                                 destination -= int(moved.size());
                             for (int i = 0; i < moved.size(); ++i)
                                 keys.insert(destination + i, moved.at(i));
                             check();
                         });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [this] {
            keys = keysOf(*this->model);
            ++layouts;
        });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this, model](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 changedTitles.append(model->data(model->index(row), FilesetListModel::TitleRole).toString());
                             check();
                         });
    }
    void check()
    {
        // std::equal, not QList's ==: Qt 6.4 hands memcmp a null pointer for an emptied list.
        const Keys now = keysOf(*model);
        if (!std::equal(keys.cbegin(), keys.cend(), now.cbegin(), now.cend()))
            ++mismatches;
    }

    FilesetListModel *model;
    Keys keys;
    QStringList changedTitles;
    int mismatches = 0;
    int layouts = 0;
};

} // namespace

// Makes the list type known to QMetaType for use as a table column. The macro specialises a global
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Keys)

class TestFilesetListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The three counts are of signals, not of rows: neighbouring rows that go or come together
    // count once.
    void replacesByWhatChanged_data()
    {
        QTest::addColumn<Keys>("before");
        QTest::addColumn<Keys>("after");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("inserts");

        QTest::newRow("same list") << Keys{1, 2, 3} << Keys{1, 2, 3} << 0 << 0 << 0;
        QTest::newRow("first fill") << Keys{} << Keys{1, 2, 3} << 0 << 0 << 1;
        QTest::newRow("emptied") << Keys{1, 2, 3} << Keys{} << 1 << 0 << 0;
        QTest::newRow("one appended") << Keys{1, 2, 3} << Keys{1, 2, 3, 4} << 0 << 0 << 1;
        QTest::newRow("run removed in one step") << Keys{1, 2, 3, 4, 5} << Keys{1, 5} << 1 << 0 << 0;
        // The rows that go, 1, 3 and 5, have a staying row between them, so each needs a removal
        // of its own.
        QTest::newRow("two runs removed") << Keys{1, 2, 3, 4, 5} << Keys{2, 4} << 3 << 0 << 0;
        // Moving 1 behind 4 is one step, while shifting 2, 3 and 4 forward singly would take
        // three. The count holds the model to the shorter way.
        QTest::newRow("first moves to the end") << Keys{1, 2, 3, 4} << Keys{2, 3, 4, 1} << 0 << 1 << 0;
        QTest::newRow("last moves to the front") << Keys{1, 2, 3, 4} << Keys{4, 1, 2, 3} << 0 << 1 << 0;
        // No two rows keep their relative order, so one can stay put and the other three must each
        // move.
        QTest::newRow("reversed") << Keys{1, 2, 3, 4} << Keys{4, 3, 2, 1} << 0 << 3 << 0;
        // 1 and 4 go in separate steps, 5 moves ahead of 2 and 3, and 6 and 7 come in at two
        // places: two removals, one move, two insertions.
        QTest::newRow("removed, moved and new at once") << Keys{1, 2, 3, 4, 5} << Keys{6, 5, 2, 7, 3} << 2 << 1 << 2;
    }

    void keyGivenTwiceKeepsItsFirstRow()
    {
        FilesetListModel model;
        // The tester follows the model's signals and checks that row counts and indexes agree with
        // them. In QtTest mode a violation fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<FilesetModel> list = catalog({1, 2, 3});
        // The keys are now 1, 3, 2, 3. The first 3 decides both the row and the content, so the
        // title is "Again" and the catalog's own 3 is left out.
        list.insert(1, makeFileset(3, QStringLiteral("Again")));
        model.setFilesets(list);
        QCOMPARE(keysOf(model), (Keys{1, 3, 2}));
        QCOMPARE(model.data(model.index(1), FilesetListModel::TitleRole).toString(), QStringLiteral("Again"));
        model.setFilesets(catalog({3, 3, 1}));
        QCOMPARE(keysOf(model), (Keys{3, 1}));
    }

    void replacesByWhatChanged()
    {
        QFETCH(Keys, before);
        QFETCH(Keys, after);
        QFETCH(int, removes);
        QFETCH(int, moves);
        QFETCH(int, inserts);

        FilesetListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFilesets(catalog(before));
        // A persistent index follows its row through moves and turns invalid when the row is
        // removed, so it tells what the model says became of each old row.
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < model.rowCount(); ++row)
            kept.append(QPersistentModelIndex(model.index(row)));

        SignalCounts counts(&model);
        model.setFilesets(catalog(after));
        QCOMPARE(keysOf(model), after);
        QCOMPARE(counts.removes.count(), removes);
        QCOMPARE(counts.moves.count(), moves);
        QCOMPARE(counts.inserts.count(), inserts);
        // A reset would reach the right order too, but it would invalidate the persistent indexes
        // and make views build their rows again.
        QCOMPARE(counts.resets.count(), 0);
        // Nothing but the order changed for the rows that stayed.
        QCOMPARE(counts.changes.count(), 0);
        // A row that stays is the same row for the views (its delegate is kept).
        for (int i = 0; i < kept.size(); ++i) {
            const QPersistentModelIndex &index = kept.at(i);
            // The indexes were collected in the order of the old list, so the one at position i
            // belongs to the key at i, wherever its row is now.
            const qint64 key = before.at(i);
            QCOMPARE(index.isValid(), after.contains(key));
            if (index.isValid())
                QCOMPARE(index.data(FilesetListModel::FilesetRevisionIdRole).toLongLong(), key);
        }
    }

    void randomReplacementsEndInTheNewOrder()
    {
        FilesetListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The fixed seed gives the same sequence in each run, so a failing round can be repeated.
        QRandomGenerator random(7);
        // The model is kept between rounds, so each round has to get from one random order to the
        // next and not from an empty list.
        for (int round = 0; round < 200; ++round) {
            Keys keys;
            for (qint64 key = 1; key <= 30; ++key) {
                // bounded(3) gives 0, 1 or 2, so about two thirds of the 30 keys are in each round
                // and keys keep leaving and coming back.
                if (random.bounded(3) != 0)
                    keys.append(key);
            }
            std::shuffle(keys.begin(), keys.end(), random);
            model.setFilesets(catalog(keys));
            QCOMPARE(keysOf(model), keys);
            // The lookup from key to row must be right as well, including for rows that were only
            // shifted by changes above them.
            for (int row = 0; row < keys.size(); ++row)
                QCOMPARE(model.rowOf(keys.at(row)), row);
        }
    }

    // Removals, insertions and moves mixed, including runs at both ends, in many places at
    // once, and lists larger than a hand-made one: the signals alone must rebuild the new
    // list, and a row that changed content is told at the row where it then is.
    void signalsRebuildTheNewList_data()
    {
        QTest::addColumn<Keys>("before");
        QTest::addColumn<Keys>("after");
        QTest::addColumn<Keys>("renamed");

        Keys everyThird; // every third row gone and a new row in each gap
        for (qint64 key = 1; key <= 300; ++key)
            everyThird.append(key % 3 == 0 ? 1000 + key : key);
        Keys oneMovedBack = range(1, 2000);
        oneMovedBack.removeAt(5);
        oneMovedBack.append(6);
        Keys oneMovedForward = range(1, 2000);
        oneMovedForward.removeAt(1500);
        oneMovedForward.insert(3, 1501);
        Keys scattered; // a few rows moved far apart, some removed, some new, some renamed
        for (qint64 key = 1; key <= 500; ++key) {
            if (key % 97 == 0)
                continue;
            scattered.append(key);
            if (key % 113 == 0)
                scattered.append(5000 + key);
        }
        std::swap(scattered[2], scattered[400]);
        std::swap(scattered[10], scattered[300]);

        QTest::newRow("new at both ends, gone in the middle") << Keys{2, 3, 4, 5} << Keys{1, 2, 5, 6} << Keys{5};
        QTest::newRow("gone at both ends, new in the middle") << Keys{1, 2, 3, 4} << Keys{2, 7, 8, 3} << Keys{2, 3};
        QTest::newRow("interleaved") << Keys{1, 2, 3, 4, 5, 6} << Keys{7, 2, 8, 4, 9, 6, 10} << Keys{4};
        QTest::newRow("moved and new next to each other") << Keys{1, 2, 3, 4, 5} << Keys{5, 9, 1, 8, 3, 2} << Keys{1, 3};
        QTest::newRow("all new") << Keys{1, 2, 3} << Keys{4, 5, 6} << Keys{};
        QTest::newRow("every third replaced") << range(1, 300) << everyThird << Keys{1, 2, 299};
        QTest::newRow("one of 2000 moved to the end") << range(1, 2000) << oneMovedBack << Keys{6};
        QTest::newRow("one of 2000 moved forward") << range(1, 2000) << oneMovedForward << Keys{1501, 1};
        QTest::newRow("scattered") << range(1, 500) << scattered << Keys{1, 403, 5113};
        Keys reversed = range(1, 300);
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("reversed: one layout change") << range(1, 300) << reversed << Keys{150};
    }

    void signalsRebuildTheNewList()
    {
        QFETCH(Keys, before);
        QFETCH(Keys, after);
        QFETCH(Keys, renamed);

        FilesetListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFilesets(catalog(before));
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < model.rowCount(); ++row)
            kept.append(QPersistentModelIndex(model.index(row)));

        MirrorView view(&model);
        view.keys = before;
        QList<FilesetModel> next = catalog(after);
        for (FilesetModel &fileset : next) {
            if (renamed.contains(fileset.filesetRevisionId))
                fileset.title = u"Renamed " + QString::number(fileset.filesetRevisionId);
        }
        model.setFilesets(next);

        QCOMPARE(view.mismatches, 0);
        QCOMPARE(view.keys, after);
        QCOMPARE(keysOf(model), after);
        for (int row = 0; row < after.size(); ++row)
            QCOMPARE(model.rowOf(after.at(row)), row);
        // Renamed rows that stayed are told, each at its own row; new rows are not.
        QStringList expectedTitles;
        for (qint64 key : after) {
            if (renamed.contains(key) && before.contains(key))
                expectedTitles.append(u"Renamed " + QString::number(key));
        }
        QCOMPARE(view.changedTitles, expectedTitles);
        // A row that stays is the same row for the views, whether it moved on its own or with
        // the whole layout.
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(kept.at(i).isValid(), after.contains(before.at(i)));
            if (kept.at(i).isValid())
                QCOMPARE(kept.at(i).data(FilesetListModel::FilesetRevisionIdRole).toLongLong(), before.at(i));
        }
        QCOMPARE(view.layouts, QByteArray(QTest::currentDataTag()).startsWith("reversed") ? 1 : 0);
    }

    void changedContentSignalsOnlyItsRowAndRoles()
    {
        FilesetListModel model;
        model.setFilesets(catalog({1, 2, 3}));
        QList<FilesetModel> next = catalog({1, 2, 3});
        // The new catalog has the same keys and trackers, which leaves this title and the
        // publisher below as the differences to be found.
        next[1].title = QStringLiteral("Renamed");
        next[2].publisher = QStringLiteral("Acme");

        SignalCounts counts(&model);
        model.setFilesets(next);
        // Counts cannot be negative, so a sum of 0 means that each of the four is 0.
        QCOMPARE(counts.inserts.count() + counts.removes.count() + counts.moves.count() + counts.resets.count(), 0);
        QCOMPARE(counts.changes.count(), 2);
        // Arguments 0, 1 and 2 of dataChanged are the first index, the last index and the roles.
        // First and last being equal shows that the signal covers a single row.
        QCOMPARE(counts.changes.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(counts.changes.at(0).at(1).toModelIndex().row(), 1);
        QVERIFY(counts.changes.at(0).at(2).value<QList<int>>().contains(FilesetListModel::TitleRole));
        QVERIFY(!counts.changes.at(0).at(2).value<QList<int>>().contains(FilesetListModel::PublisherRole));
        QCOMPARE(counts.changes.at(1).at(0).toModelIndex().row(), 2);
        QVERIFY(counts.changes.at(1).at(2).value<QList<int>>().contains(FilesetListModel::PublisherRole));
        QCOMPARE(model.data(model.index(1), FilesetListModel::TitleRole).toString(), QStringLiteral("Renamed"));
    }

    void statusChangeUpdatesOneRowAtOnce()
    {
        FilesetListModel model;
        const QList<FilesetModel> list = catalog({1, 2, 3});
        model.setFilesets(list);
        SignalCounts counts(&model);
        // Goes to the tracker directly, with no new setFilesets(), so the model must be listening
        // to it. Key 2 is in row 1.
        list.at(1).statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
        QCOMPARE(counts.changes.count(), 1);
        QCOMPARE(counts.changes.first().at(0).toModelIndex().row(), 1);
        QVERIFY(counts.changes.first().at(2).value<QList<int>>().contains(FilesetListModel::StatusRole));
        QCOMPARE(model.data(model.index(1), FilesetListModel::StatusNameRole).toString(), QStringLiteral("installed"));
        QCOMPARE(counts.inserts.count() + counts.removes.count() + counts.moves.count() + counts.resets.count(), 0);

        // The same catalog fetched again after the change: nothing more to tell.
        model.setFilesets(catalog({1, 2, 3}));
        // The row was brought up to date when its tracker changed, so the fetched catalog holds no
        // difference.
        QCOMPARE(counts.changes.count(), 1);

        // A fileset that left the list is no longer followed.
        model.setFilesets(catalog({1, 3}));
        list.at(1).statusModel->updateStatus(FilesetStatus::notInstalled, std::nullopt);
        QCOMPARE(counts.changes.count(), 1);
        list.at(1).statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
    }

    void rolesReadTheFileset()
    {
        FilesetModel fileset = makeFileset(42, QStringLiteral("Editor"), FilesetType::update, FilesetStatus::installationError);
        fileset.categoryName = QStringLiteral("Tools");
        fileset.categoryId = 7;
        fileset.icon = SharedBytes(QByteArrayLiteral("https://icons.example/editor.png"));
        fileset.rebootMode = FilesetRebootMode::soft;
        fileset.uninstallability = FilesetInstallability::dependentIsInstalled;
        FilesetListModel model;
        model.setFilesets({fileset});
        const QModelIndex row = model.index(0);
        const QHash<int, QByteArray> names = model.roleNames();
        // Finds the role number by its name, as QML does, which tests the role table along with
        // the values. A name that is not registered gives role 0, so it shows up as a wrong value
        // below.
        auto role = [&](const char *name) { return row.data(names.key(name)); };
        QCOMPARE(role("filesetRevisionId").toLongLong(), 42);
        QCOMPARE(role("title").toString(), QStringLiteral("Editor"));
        QCOMPARE(role("typeName").toString(), QStringLiteral("update"));
        QCOMPARE(role("type").toInt(), int(FilesetType::update));
        QCOMPARE(role("statusName").toString(), QStringLiteral("installationError"));
        QCOMPARE(role("categoryName").toString(), QStringLiteral("Tools"));
        QCOMPARE(role("categoryId").toLongLong(), 7);
        QCOMPARE(role("iconUrl").toString(), QStringLiteral("https://icons.example/editor.png"));
        QCOMPARE(role("rebootMode").toString(), QStringLiteral("soft"));
        QCOMPARE(role("uninstallability").toString(), QStringLiteral("dependentIsInstalled"));
        // No installability was set here, and that reads as an empty string and not as the name of
        // some value.
        QCOMPARE(role("installability").toString(), QString());
        QCOMPARE(role("fileset").value<FilesetModel>().filesetRevisionId, 42);
        QVERIFY(!model.filesetAt(1).isValid());
    }

    // The models hand out the installed mapping's addresses for icon bytes, and none for an
    // asset, a web address or text that is no Base64; a category's icon text is resolved
    // once, however often the categories are fetched again.
    void iconAddressesComeFromTheInstalledMapping()
    {
        setIconSourceResolver(&testIconSource);
        resolverCalls = 0;

        FilesetModel withBytes = makeFileset(1, QStringLiteral("a"));
        withBytes.icon = SharedBytes(QByteArrayLiteral("cG5n"));
        FilesetModel webIcon = makeFileset(2, QStringLiteral("b"));
        webIcon.icon = SharedBytes(QByteArrayLiteral("https://icons.example/b.png"));
        FilesetListModel filesets;
        filesets.setFilesets({withBytes, webIcon});
        QCOMPARE(filesets.index(0).data(FilesetListModel::IconSourceRole).toString(), QStringLiteral("image://test/cG5n"));
        QCOMPARE(filesets.index(1).data(FilesetListModel::IconSourceRole).toString(), QString());

        auto categories = [] {
            QList<FilesetCategoryPtr> list;
            const QList<QByteArray> icons{QByteArrayLiteral("c3Zn"), QByteArrayLiteral("assets/icons/grid.svg"),
                                          QByteArrayLiteral("https://icons.example/c.png"), QByteArrayLiteral("not*base64"),
                                          QByteArrayLiteral("c3Zn")};
            for (int i = 0; i < icons.size(); ++i) {
                auto category = std::make_shared<FilesetCategoryModel>(makeCategory(i + 1, QString(QChar(u'a' + i))));
                category->iconData = icons.at(i);
                list.append(category);
            }
            QList<FilesetModel> used;
            for (int i = 0; i < icons.size(); ++i)
                used.append(makeFileset(i + 1, QStringLiteral("f"), FilesetType::app, FilesetStatus::installed, i + 1));
            return trimCategories(list, used);
        };
        CategoryTreeModel tree;
        resolverCalls = 0;
        tree.setCategories(categories());
        QStringList sources;
        for (int row = 1; row < tree.rowCount(); ++row)
            sources.append(tree.index(row).data(CategoryTreeModel::IconSourceRole).toString());
        QCOMPARE(sources, (QStringList{"image://test/c3Zn", "", "", "", "image://test/c3Zn"}));
        QCOMPARE(resolverCalls, 1);
        tree.setCategories(categories());
        QCOMPARE(resolverCalls, 1);

        // Without a mapping no engine could show an address: none is handed out.
        setIconSourceResolver(nullptr);
        filesets.setFilesets({});
        filesets.setFilesets({withBytes});
        QCOMPARE(filesets.index(0).data(FilesetListModel::IconSourceRole).toString(), QString());
    }

    void categoryTreeShowsExpandedLevelsSorted()
    {
        // Roots "beta" and "Alpha"; Alpha has children "zulu" and "Echo"; Echo has "kilo".
        QList<FilesetCategoryPtr> list;
        for (const FilesetCategoryModel &category :
             {makeCategory(1, QStringLiteral("beta")), makeCategory(2, QStringLiteral("Alpha")),
              makeCategory(3, QStringLiteral("zulu"), 2), makeCategory(4, QStringLiteral("Echo"), 2),
              makeCategory(5, QStringLiteral("kilo"), 4)})
            list.append(std::make_shared<FilesetCategoryModel>(category));
        // The filesets are in categories 1, 3 and 5. Categories 2 and 4 have none of their own and
        // are in the tree only as ancestors.
        const QList<FilesetModel> filesets{makeFileset(1, QStringLiteral("a"), FilesetType::app, FilesetStatus::installed, 1),
                                           makeFileset(2, QStringLiteral("b"), FilesetType::app, FilesetStatus::installed, 3),
                                           makeFileset(3, QStringLiteral("c"), FilesetType::app, FilesetStatus::installed, 5)};
        CategoryTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setAllCategoriesName(QStringLiteral("All Categories"));
        model.setCategories(trimCategories(list, filesets));
        // Puts the depth behind each name, so "Echo1" is Echo one level below a root, and one
        // comparison covers order, names and nesting.
        auto names = [&] {
            QStringList result;
            for (int row = 0; row < model.rowCount(); ++row)
                result.append(model.index(row).data(CategoryTreeModel::NameRole).toString()
                              + QString::number(model.index(row).data(CategoryTreeModel::DepthRole).toInt()));
            return result;
        };
        QCOMPARE(names(), (QStringList{"All Categories0", "Alpha0", "beta0"}));
        // Nothing has been selected yet, which counts as having all categories selected.
        QVERIFY(model.index(0).data(CategoryTreeModel::SelectedRole).toBool());
        QVERIFY(!model.index(2).data(CategoryTreeModel::HasChildrenRole).toBool());
        // The row is "beta", which has no children, so there is nothing to open and the call
        // returns false.
        QVERIFY(!model.setExpanded(2, true));

        // Alpha's children come in right below it, sorted among themselves, and push beta from row
        // 2 to row 4.
        QVERIFY(model.toggleExpanded(1));
        QCOMPARE(names(), (QStringList{"All Categories0", "Alpha0", "Echo1", "zulu1", "beta0"}));
        QVERIFY(model.setExpanded(2, true));
        QCOMPARE(names(), (QStringList{"All Categories0", "Alpha0", "Echo1", "kilo2", "zulu1", "beta0"}));
        // Row 3 is kilo, right below its parent Echo. Row 4 is zulu, whose parent Alpha is three
        // rows up, past Echo and kilo. A root has no parent row and gives -1.
        QCOMPARE(model.parentRow(3), 2);
        QCOMPARE(model.parentRow(4), 1);
        QCOMPARE(model.parentRow(1), -1);

        // The next fetch brings fresh objects for the same tree: it stays open, rows stay.
        QList<FilesetCategoryPtr> again;
        // Copies the id, name and parent but no children, so the open state cannot come along with
        // the objects and the model has to recognise the categories by value.
        for (const FilesetCategoryPtr &category : list)
            again.append(std::make_shared<FilesetCategoryModel>(makeCategory(category->id, category->name, category->parentId)));
        SignalCounts counts(&model);
        model.setCategories(trimCategories(again, filesets));
        QCOMPARE(names(), (QStringList{"All Categories0", "Alpha0", "Echo1", "kilo2", "zulu1", "beta0"}));
        QCOMPARE(counts.inserts.count() + counts.removes.count() + counts.moves.count() + counts.resets.count(), 0);

        // Collapsing a parent hides its whole subtree in one step.
        QVERIFY(model.toggleExpanded(1));
        // kilo is gone as well, although it was Alpha and not Echo that was closed.
        QCOMPARE(names(), (QStringList{"All Categories0", "Alpha0", "beta0"}));
        QCOMPARE(counts.removes.count(), 1);

        // Selection by value: only the selected row is highlighted.
        model.setSelectedCategory(*model.categoryAt(2));
        QVERIFY(!model.index(0).data(CategoryTreeModel::SelectedRole).toBool());
        QVERIFY(model.index(2).data(CategoryTreeModel::SelectedRole).toBool());
        // Having no categories is a valid state: the row for all of them remains.
        model.setCategories(std::nullopt);
        QCOMPARE(names(), QStringList{"All Categories0"});
    }
};

QTEST_GUILESS_MAIN(TestFilesetListModel)
#include "tst_fileset_list_model.moc"
