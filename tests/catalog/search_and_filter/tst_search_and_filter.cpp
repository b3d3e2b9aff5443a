// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "models/fileset_categories.h"
#include "catalog/search_and_filter/category_utils.h"
#include "catalog/search_and_filter/filter_utils.h"
#include "catalog/search_and_filter/fileset_matching.h"
#include "catalog/search_and_filter/fileset_sort.h"
#include "catalog/search_and_filter/search_and_filter.h"
#include "catalog/search_and_filter/type_filter_options.h"

using namespace kiosk;

namespace {

FilesetModel fileset(const QString &title, FilesetType type = FilesetType::app,
                     FilesetStatus status = FilesetStatus::notInstalled, std::optional<qint64> categoryId = {})
{
    static qint64 nextId = 1;
    FilesetModel model;
    model.filesetRevisionId = nextId++;
    model.title = title;
    model.type = type;
    model.categoryId = categoryId;
    model.statusModel = std::make_shared<FilesetRequest>();
    if (status != FilesetStatus::uninitialized)
        model.statusModel->updateStatus(status, std::nullopt);
    return model;
}

// Keeps the order of the input, which lets a comparison with a string list check filtering and
// sorting alike.
QStringList titles(const QList<FilesetModel> &filesets)
{
    QStringList list;
    for (const FilesetModel &model : filesets)
        list.append(model.title);
    return list;
}

// Fixed labels, so that the menu tests do not depend on any translation.
class EnglishLabels : public FilterLabels {
public:
    QString allTypes() const override { return QStringLiteral("All Types"); }
    QString typeUpdates() const override { return QStringLiteral("Updates"); }
    QString typeApps() const override { return QStringLiteral("Apps"); }
    QString typeBooks() const override { return QStringLiteral("Books"); }
    QString typeProfiles() const override { return QStringLiteral("Profiles"); }
};

// Root 1 with child 2 with child 3; root 4.
struct CategoryFixture {
    CategoryFixture()
    {
        QList<FilesetCategoryPtr> list;
        // A parent of 0 means "no parent" in this list alone: for ids 1 and 4 the parentId stays
        // unset. Naming the type of the first pair is enough for the others.
        for (auto [id, parent] : {std::pair<qint64, qint64>{1, 0}, {2, 1}, {3, 2}, {4, 0}}) {
            auto category = std::make_shared<FilesetCategoryModel>();
            category->id = id;
            category->name = QString::number(id);
            if (parent)
                category->parentId = parent;
            list.append(category);
        }
        // One fileset per category, named after it, and one without a category. The title then
        // tells directly which branch of the tree a filter let through.
        filesets = {fileset("in1", FilesetType::app, FilesetStatus::notInstalled, 1),
                    fileset("in2", FilesetType::app, FilesetStatus::notInstalled, 2),
                    fileset("in3", FilesetType::app, FilesetStatus::notInstalled, 3),
                    fileset("in4", FilesetType::app, FilesetStatus::notInstalled, 4),
                    fileset("none", FilesetType::app, FilesetStatus::notInstalled)};
        // The filesets must be filled in before this call, because the tree is built from the
        // categories and the filesets together.
        tree = trimCategories(list, filesets);
    }
    // Returns a copy. The id must belong to the tree, since the looked-up pointer is dereferenced
    // straight away.
    FilesetCategoryModel category(qint64 id) const { return *tree.usedCategories.value(id); }

    QList<FilesetModel> filesets;
    FilesetCategories tree;
};

} // namespace

class TestSearchAndFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adding b a second time must neither call it twice nor move it: b, a, b is called as b, a.
    void subscribersInOrderWithoutDuplicates()
    {
        SubscribersUtils subscribers;
        QStringList calls;
        const Subscriber a = makeSubscriber([&] { calls << "a"; });
        const Subscriber b = makeSubscriber([&] { calls << "b"; });
        subscribers.addSubscriber(b);
        subscribers.addSubscriber(a);
        subscribers.addSubscriber(b);
        subscribers.callAllSubscribers();
        QCOMPARE(calls, (QStringList{"b", "a"}));

        calls.clear();
        // One removal is enough even though b was added twice, so the second addition must not
        // have left an entry behind.
        subscribers.removeSubscriber(b);
        subscribers.callAllSubscribers();
        QCOMPARE(calls, QStringList{"a"});
    }

    void subscriberRemovedDuringRoundIsNotCalled()
    {
        SubscribersUtils subscribers;
        QStringList calls;
        // Declared before first, whose callback captures it by reference. It receives its value
        // further down, before the round starts, so the callback removes the real subscriber.
        Subscriber second;
        const Subscriber first = makeSubscriber([&] {
            calls << "first";
            subscribers.removeSubscriber(second);
        });
        second = makeSubscriber([&] { calls << "second"; });
        subscribers.addSubscriber(first);
        subscribers.addSubscriber(second);
        subscribers.callAllSubscribers();
        // The round must notice changes made while it runs; working through a copy of the list
        // taken at the start would still call second.
        QCOMPARE(calls, QStringList{"first"});
    }

    // Setting a filter notifies even when the value stays the same, and it does so before set
    // returns. The counter can therefore be checked right after the calls.
    void setAlwaysNotifiesSynchronously()
    {
        SearchAndFilter filters;
        int calls = 0;
        std::optional<QString> seen;
        const Subscriber subscriber = makeSubscriber([&] {
            ++calls;
            // Reads the filter from inside the callback, which requires the new value to be stored
            // before subscribers are told.
            seen = filters.search.value();
        });
        filters.addSubscriber(subscriber);
        filters.search.set(QStringLiteral("abc"));
        filters.search.set(QStringLiteral("abc"));
        QCOMPARE(calls, 2);
        QCOMPARE(seen, QStringLiteral("abc"));
        // Three more notifications bring the count from 2 to 5. The status and category filters
        // were empty already, so a reset without effect notifies too.
        filters.type.set(FilesetType::book);
        filters.status.reset();
        filters.category.reset();
        QCOMPARE(calls, 5);

        // The subscriber was added once to the whole filter set, and removing it there silences
        // the individual filters as well: the count stays at 5.
        filters.removeSubscriber(subscriber);
        filters.search.set(QStringLiteral("x"));
        filters.type.reset();
        QCOMPARE(calls, 5);
    }

    // An active search does not count as a set filter here, although the search filter itself
    // reports that it is not empty.
    void areNotEmptyIgnoresSearch()
    {
        SearchAndFilter filters;
        QVERIFY(!filters.areNotEmpty());
        filters.search.set(QStringLiteral("abc"));
        QVERIFY(filters.search.isNotEmpty());
        QVERIFY(!filters.areNotEmpty());
        // An empty string is a stored value but counts as no search, so isNotEmpty must look at
        // the text and not just at whether a value exists.
        filters.search.set(QString());
        QVERIFY(!filters.search.isNotEmpty());
        filters.status.set(FilterStatus::installed);
        QVERIFY(filters.areNotEmpty());
        // The status options exist from the start and in this order; nothing in the test adds
        // them.
        QCOMPARE(filters.status.availableOptions(),
                 (QList<FilterStatus>{FilterStatus::installed, FilterStatus::notInstalled}));
    }

    void filterUtilsSubscribesWhileAlive()
    {
        SearchAndFilter filters;
        int rerenders = 0;
        {
            // The object subscribes in its constructor and unsubscribes in its destructor. The
            // inner block ends its life while the filters live on, so the later change can show
            // that the callback is gone.
            FilterUtils element(filters, [&] { ++rerenders; });
            filters.type.set(FilesetType::app);
            QCOMPARE(rerenders, 1);
        }
        // Sets the same type again. That would still notify a live subscriber, so an unchanged
        // counter proves the unsubscription.
        filters.type.set(FilesetType::app);
        QCOMPARE(rerenders, 1);
    }

    // The last column counts notifications, which reveals resets that leave the value unchanged
    // and so would not show in the other columns.
    void syncWithCatalog_data()
    {
        QTest::addColumn<std::optional<FilesetType>>("selectedType");
        QTest::addColumn<std::optional<qint64>>("selectedCategory");
        QTest::addColumn<bool>("withTree");
        QTest::addColumn<std::optional<FilesetType>>("typeAfter");
        QTest::addColumn<std::optional<qint64>>("categoryAfter");
        QTest::addColumn<int>("notifications");

        using T = std::optional<FilesetType>;
        using C = std::optional<qint64>;
        // Without any selection the sync returns without a notification, although the type filter
        // would otherwise be reset even when empty.
        QTest::newRow("nothing selected: nothing touched") << T{} << C{} << true << T{} << C{} << 0;
        // One notification, for the type. The empty category is not reset here, unlike an empty
        // type in the rows below.
        QTest::newRow("book gone: type reset")
            << T{FilesetType::book} << C{} << true << T{} << C{} << 1;
        QTest::newRow("app still there: kept") << T{FilesetType::app} << C{} << true << T{FilesetType::app} << C{}
                                               << 0;
        // The type filter is reset (and notifies) even when empty, once any filter is set.
        QTest::newRow("category kept, empty type reset") << T{} << C{2} << true << T{} << C{2} << 1;
        // Category 9 is not in the tree. The count of 2 is one reset for the empty type and one
        // for the category.
        QTest::newRow("category gone") << T{} << C{9} << true << T{} << C{} << 2;
        // Category 2 exists in the fixture, but without a tree it cannot be confirmed and is
        // dropped. Again one reset falls to the empty type and one to the category.
        QTest::newRow("no tree drops category") << T{} << C{2} << false << T{} << C{} << 2;
    }
    void syncWithCatalog()
    {
        QFETCH(std::optional<FilesetType>, selectedType);
        QFETCH(std::optional<qint64>, selectedCategory);
        QFETCH(bool, withTree);
        QFETCH(std::optional<FilesetType>, typeAfter);
        QFETCH(std::optional<qint64>, categoryAfter);
        QFETCH(int, notifications);

        const CategoryFixture fixture;
        QList<FilesetModel> catalog = fixture.filesets;
        // The catalogue now holds apps and one update but no book, which is what makes a selected
        // book outdated.
        catalog.append(fileset("Update", FilesetType::update));
        SearchAndFilter filters;
        // Offers an option that the catalogue does not back. It must be gone after the sync, so
        // the options are rebuilt from the catalogue and not merely added to.
        filters.type.addAvailableOption(FilesetType::book);
        filters.type.set(selectedType);
        if (selectedCategory) {
            // Only the id is filled in; the row that keeps category 2 shows that this is enough to
            // find it in the tree.
            FilesetCategoryModel category;
            category.id = *selectedCategory;
            filters.category.set(category);
        }
        int calls = 0;
        // Subscribed after the selections are made, so that preparing the filters does not add to
        // the count.
        filters.addSubscriber(makeSubscriber([&] { ++calls; }));

        syncFiltersWithCatalog(filters, catalog, withTree ? &fixture.tree : nullptr);
        QCOMPARE(filters.type.availableOptions(), (QList<FilesetType>{FilesetType::app, FilesetType::update}));
        QCOMPARE(filters.type.value(), typeAfter);
        // Compares ids instead of whole categories, with an empty optional standing for no
        // selection.
        QCOMPARE(filters.category.value() ? std::optional<qint64>(filters.category.value()->id) : std::nullopt,
                 categoryAfter);
        QCOMPARE(calls, notifications);
    }

    // The search is a plain substring test that ignores case. An absent search and an empty one
    // both match.
    void matchesSearch_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("search");
        QTest::addColumn<bool>("matches");
        QTest::newRow("no search") << "Tools" << std::optional<QString>{} << true;
        QTest::newRow("empty search") << "Tools" << std::optional<QString>(u""_qs) << true;
        QTest::newRow("case ignored") << "Tools A+B Edition" << std::optional<QString>(u"a+b"_qs) << true;
        // Read as a regular expression, "a+b" would match "AAB" when case is ignored. The expected
        // false shows that the plus is taken literally; the point in the next row works the same
        // way.
        QTest::newRow("plus is literal") << "Tools AAB Edition" << std::optional<QString>(u"a+b"_qs) << false;
        QTest::newRow("point is literal") << "Office" << std::optional<QString>(u"."_qs) << false;
        QTest::newRow("point present") << "Office 2.0" << std::optional<QString>(u"."_qs) << true;
        QTest::newRow("bracket literal") << "Tool [beta]" << std::optional<QString>(u"[b"_qs) << true;
        // After C++ escaping the title is C:\Tools and the search is a backslash followed by t,
        // which matches the backslash and the capital T.
        QTest::newRow("backslash literal") << "C:\\Tools" << std::optional<QString>(u"\\t"_qs) << true;
        QTest::newRow("non-ASCII case") << "ÄRZTE-Tool" << std::optional<QString>(u"ärzte"_qs) << true;
        QTest::newRow("substring missing") << "Tools" << std::optional<QString>(u"ox"_qs) << false;
    }
    void matchesSearch()
    {
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, search);
        QFETCH(bool, matches);
        // The namespace is spelled out because the test slot of the same name would hide the
        // function.
        QCOMPARE(kiosk::matchesSearch(fileset(title), search), matches);
    }

    // The two filter values are groups of statuses, not single ones: errors and pending
    // installations fall under notInstalled.
    void matchesStatus_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<std::optional<FilterStatus>>("filter");
        QTest::addColumn<bool>("matches");
        using F = std::optional<FilterStatus>;
        // A fileset without a reported status is hidden even when no filter is set, so this check
        // has to come before the one for an empty filter.
        QTest::newRow("unreported hidden without filter") << FilesetStatus::uninitialized << F{} << false;
        QTest::newRow("unreported hidden with notInstalled")
            << FilesetStatus::uninitialized << F{FilterStatus::notInstalled} << false;
        QTest::newRow("no filter") << FilesetStatus::installationError << F{} << true;
        QTest::newRow("installed/installed") << FilesetStatus::installed << F{FilterStatus::installed} << true;
        // Although the fileset is still on its way out, it does not match the installed filter.
        // The sort further down treats the same status as installed, so the two rules must not be
        // merged.
        QTest::newRow("pending uninstall is not installed")
            << FilesetStatus::pendingUninstallation << F{FilterStatus::installed} << false;
        QTest::newRow("error counts as not installed")
            << FilesetStatus::installationError << F{FilterStatus::notInstalled} << true;
        QTest::newRow("pending install counts as not installed")
            << FilesetStatus::pendingInstallation << F{FilterStatus::notInstalled} << true;
        QTest::newRow("installed is not notInstalled")
            << FilesetStatus::installed << F{FilterStatus::notInstalled} << false;
    }
    void matchesStatus()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(std::optional<FilterStatus>, filter);
        QFETCH(bool, matches);
        QCOMPARE(kiosk::matchesStatus(fileset("x", FilesetType::app, status), filter), matches);
    }

    void categorySelectsWholeSubtree_data()
    {
        QTest::addColumn<std::optional<qint64>>("selected");
        QTest::addColumn<bool>("withTree");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"in1", "in2", "in3", "in4", "none"};
        QTest::newRow("none selected") << std::optional<qint64>{} << true << all;
        QTest::newRow("root with grandchildren") << std::optional<qint64>{1} << true
                                                 << QStringList{"in1", "in2", "in3"};
        QTest::newRow("middle") << std::optional<qint64>{2} << true << QStringList{"in2", "in3"};
        QTest::newRow("leaf") << std::optional<qint64>{3} << true << QStringList{"in3"};
        QTest::newRow("without tree everything") << std::optional<qint64>{3} << false << all;
    }
    void categorySelectsWholeSubtree()
    {
        QFETCH(std::optional<qint64>, selected);
        QFETCH(bool, withTree);
        QFETCH(QStringList, shown);
        const CategoryFixture fixture;
        const FilesetCategories *tree = withTree ? &fixture.tree : nullptr;
        SearchAndFilter filters;
        if (selected)
            filters.category.set(fixture.category(*selected));
        QCOMPARE(titles(getFilteredFilesets(fixture.filesets, filters, tree)), shown);
    }

    void allFiltersTogether()
    {
        const QList<FilesetModel> catalog{
            fileset("Alpha Book", FilesetType::book, FilesetStatus::installed),
            fileset("Alpha App", FilesetType::app, FilesetStatus::installed),
            fileset("alpha app 2", FilesetType::app, FilesetStatus::pendingUninstallation),
            fileset("Alpha App 3", FilesetType::app, FilesetStatus::uninitialized),
            fileset("Beta App", FilesetType::app, FilesetStatus::installed),
        };
        // The filters are tightened step by step, and a fileset must pass them all. With none set,
        // four of the five remain, as "Alpha App 3" has no reported status.
        SearchAndFilter filters;
        QCOMPARE(titles(getFilteredFilesets(catalog, filters, nullptr)),
                 (QStringList{"Alpha Book", "Alpha App", "alpha app 2", "Beta App"}));
        filters.search.set(QStringLiteral("ALPHA"));
        filters.type.set(FilesetType::app);
        // The search drops "Beta App" and the type drops "Alpha Book". The status filter set next
        // also drops "alpha app 2", whose removal is pending.
        QCOMPARE(titles(getFilteredFilesets(catalog, filters, nullptr)), (QStringList{"Alpha App", "alpha app 2"}));
        filters.status.set(FilterStatus::installed);
        QCOMPARE(titles(getFilteredFilesets(catalog, filters, nullptr)), QStringList{"Alpha App"});
    }

    // The menu has a fixed order that does not follow the order in which options were added: book,
    // app is shown as Apps, Books. "All Types" comes first even when no option is available.
    void typeMenuOrder_data()
    {
        QTest::addColumn<QList<FilesetType>>("available");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("app and book")
            << QList<FilesetType>{FilesetType::book, FilesetType::app} << QStringList{"All Types", "Apps", "Books"};
        QTest::newRow("update, profile, app")
            << QList<FilesetType>{FilesetType::update, FilesetType::profile, FilesetType::app}
            << QStringList{"All Types", "Apps", "Profiles", "Updates"};
        QTest::newRow("empty catalog") << QList<FilesetType>{} << QStringList{"All Types"};
    }
    void typeMenuOrder()
    {
        QFETCH(QList<FilesetType>, available);
        QFETCH(QStringList, labels);
        FilterWithOptions<FilesetType> filter;
        for (FilesetType type : available)
            filter.addAvailableOption(type);
        QStringList shown;
        for (const TypeFilterMap &option : typeFilterMenu(filter, EnglishLabels()))
            shown.append(option.label);
        QCOMPARE(shown, labels);
    }

    void typeOptionIcons()
    {
        const EnglishLabels labels;
        QCOMPARE(getTypeFilterOption(FilesetType::all, labels),
                 (TypeFilterMap{"All Types", "assets/icons/list--boxes.svg", FilesetType::all}));
        QCOMPARE(getTypeFilterOption(FilesetType::update, labels).icon, QStringLiteral("assets/icons/update-now.svg"));
        QCOMPARE(getTypeFilterOption(FilesetType::app, labels).icon, QStringLiteral("assets/icons/application.svg"));
        QCOMPARE(getTypeFilterOption(FilesetType::book, labels).icon, QStringLiteral("assets/icons/notebook.svg"));
        QCOMPARE(getTypeFilterOption(FilesetType::profile, labels).icon,
                 QStringLiteral("assets/icons/user--settings.svg"));
        QCOMPARE(getTypeFilterOption(FilesetType::book, labels).label, QStringLiteral("Books"));
    }

    // Updates that are not installed come first; everything else follows by title, and installed
    // updates get no special place. In the first row "alpha" leads, while "Beta" is sorted among
    // the rest, ahead of "Zeta".
    void sortUpdatesFirst_data()
    {
        QTest::addColumn<QList<FilesetModel>>("input");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("not installed update first")
            << QList<FilesetModel>{fileset("Zeta"), fileset("alpha", FilesetType::update),
                                   fileset("Beta", FilesetType::update, FilesetStatus::installed)}
            << QStringList{"alpha", "Beta", "Zeta"};
        // The statuses of "z" and "y" count as not installed, so these two lead, ordered by title.
        // The updates "c" and "d" count as installed and line up behind the app "a".
        QTest::newRow("update states that count as installed")
            << QList<FilesetModel>{fileset("d", FilesetType::update, FilesetStatus::pendingUninstallation),
                                   fileset("c", FilesetType::update, FilesetStatus::installed),
                                   fileset("z", FilesetType::update, FilesetStatus::installationError),
                                   fileset("y", FilesetType::update, FilesetStatus::pendingInstallation),
                                   fileset("a")}
            << QStringList{"y", "z", "a", "c", "d"};
        // The underscore has code 95, between "A" at 65 and "a" at 97. Its place at the front fits
        // a comparison of lower-case forms; comparing upper-case forms by code would put it last.
        QTest::newRow("titles case-insensitive")
            << QList<FilesetModel>{fileset("beta"), fileset("Gamma"), fileset("ALPHA"), fileset("_x")}
            << QStringList{"_x", "ALPHA", "beta", "Gamma"};
    }
    void sortUpdatesFirst()
    {
        QFETCH(QList<FilesetModel>, input);
        QFETCH(QStringList, sorted);
        QList<FilesetModel> fast = input;
        sortFilesets(fast);
        QCOMPARE(titles(fast), sorted);

        QList<FilesetModel> byComparator = input;
        // A negative result means that a belongs before b. Testing for less than zero turns the
        // three-way result into the strict ordering that the standard sort requires.
        std::stable_sort(byComparator.begin(), byComparator.end(), [](const FilesetModel &a, const FilesetModel &b) {
            return sortNotInstalledUpdatesToTheTop(a, b) < 0;
        });
        QCOMPARE(titles(byComparator), sorted);
    }

    // The fast sort must agree with the comparator, ties and non-ASCII titles included.
    void sortMatchesComparatorOnLargeCatalog()
    {
        // A fixed seed gives the same catalogue on each run of a build, so a mismatch can be
        // reproduced.
        QRandomGenerator random(7);
        // Chosen for awkward comparisons: titles that differ in case alone, accented and dotted
        // letters, an empty title, and prefixes such as "abcdefgh" and "abcdefghi".
        const QStringList names{"Office", "office", "Éclair", "éclair", "Zürich", "İstanbul", "istanbul", "Ab",
                                "AB", "abc", "Abcdefgh", "abcdefghi", "abcdefgh", "", "Tool 10", "Tool 9"};
        const FilesetStatus statuses[] = {FilesetStatus::installed, FilesetStatus::notInstalled,
                                          FilesetStatus::pendingUninstallation, FilesetStatus::uninstallationError,
                                          FilesetStatus::installationError};
        QList<FilesetModel> catalog;
        for (int i = 0; i < 600; ++i) {
            // Sixteen names with zero to two trailing x give at most 48 titles for 600 filesets,
            // so many ties are certain. About one fileset in three is an update.
            catalog.append(fileset(names[random.bounded(int(names.size()))] + QString(random.bounded(3), u'x'),
                                   random.bounded(3) == 0 ? FilesetType::update : FilesetType::app,
                                   statuses[random.bounded(int(std::size(statuses)))]));
        }
        QList<FilesetModel> fast = catalog;
        sortFilesets(fast);
        QList<FilesetModel> reference = catalog;
        std::stable_sort(reference.begin(), reference.end(), [](const FilesetModel &a, const FilesetModel &b) {
            return sortNotInstalledUpdatesToTheTop(a, b) < 0;
        });
        // Checked first, because the loop indexes both lists by the size of one.
        QCOMPARE(fast.size(), reference.size());
        // Ids are compared because equal titles would hide a swap. The reference comes from a
        // stable sort, so sortFilesets must also keep tied filesets in their input order.
        for (qsizetype i = 0; i < fast.size(); ++i)
            QCOMPARE(fast[i].filesetRevisionId, reference[i].filesetRevisionId);
    }

    // The three rows share one filter set and derive their selected state from it, so choosing one
    // row deselects another without the rows knowing each other.
    void categoryRowSelection()
    {
        const CategoryFixture fixture;
        SearchAndFilter filters;
        CategoryUtils global(globalCategory(QStringLiteral("All Categories")), filters);
        CategoryUtils middle(fixture.category(2), filters);
        CategoryUtils leaf(fixture.category(3), filters);
        QVERIFY(global.isGlobalCategory());
        QVERIFY(!middle.isGlobalCategory());
        // No category has been set yet, and the global row counts as selected in exactly that
        // state.
        QVERIFY(global.isSelected());
        QVERIFY(!middle.isSelected());

        int calls = 0;
        filters.addSubscriber(makeSubscriber([&] { ++calls; }));
        middle.setCategory();
        QCOMPARE(calls, 1);
        QVERIFY(middle.isSelected());
        QVERIFY(!global.isSelected());
        // The category filter covers the subtree, but the highlight does not: with 2 selected, its
        // child 3 is not marked.
        QVERIFY(!leaf.isSelected());
        QCOMPARE(middle.selectedCategory()->id, 2);

        // Choosing the global row empties the category filter instead of storing the global
        // category in it, and this counts as one more notification.
        global.setCategory();
        QCOMPARE(calls, 2);
        QVERIFY(!filters.category.value());
        QVERIFY(global.isSelected());
    }
};

// Defines a main function, so this test has to be built as an executable of its own.
QTEST_GUILESS_MAIN(TestSearchAndFilter)
#include "tst_search_and_filter.moc"
