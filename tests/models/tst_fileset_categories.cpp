// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "catalog/search_and_filter/fileset_matching.h"
#include "models/category_tree_model.h"
#include "models/fileset_categories.h"
#include "support/log_capture.h"

using namespace kiosk;

namespace {

class RecordingLog : public LogWriter {
public:
    void log(LogLevel level, const QString &message, const std::exception *, const QString &) override
    {
        lines.append(logLevelName(level) + u' ' + message);
    }
    QStringList lines;
};

// "id:name:parent" with parent empty for a root.
QList<FilesetCategoryPtr> categories(const QStringList &rows)
{
    QList<FilesetCategoryPtr> list;
    for (const QString &row : rows) {
        // split() keeps empty parts, so "1:A:" gives three, the last one empty, and parts[2]
        // exists. A row without its second colon would index past the end.
        const QStringList parts = row.split(u':');
        auto category = std::make_shared<FilesetCategoryModel>();
        category->id = parts[0].toLongLong();
        category->name = parts[1];
        if (!parts[2].isEmpty())
            category->parentId = parts[2].toLongLong();
        list.append(category);
    }
    return list;
}

QList<FilesetModel> filesetsIn(const QList<qint64> &categoryIds)
{
    QList<FilesetModel> list;
    for (qint64 id : categoryIds) {
        FilesetModel fileset;
        fileset.filesetRevisionId = list.size() + 1;
        fileset.categoryId = id;
        list.append(fileset);
    }
    return list;
}

QString ids(const FilesetCategoryMap &map)
{
    QStringList parts;
    for (const auto &[id, category] : map)
        parts.append(QString::number(id));
    return parts.join(u',');
}

// The tree as text: "1(2(3)),4".
QString tree(const FilesetCategoryMap &map)
{
    // The recursion ends only if no category is its own descendant, so a loop left in the result
    // would overflow the stack here.
    QStringList parts;
    for (const auto &[id, category] : map) {
        QString part = QString::number(id);
        if (!category->children.isEmpty())
            part += u'(' + tree(category->children) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

} // namespace

class TestFilesetCategories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trim_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QList<qint64>>("filesetCategories");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("roots");
        QTest::addColumn<QStringList>("log");

        const QStringList abcd{"1:A:", "2:B:1", "3:C:2", "4:D:"};
        QTest::newRow("leaf pulls in its ancestors")
            << abcd << QList<qint64>{3} << "3,2,1" << "1(2(3))" << QStringList{};
        // The fileset in 2 adds 2 and 1. The one in 3 then adds 3 and meets 2 and 1 again, which
        // stay where they are: 2,1,3.
        QTest::newRow("passing used categories keeps their place")
            << abcd << QList<qint64>{2, 3} << "2,1,3" << "1(2(3))" << QStringList{};
        QTest::newRow("two roots in order of use")
            << abcd << QList<qint64>{4, 3, 4} << "4,3,2,1" << "4,1(2(3))" << QStringList{};
        QTest::newRow("no filesets") << abcd << QList<qint64>{} << "" << "" << QStringList{};
        QTest::newRow("unknown category")
            << abcd << QList<qint64>{9, 4} << "4" << "4"
            << QStringList{"SEVERE Category ID 9 referenced in filesets is missing from categories list."};
        // The walk looks the missing parent up too, and the tree then falls back to the root.
        QTest::newRow("missing parent becomes root")
            << QStringList{"5:E:7"} << QList<qint64>{5} << "5" << "5"
            << QStringList{"SEVERE Category ID 7 referenced in filesets is missing from categories list.",
                           "SEVERE Missing parent category 7, using root instead"};
        // The later row has no parent, so the replacement shows in the used ids: with the earlier
        // one they would be "2,1".
        QTest::newRow("later duplicate id replaces earlier")
            << QStringList{"1:A:", "2:B:1", "2:B2:"} << QList<qint64>{2} << "2" << "2" << QStringList{};
        // Malformed parent chains must end; the link that closes the loop is dropped.
        QTest::newRow("cycle of two")
            << QStringList{"1:A:2", "2:B:1"} << QList<qint64>{1, 2} << "1,2" << "2(1)"
            << QStringList{"SEVERE Parent categories of category 2 form a cycle through 1, using root instead"};
        // The walk from 4 adds 4, 1, 3 and 2 and ends on meeting 1 again. Linking in that order
        // puts 4 under 1, 1 under 3 and 3 under 2; putting 2 under 1 would close the loop, so 2
        // becomes the root.
        QTest::newRow("cycle above a leaf")
            << QStringList{"1:A:3", "2:B:1", "3:C:2", "4:L:1"} << QList<qint64>{4, 2} << "4,1,3,2" << "2(3(1(4)))"
            << QStringList{"SEVERE Parent categories of category 2 form a cycle through 1, using root instead"};
        QTest::newRow("own parent")
            << QStringList{"1:A:1"} << QList<qint64>{1} << "1" << "1"
            << QStringList{"SEVERE Parent categories of category 1 form a cycle through 1, using root instead"};
    }
    void trim()
    {
        QFETCH(QStringList, categories);
        QFETCH(QList<qint64>, filesetCategories);
        QFETCH(QString, used);
        QFETCH(QString, roots);
        QFETCH(QStringList, log);

        RecordingLog recorder;
        // The local variable from QFETCH hides the function of the same name, hence the leading
        // "::".
        const FilesetCategories result = trimCategories(::categories(categories), filesetsIn(filesetCategories), recorder);
        QCOMPARE(ids(result.usedCategories), used);
        QCOMPARE(tree(result.rootCategories), roots);
        QCOMPARE(recorder.lines, log);
    }

    void logsThroughTheProgramLogger()
    {
        test::LogCapture capture;
        trimCategories(categories({"1:A:"}), filesetsIn({3}));
        QCOMPARE(capture.messages(LogLevel::Severe),
                 QStringList{"Category ID 3 referenced in filesets is missing from categories list."});
    }

    // Every controller state makes the tree anew: a category missing from the list is told
    // when it goes missing, not on every state while it stays so.
    void missingCategoryIsToldOncePerChange()
    {
        test::LogCapture capture;
        MissingCategoryReports reports;
        const auto pass = [&](const QStringList &list, const QList<qint64> &used) {
            capture.clear();
            trimCategories(categories(list), filesetsIn(used), reports);
            return capture.messages(LogLevel::Severe);
        };
        const QString missing9 = QStringLiteral("Category ID 9 referenced in filesets is missing from categories list.");
        const QString missing8 = QStringLiteral("Category ID 8 referenced in filesets is missing from categories list.");
        QCOMPARE(pass({"1:A:"}, {9, 1, 9}), QStringList{missing9});
        QCOMPARE(pass({"1:A:"}, {9, 1}), QStringList{});
        QCOMPARE(pass({"1:A:"}, {9}), QStringList{});
        // Another id goes missing: only it is new.
        QCOMPARE(pass({"1:A:"}, {9, 8}), QStringList{missing8});
        // Found again, then missing again: told again.
        QCOMPARE(pass({"1:A:", "9:I:"}, {9}), QStringList{});
        QCOMPARE(pass({"1:A:"}, {9}), QStringList{missing9});
        // The other messages of the walk follow the same rule.
        QCOMPARE(pass({"5:E:7"}, {5}).size(), 2);
        QCOMPARE(pass({"5:E:7"}, {5}), QStringList{});
    }

    // The used map holds the very objects of the input list, and a child reached through the tree
    // is the same object as in that map, so a change made through one is seen through the other.
    void treeNodesAreTheUsedObjects()
    {
        const auto list = categories({"1:A:", "2:B:1"});
        const FilesetCategories result = trimCategories(list, filesetsIn({2}));
        QCOMPARE(result.usedCategories.value(1).get(), list[0].get());
        QCOMPARE(result.rootCategories.value(1)->children.value(2).get(), result.usedCategories.value(2).get());
    }

    // The fileset without a category is put first, so skipping it must not end the loop: the one
    // behind it still brings in category 1. Unlike an unknown id, it is not logged.
    void filesetWithoutCategoryIsSkipped()
    {
        RecordingLog recorder;
        QList<FilesetModel> filesets = filesetsIn({1});
        filesets.prepend(FilesetModel{});
        const FilesetCategories result = trimCategories(categories({"1:A:"}), filesets, recorder);
        QCOMPARE(ids(result.usedCategories), QStringLiteral("1"));
        QVERIFY(recorder.lines.isEmpty());
    }

    void sortByName()
    {
        FilesetCategoryMap map;
        for (const auto &category : categories({"1:beta:", "2:Alpha:", "3:gamma:", "4:_under:", "5:Zed:"}))
            map.insert(category->id, category);
        const FilesetCategoryMap sorted = sortCategories(map);
        QStringList names;
        for (const auto &[id, category] : sorted)
            names.append(QString::number(id) + u'=' + category->name);
        // Lower-cased before comparing by code: "_" (0x5f) sorts before letters.
        QCOMPARE(names, (QStringList{"4=_under", "2=Alpha", "1=beta", "3=gamma", "5=Zed"}));
        // The sorted map is a separate one; the argument keeps its order.
        QCOMPARE(ids(map), QStringLiteral("1,2,3,4,5"));
    }

    void sidebarStartsWithGlobalCategory()
    {
        const auto global = makeGlobalCategory(QStringLiteral("All Categories"));
        QCOMPARE(global->id, 0);
        QCOMPARE(global->iconData, QByteArray("assets/icons/grid.svg"));
        QVERIFY(!global->parentId);

        CategoryTreeModel sidebar;
        sidebar.setAllCategoriesName(global->name);
        auto names = [&] {
            QStringList result;
            for (int row = 0; row < sidebar.rowCount(); ++row)
                result.append(sidebar.index(row).data(CategoryTreeModel::NameRole).toString());
            return result;
        };
        sidebar.setCategories(trimCategories({}, {}));
        QCOMPARE(names(), QStringList{"All Categories"});
        QCOMPARE(sidebar.index(0).data(CategoryTreeModel::CategoryIdRole).toLongLong(), 0);

        sidebar.setCategories(trimCategories(categories({"1:b:", "2:a:", "3:c:1"}), filesetsIn({3, 2})));
        QCOMPARE(names(), (QStringList{"All Categories", "a", "b"}));
    }

    // The first two trees share no objects, so equality has to rest on values. The third differs
    // only in the name of the child and the last has the same root without children, so comparing
    // just the roots' own fields would wrongly find them equal.
    void equalityComparesChildren()
    {
        const auto first = trimCategories(categories({"1:A:", "2:B:1"}), filesetsIn({2}));
        const auto second = trimCategories(categories({"1:A:", "2:B:1"}), filesetsIn({2}));
        const auto other = trimCategories(categories({"1:A:", "2:X:1"}), filesetsIn({2}));
        const auto bare = categories({"1:A:"});
        QVERIFY(*first.rootCategories.value(1) == *second.rootCategories.value(1));
        QVERIFY(!(*first.rootCategories.value(1) == *other.rootCategories.value(1)));
        QVERIFY(!(*first.rootCategories.value(1) == *bare[0]));
    }

    // A chain of a million categories, the top selected: the subtree, the comparison and
    // letting go of the tree walk it without recursing (100,000 used to overflow the stack).
    void millionDeepChain()
    {
        constexpr qint64 depth = 1'000'000;
        const auto chain = [] {
            QList<FilesetCategoryPtr> list;
            list.reserve(depth);
            for (qint64 id = 1; id <= depth; ++id) {
                auto category = std::make_shared<FilesetCategoryModel>();
                category->id = id;
                category->name = QStringLiteral("c");
                if (id > 1)
                    category->parentId = id - 1;
                list.append(category);
            }
            return trimCategories(list, filesetsIn({depth}));
        };
        {
            const FilesetCategories first = chain();
            const FilesetCategories second = chain();
            QCOMPARE(first.rootCategories.size(), 1);
            const FilesetCategoryModel &top = *first.rootCategories.value(1);
            QVERIFY(matchesCategory(filesetsIn({depth}).constFirst(), top, &first));
            QVERIFY(!matchesCategory(filesetsIn({depth + 1}).constFirst(), top, &first));
            QVERIFY(top == *second.rootCategories.value(1));
            // A copy shares the nodes; assigning over it lets go of its share only.
            FilesetCategoryModel copy = top;
            copy = FilesetCategoryModel();
            QVERIFY(top == *second.rootCategories.value(1));
            second.usedCategories.value(depth)->name = QStringLiteral("else");
            QVERIFY(!(top == *second.rootCategories.value(1)));
        }
        // The trees went at the end of the block.
    }

    // Each walk towards the root stops at the first category an earlier walk recorded: the
    // missing parent at the top of a shared chain is met (and told) once, not once a fileset.
    void walksStopAtRecordedCategories()
    {
        RecordingLog recorder;
        const FilesetCategories result =
            trimCategories(categories({"1:A:9", "2:B:1", "3:C:2", "4:D:3"}), filesetsIn({4, 3, 2}), recorder);
        QCOMPARE(ids(result.usedCategories), QStringLiteral("4,3,2,1"));
        QCOMPARE(tree(result.rootCategories), QStringLiteral("1(2(3(4)))"));
        QCOMPARE(recorder.lines, (QStringList{"SEVERE Category ID 9 referenced in filesets is missing from categories list.",
                                              "SEVERE Missing parent category 9, using root instead"}));
    }
};

QTEST_GUILESS_MAIN(TestFilesetCategories)
#include "tst_fileset_categories.moc"
