// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home list's sections: the branding's featured filesets first, the search that also
// looks in publishers and descriptions (and says in which category it looked), and the
// item count written for the language.

#include "home_state_fixture.h"

#include "catalog/html_plain_text.h"
#include "catalog/search_and_filter/home_sections.h"
#include "support/log_capture.h"

using namespace kiosk;
using namespace kiosk::test;

namespace {

FilesetModel described(qint64 revisionId, const QString &title, const QString &description,
                       std::optional<QString> publisher = {}, std::optional<qint64> categoryId = 2,
                       FilesetType type = FilesetType::app)
{
    FilesetModel fileset = makeFileset(revisionId, title, type, FilesetStatus::notInstalled, categoryId);
    fileset.filesetId = revisionId - 1000;
    fileset.description = description;
    fileset.publisher = std::move(publisher);
    return fileset;
}

QStringList featuredTitles(DesktopHomeScreenState &state)
{
    return titlesOf(state.featuredModel()->rows().toList());
}

} // namespace

class TestHomeSections : public QObject, public HomeStateFixture {
    Q_OBJECT

    // Root 1 "Work" with child 2 "Office"; 3 "Games" beside it.
    void setCatalog()
    {
        api->setFilesets(
            {described(1001, QStringLiteral("Atlas Maps"), QStringLiteral("<p>Offline <b>maps</b> for travel</p>")),
             described(1002, QStringLiteral("Board"), QStringLiteral("<p>A whiteboard</p>"), QStringLiteral("Mapsoft")),
             described(1003, QStringLiteral("Chess"), QStringLiteral("<p>Opening books and maps of the board</p>"),
                       std::nullopt, 3),
             described(1004, QStringLiteral("Desk Update"), QStringLiteral("<p>Fixes</p>"), std::nullopt, 2,
                       FilesetType::update),
             described(1005, QStringLiteral("Editor"), QStringLiteral("<p>Writes</p>"), std::nullopt, 2,
                       FilesetType::profile)});
        api->setCategories({makeCategory(1, QStringLiteral("Work")), makeCategory(2, QStringLiteral("Office"), 1),
                            makeCategory(3, QStringLiteral("Games"))});
    }

private Q_SLOTS:
    void init() { setUpFixture(); }
    void cleanup() { tearDownFixture(); }

    // ---- Featured ------------------------------------------------------------------------

    void featured_inTheFilesOrder_onlyUnfiltered()
    {
        setCatalog();
        UiSettingsModel settings;
        // Fileset ids, not revision ids; a profile and an OS update may be featured too.
        settings.featuredFilesetIds = {5, 3, 4};
        api->setUiSettings(settings);
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        QTRY_VERIFY(home.hasFeatured());
        QCOMPARE(featuredTitles(home), (QStringList{"Editor", "Chess", "Desk Update"}));
        // The whole list stays as it is, featured ones included.
        QCOMPARE(home.itemCount(), 5);

        // Any search or filter shows the list alone.
        home.setSearchTerm(QStringLiteral("a"));
        QVERIFY(!home.hasFeatured());
        home.setSearchTerm(QString());
        QVERIFY(home.hasFeatured());
        home.setTypeFilter(int(FilesetType::app));
        QVERIFY(!home.hasFeatured());
        home.setTypeFilter(0);
        home.selectCategory(1);
        QVERIFY(!home.hasFeatured());
        home.selectCategory(0);
        QCOMPARE(featuredTitles(home), (QStringList{"Editor", "Chess", "Desk Update"}));
    }

    void featured_unknownIdsLeftOutWithOneInfoLine()
    {
        setCatalog();
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        LogCapture log;
        home.catalog().setFeaturedFilesetIds({77, 2, 88});
        QCOMPARE(featuredTitles(home), QStringList{"Board"});
        home.setSearchTerm(QStringLiteral("x"));
        home.setSearchTerm(QString());
        const QStringList told = log.messages(LogLevel::Info).filter(QStringLiteral("Featured"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().endsWith(u"Featured fileset ids not in the catalog, left out: 77, 88"), qPrintable(told.first()));

        // Naming none of the catalog: no heading, the list as without the key.
        home.catalog().setFeaturedFilesetIds({77});
        QVERIFY(!home.hasFeatured());
        QCOMPARE(home.itemCount(), 5);
        home.catalog().setFeaturedFilesetIds({});
        QVERIFY(!home.hasFeatured());
    }

    // ---- Search --------------------------------------------------------------------------

    void search_titleMatchesThenPublisherOrDescription_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("alsoFoundStart");
        QTest::newRow("two characters: titles only") << "ma" << QStringList{"Atlas Maps"} << -1;
        QTest::newRow("title first, then publisher and description")
            << "maps" << QStringList{"Atlas Maps", "Board", "Chess"} << 1;
        QTest::newRow("ignoring case, in the plain text only") << "MAPS OF" << QStringList{"Chess"} << 0;
        QTest::newRow("markup is not searched") << "<b>" << QStringList{} << -1;
        QTest::newRow("a character reference reads as its character") << "offline maps" << QStringList{"Atlas Maps"} << 0;
        QTest::newRow("nothing anywhere") << "zebra" << QStringList{} << -1;
    }
    void search_titleMatchesThenPublisherOrDescription()
    {
        QFETCH(QString, term);
        QFETCH(QStringList, titles);
        QFETCH(int, alsoFoundStart);
        setCatalog();
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        home.setSearchTerm(term);
        QCOMPARE(shownTitles(home), titles);
        QCOMPARE(home.alsoFoundStart(), alsoFoundStart);
        QCOMPARE(home.itemCount(), int(titles.size()));
    }

    void search_inACategory_saysWhere_andCanWiden()
    {
        setCatalog();
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        // The sidebar: all categories, Games, Work.
        home.selectCategory(2);
        QCOMPARE(home.selectedCategoryName(), QStringLiteral("Work"));
        QCOMPARE(home.resultsHint().toString(), QString());
        home.setSearchTerm(QStringLiteral("chess"));
        // Chess is in Games: nothing in Work, and the hint says so.
        QCOMPARE(shownTitles(home), QStringList{});
        QCOMPARE(home.resultsHint().toString(), QStringLiteral("Results in Work"));
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        QCOMPARE(home.resultsHint().toString(), QStringLiteral("Ergebnisse in Work"));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());

        home.searchAllCategories();
        QCOMPARE(home.searchTerm(), QStringLiteral("chess"));
        QVERIFY(!home.catalog().searchAndFilter().category.value());
        QCOMPARE(shownTitles(home), QStringList{"Chess"});
        QCOMPARE(home.resultsHint().toString(), QString());
    }

    void searchIndex_followsAChangedDescription()
    {
        int parses = 0;
        SecondarySearchIndex index([&parses](const QString &html) {
            ++parses;
            return convertHtmlToPlainString(html);
        });
        FilesetModel fileset = described(1001, QStringLiteral("Atlas"), QStringLiteral("<p>Old text</p>"));
        const QByteArray old = SecondarySearchIndex::fold(QStringLiteral("old"));
        QVERIFY(index.contains(fileset, old));
        QVERIFY(index.contains(fileset, old));
        QCOMPARE(parses, 1);
        fileset.description = QStringLiteral("<p>New text</p>");
        QVERIFY(!index.contains(fileset, old));
        QVERIFY(index.contains(fileset, SecondarySearchIndex::fold(QStringLiteral("NEW"))));
        QCOMPARE(parses, 2);
        // The publisher and the description are apart: no match across them.
        fileset.publisher = QStringLiteral("Acme");
        QVERIFY(!index.contains(fileset, SecondarySearchIndex::fold(QStringLiteral("acme new"))));
        index.keepOnly({});
        QCOMPARE(index.size(), 0);
    }

    // ---- The count -------------------------------------------------------------------------

    void itemCount_groupsDigitsForTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "10,000";
        QTest::newRow("de") << "de" << "10.000";
        QTest::newRow("fr") << "fr" << QStringLiteral("10\u202f000");
    }
    void itemCount_groupsDigitsForTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QList<FilesetModel> many;
        for (int i = 0; i < 10'000; ++i)
            many.append(makeFileset(i + 1, QStringLiteral("App %1").arg(i)));
        api->setFilesets(many);
        DesktopHomeScreenState &home = startScreen();
        QVERIFY(waitForFetches(1));
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QCOMPARE(home.itemCountText().toString(), text);
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }
};

QTEST_MAIN(TestHomeSections)
#include "tst_home_sections.moc"
