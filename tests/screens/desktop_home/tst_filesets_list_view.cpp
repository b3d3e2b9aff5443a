// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "models/fileset_list_model.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "themes/theme.h"
#include "ui/images/icon_image_store.h"

#include <QBuffer>
#include <QImage>
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::QmlScene;

namespace {

// A fileset that can be installed and uninstalled, so its card offers an action by default; a test
// changes the one field it is about. Copies share the status model, so a test can keep its copy
// and change the status on the card through it.
FilesetModel entry(qint64 id, const QString &title, FilesetStatus status = FilesetStatus::notInstalled,
                   FilesetType type = FilesetType::app)
{
    FilesetModel model = test::makeFileset(id, title, type, status);
    model.installability = FilesetInstallability::installable;
    model.uninstallability = FilesetInstallability::uninstallable;
    model.isVpp = false;
    return model;
}

// The ids run from 1 to count in list order, so the fileset at index i has the id i + 1.
QList<FilesetModel> catalogOf(int count)
{
    QList<FilesetModel> filesets;
    for (int i = 1; i <= count; ++i)
        filesets.append(entry(i, QStringLiteral("Fileset %1").arg(i)));
    return filesets;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    // In a helper, QVERIFY records the failure and returns from the helper alone; the calling test
    // carries on to its next check.
    QVERIFY(item);
    // The mouse event wants window coordinates, so the item's centre is mapped through its
    // parents, scrolling included.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

class TestFilesetsListView : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    // QML gets a plain pointer to the model, so the model must outlive the scene. cleanup resets
    // them in that order.
    std::unique_ptr<FilesetListModel> model;
    std::unique_ptr<QmlScene> scene;

    // Fills the model, then loads the list in a window of the given size. Returns null if the QML
    // does not load, with its errors written as a warning.
    QQuickItem *show(QSize size, const QList<FilesetModel> &filesets)
    {
        model->setFilesets(filesets);
        scene = std::make_unique<QmlScene>(size);
        // Must come before the load, since the QML text below refers to testModel by name as soon
        // as it is created.
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testModel"), model.get());
        QQuickItem *list = scene->load(QStringLiteral("FilesetsList { anchors.fill: parent; filesets: testModel }"));
        if (!list)
            qWarning() << scene->errors();
        return list;
    }
    // Null when the card does not exist, which is also the case for a row scrolled far out of
    // view.
    QQuickItem *card(qint64 id) const { return scene->find(u"filesetItem-" + QString::number(id)); }
    QQuickItem *inCard(qint64 id, const char *name) const
    {
        QQuickItem *c = card(id);
        if (!c)
            return nullptr;
        // Returns the first match. Names such as "filesetTitle" occur in every card, so the search
        // is kept within one card.
        for (QQuickItem *item : c->findChildren<QQuickItem *>(QString::fromLatin1(name)))
            return item;
        return nullptr;
    }
    // The cards in the window's item tree (delegates are not QObject children of the list).
    // A part of a card is shown when it exists and is visible (badges that do not apply, or a
    // progress bar without a progress, are not made).
    bool badgeShown(qint64 id, const char *name) const
    {
        // A missing part and a hidden one both count as not shown, so a test need not know which
        // of the two the card uses.
        QQuickItem *badge = inCard(id, name);
        return badge && badge->isVisible();
    }
    int cardsAlive() const
    {
        int count = 0;
        // Walks the visual tree with a list of items still to visit, starting at the window's
        // content item. An object tree search would miss the delegates.
        QList<QQuickItem *> pending{scene->view().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName().startsWith(u"filesetItem-"))
                ++count;
            pending.append(item->childItems());
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        // Gives the Navigator a home route to start from; cleanup clears it again, since the
        // instance is shared by all tests.
        Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        model = std::make_unique<FilesetListModel>();
        SnackBarQueue::instance()->clear();
    }
    void cleanup()
    {
        // The scene goes first because its bindings still read the model. The fake server goes
        // last because the registry holds a plain pointer to it.
        scene.reset();
        model.reset();
        Navigator::instance()->clear();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
    }

    void columnsAndBox_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("boxX");
        QTest::addColumn<double>("cardsWidth");
        QTest::newRow("1000 wide: two, from the left") << 1000 << 2 << 0.0 << 976.0;
        QTest::newRow("1700 wide: four in 1668, centred") << 1700 << 4 << 16.0 << 1644.0;
    }
    void columnsAndBox()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(double, boxX);
        QFETCH(double, cardsWidth);
        QQuickItem *list = show(QSize(width, 800), catalogOf(8));
        QVERIFY(list);
        QCOMPARE(list->property("columns").toInt(), columns);
        QQuickItem *first = card(1);
        QVERIFY(first);
        // The card, its row of cells, the grid row, the list's row (with its section heading).
        QQuickItem *row = first->parentItem()->parentItem()->parentItem();
        QCOMPARE(row->x(), boxX);
        QCOMPARE(row->width(), cardsWidth);
        const double cell = (cardsWidth - 16 * (columns - 1)) / columns;
        QCOMPARE(first->width(), cell);
        // The cards of one row stand side by side, 16 apart.
        QCOMPARE(card(2)->mapToItem(row, QPointF()).x(), cell + 16);
    }

    void fiveInThreeColumns_lastRowFilledUp()
    {
        QQuickItem *list = show(QSize(1300, 800), catalogOf(5));
        QVERIFY(list);
        QCOMPARE(list->property("columns").toInt(), 3);
        QQuickItem *view = scene->find(QStringLiteral("filesetsListView"));
        // The view counts rows, not filesets: five in three columns make two.
        QCOMPARE(view->property("count").toInt(), 2);
        QQuickItem *lastRow = card(4)->parentItem()->parentItem();
        // The same row object proves that 4 and 5 stand in one row.
        QCOMPARE(card(5)->parentItem()->parentItem(), lastRow);
        // Two cards and one empty cell, all as wide as the cards above.
        const QList<QQuickItem *> cells = card(4)->parentItem()->childItems();
        int shown = 0;
        for (QQuickItem *cell : cells) {
            if (cell->width() <= 0)
                continue; // the repeaters
            QCOMPARE(cell->width(), card(1)->width());
            ++shown;
        }
        QCOMPARE(shown, 3);
    }

    void noFilesets_showsNoSearchResults()
    {
        QVERIFY(show(QSize(1000, 800), {}));
        QCOMPARE(scene->findByAccessibleName(QStringLiteral("No search results found")).size(), 1);
        QCOMPARE(scene->findByAccessibleName(QStringLiteral("There are no items that match your search")).size(), 1);
        // The view still exists without filesets and is merely hidden, so it can be looked up
        // here.
        QVERIFY(!scene->find(QStringLiteral("filesetsListView"))->isVisible());

        // A catalog arrives: the cards replace the message.
        model->setFilesets(catalogOf(2));
        QTRY_VERIFY(card(2));
        QVERIFY(!scene->find(QStringLiteral("noSearchResults"))->isVisible());
    }

    void loading_showsOnlyTheIndicator()
    {
        QQuickItem *list = show(QSize(1000, 800), catalogOf(3));
        // Set with three filesets in the model, so it shows that loading wins over the cards as
        // well as over the empty message.
        list->setProperty("isLoading", true);
        QVERIFY(scene->find(QStringLiteral("filesetsListLoading"))->isVisible());
        QVERIFY(!scene->find(QStringLiteral("filesetsListView"))->isVisible());
        QVERIFY(!scene->find(QStringLiteral("noSearchResults"))->isVisible());
    }

    void card_textsAndDescription()
    {
        FilesetModel withHtml = entry(1, QStringLiteral("Editor"));
        withHtml.categoryName = QStringLiteral("Tools");
        withHtml.description = QStringLiteral("<p>Hello <b>World</b></p>");
        FilesetModel bare = entry(2, QStringLiteral("Browser"));
        QVERIFY(show(QSize(1000, 800), {withHtml, bare}));

        QCOMPARE(inCard(1, "filesetTitle")->property("text").toString(), QStringLiteral("Editor"));
        QCOMPARE(inCard(1, "filesetCategory")->property("text").toString(), QStringLiteral("Tools"));
        QVERIFY(inCard(1, "filesetCategory")->isVisible());
        QQuickItem *description = inCard(1, "filesetDescription");
        QCOMPARE(description->property("text").toString(), QStringLiteral("Hello World"));
        QCOMPARE(description->property("lineCount").toInt(), 1);
        QCOMPARE(QmlScene::accessibleName(card(1)), QStringLiteral("Editor"));

        // Without a category only the title; without a description "No Description" in grey
        // (its tone that reads on the card).
        QVERIFY(!inCard(2, "filesetCategory")->isVisible());
        QQuickItem *none = inCard(2, "filesetDescription");
        QCOMPARE(none->property("text").toString(), QStringLiteral("No Description"));
        QCOMPARE(none->property("color").value<QColor>(), Theme::instance()->secondaryText());
        QCOMPARE(description->property("color").value<QColor>(), Theme::instance()->colorScheme().onSurface);
    }

    void card_badges()
    {
        // One fileset for each badge: a waiting update, an installed one that another depends on,
        // a failed installation and one that needs a restart. The first also shows that badges
        // which do not apply stay away.
        FilesetModel update = entry(1, QStringLiteral("OS update"), FilesetStatus::pendingInstallation, FilesetType::update);
        FilesetModel dependent = entry(2, QStringLiteral("Runtime"), FilesetStatus::installed);
        dependent.uninstallability = FilesetInstallability::dependentIsInstalled;
        FilesetModel failed = entry(3, QStringLiteral("Broken"), FilesetStatus::installationError);
        FilesetModel hard = entry(4, QStringLiteral("Driver"));
        hard.rebootMode = FilesetRebootMode::hard;
        QVERIFY(show(QSize(1300, 800), {update, dependent, failed, hard}));

        QVERIFY(badgeShown(1, "updateBadge"));
        QCOMPARE(QmlScene::accessibleName(inCard(1, "updateBadge")), QStringLiteral("Update available"));
        QVERIFY(!badgeShown(1, "problemBadge"));

        // The same badge serves for a hint and for an error, and its accessible name tells them
        // apart.
        QCOMPARE(QmlScene::accessibleName(inCard(2, "problemBadge")), QStringLiteral("information"));
        QVERIFY(badgeShown(2, "problemBadge"));
        QCOMPARE(QmlScene::accessibleName(inCard(3, "problemBadge")), QStringLiteral("error"));
        QCOMPARE(inCard(3, "problemBadge")->property("source").toUrl().toString(),
                 QStringLiteral("qrc:/assets/icons/warning--alt.svg"));
        QVERIFY(badgeShown(4, "restartBadge"));
        QCOMPARE(QmlScene::accessibleName(inCard(4, "restartBadge")),
                 QStringLiteral("Device will restart during installation"));
        QVERIFY(!badgeShown(1, "restartBadge"));

        // Resting the pointer on the warning opens its tooltip: why the installation failed.
        QQuickItem *warning = inCard(3, "problemBadge");
        // A point inside the badge, in its own coordinates, mapped to the window.
        QTest::mouseMove(&scene->view(), warning->mapToScene(QPointF(12, 12)).toPoint());
        QObject *wrapper = warning->findChild<QObject *>(QStringLiteral("tooltipWrapper"));
        QVERIFY(wrapper);
        // The tooltip need not open at once, so its state is polled.
        QTRY_VERIFY(wrapper->property("shown").toBool());
        QObject *tooltip = warning->findChild<QObject *>(QStringLiteral("tooltip"));
        QVERIFY(tooltip);
        QCOMPARE(tooltip->property("text").toString(), QStringLiteral("Installation failed"));

        // The update installs: its badge goes, without the list being given anything.
        update.statusModel->requestInstallation();
        update.statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
        QTRY_VERIFY(!badgeShown(1, "updateBadge"));
    }

    // A failed request's reason stays readable on its card (after its message has gone),
    // in the error colour, as plain text, until the status changes.
    void card_keepsTheFailureReasonUntilTheStatusChanges()
    {
        FilesetModel failed = entry(1, QStringLiteral("Editor"), FilesetStatus::notInstalled);
        failed.description = QStringLiteral("An editor.");
        failed.statusModel->updateStatus(FilesetStatus::installationError, QStringLiteral("<b>Disk</b> full"));
        QVERIFY(show(QSize(1000, 800), {failed}));
        QQuickItem *description = inCard(1, "filesetDescription");
        QCOMPARE(description->property("text").toString(), QStringLiteral("<b>Disk</b> full"));
        QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(description->property("color").value<QColor>(), Theme::instance()->colorScheme().error);
        failed.statusModel->requestInstallation();
        QTRY_COMPARE(description->property("text").toString(), QStringLiteral("An editor."));
        QCOMPARE(description->property("color").value<QColor>(), Theme::instance()->colorScheme().onSurface);
    }

    void tap_opensDetails_butNotOnADisabledAction()
    {
        QQuickItem *list = show(QSize(1000, 800),
                                {entry(1, QStringLiteral("Editor")),
                                 entry(2, QStringLiteral("Browser"), FilesetStatus::pendingInstallation)});
        QVERIFY(list);
        // The signal is declared in QML and has no C++ member to point to, so it is named by its
        // signature.
        QSignalSpy tapped(list, SIGNAL(filesetTapped(int)));
        click(&scene->view(), inCard(2, "filesetDescription"));
        QCOMPARE(tapped.size(), 1);
        // The signal carries the index in the list, not the id: fileset 2 is at index 1.
        QCOMPARE(tapped.first().first().toInt(), 1);

        // "Requested" is disabled: tapping it does nothing, and the card does not open.
        QQuickItem *requested = inCard(2, "filesetActionButton");
        QVERIFY(requested && requested->isVisible());
        QVERIFY(!requested->isEnabled());
        // A disabled button does not take the click, so it could fall through to the card behind
        // it. The count staying at 1 shows that the card does not open.
        click(&scene->view(), requested);
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(api->installCalls, 0);
    }

    void install_fromTheCard_andLocalStatusSurvivesAResort()
    {
        const QList<FilesetModel> filesets{entry(1, QStringLiteral("Editor")), entry(2, QStringLiteral("Browser")),
                                           entry(3, QStringLiteral("Mail"))};
        QQuickItem *list = show(QSize(1300, 800), filesets);
        QVERIFY(list);
        QSignalSpy tapped(list, SIGNAL(filesetTapped(int)));
        QQuickItem *install = inCard(2, "filesetActionButton");
        QCOMPARE(QmlScene::accessibleName(install), QStringLiteral("Install"));
        click(&scene->view(), install);
        QCOMPARE(api->installCalls, 1);
        QCOMPARE(api->requestedFilesets, QList<qint64>{2});
        // The button keeps its click to itself: installing must not open the details as well.
        QCOMPARE(tapped.size(), 0);
        // The status changes after the server's answer, so the button is looked up anew until it
        // says so.
        QTRY_COMPARE(QmlScene::accessibleName(inCard(2, "filesetActionButton")), QStringLiteral("Requested"));
        QCOMPARE(SnackBarQueue::instance()->text(), QStringLiteral("Installation successfully requested"));

        // Re-sorted: the card of fileset 2 moves; its group still says "Requested".
        model->setFilesets({filesets[2], filesets[1], filesets[0]});
        QTRY_COMPARE(card(3)->mapToItem(list, QPointF()).x(), 0.0);
        // Fileset 1 is now third, two cards and two gaps from the left. At 1300 wide a card is
        // (1300 - 24 - 32) / 3, about 414.67, so it starts near 861.33.
        QCOMPARE(card(1)->mapToItem(list, QPointF()).x(), 2 * (card(1)->width() + 16));
        QCOMPARE(QmlScene::accessibleName(inCard(2, "filesetActionButton")), QStringLiteral("Requested"));
        // The requested status belongs to the fileset and not to the place in the grid, so the
        // others must not pick it up.
        QCOMPARE(QmlScene::accessibleName(inCard(1, "filesetActionButton")), QStringLiteral("Install"));

        // The daemon's next word replaces it.
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(QmlScene::accessibleName(inCard(2, "filesetActionButton")), QStringLiteral("Install"));
    }

    void progressBar_onlyWithAProgress()
    {
        FilesetModel pending = entry(1, QStringLiteral("Editor"), FilesetStatus::pendingInstallation);
        QVERIFY(show(QSize(1000, 800), {pending}));
        // The bar is made only while it shows.
        QVERIFY(!badgeShown(1, "installProgress"));
        pending.statusModel->setProgress(0.3);
        QTRY_VERIFY(badgeShown(1, "installProgress"));
        QQuickItem *bar = inCard(1, "installProgress");
        QCOMPARE(bar->property("value").toDouble(), 0.3);
        QCOMPARE(QmlScene::accessibleName(bar), QStringLiteral("Downloading 30\u00a0%"));
        pending.statusModel->setProgress(0.75);
        QTRY_COMPARE(QmlScene::accessibleName(inCard(1, "installProgress")), QStringLiteral("Downloading 75\u00a0%"));
        pending.statusModel->setProgress(std::nullopt);
        QTRY_VERIFY(!badgeShown(1, "installProgress"));
    }

    void virtualized_onlyVisibleRowsExist()
    {
        QQuickItem *list = show(QSize(1300, 800), catalogOf(1000));
        QVERIFY(list);
        QQuickItem *view = scene->find(QStringLiteral("filesetsListView"));
        // 1000 filesets in three columns are 333 full rows and one with a single card.
        QCOMPARE(view->property("count").toInt(), 334);
        const int atTop = cardsAlive();
        // Fewer than 60 cards means fewer than 20 rows alive out of 334. The lower limit guards
        // against a count of 0 passing as virtualized.
        QVERIFY2(atTop > 0 && atTop < 60, qPrintable(QString::number(atTop)));
        QVERIFY(card(1));
        QVERIFY(!card(1000));
        // A method of the QML view, called by name. It jumps to the last row without passing the
        // rows between.
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        QTRY_VERIFY(card(1000));
        // The first row is let go once it is far away, so cards do not pile up while scrolling.
        QVERIFY(!card(1));
        QVERIFY2(cardsAlive() < 60, qPrintable(QString::number(cardsAlive())));
    }

    // The list is one Tab stop: Tab goes from the card the keyboard is on to its action
    // button and then out of the list; the arrow keys move between cards; Enter opens one.
    void keyboard_oneTabStopEnterAndArrows()
    {
        model->setFilesets(catalogOf(6));
        scene = std::make_unique<QmlScene>(QSize(1300, 800));
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testModel"), model.get());
        QQuickItem *root = scene->load(QStringLiteral(
            "Column { RaisedButton { objectName: \"before\"; text: \"Before\" }\n"
            "  FilesetsList { objectName: \"theList\"; width: 1300; height: 600; filesets: testModel }\n"
            "  RaisedButton { objectName: \"after\"; text: \"After\" } }"));
        QVERIFY2(root, qPrintable(scene->errors()));
        QQuickItem *list = scene->find(QStringLiteral("theList"));
        QSignalSpy tapped(list, SIGNAL(filesetTapped(int)));
        QQuickWindow *window = &scene->view();
        QTRY_VERIFY(card(6));
        scene->find(QStringLiteral("before"))->forceActiveFocus(Qt::TabFocusReason);

        // In: the first card; then its button; then out, past the other cards.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), card(1));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), inCard(1, "filesetActionButton"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), scene->find(QStringLiteral("after")));

        // Back in with Shift+Tab: the card the keyboard was on, through its button.
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(window->activeFocusItem(), inCard(1, "filesetActionButton"));
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(window->activeFocusItem(), card(1));

        // Arrow keys move between cards, a row down keeps the column; the list remembers
        // the card, and Tab reaches that card's button only.
        const int columns = list->property("columns").toInt();
        QVERIFY(columns >= 2 && columns < 6);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(window->activeFocusItem(), card(2));
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(window->activeFocusItem(), card(2 + columns));
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(window->activeFocusItem(), card(1 + columns));
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(window->activeFocusItem(), card(1));
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), inCard(2, "filesetActionButton"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), scene->find(QStringLiteral("after")));
        QTest::keyClick(window, Qt::Key_Backtab);
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(window->activeFocusItem(), card(2));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.last().first().toInt(), 1);

        // Install by keyboard: the button goes disabled ("Requested"), the focus stays on the card.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), inCard(2, "filesetActionButton"));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(api->installCalls, 1);
        QTRY_COMPARE(window->activeFocusItem(), card(2));
        QCOMPARE(tapped.size(), 1);
    }

    // The keys against a catalog of 1,000: each moves the focus to the card it names and the
    // list scrolls to show it whole.
    void keyboard_keysOnALargeCatalog_data()
    {
        QTest::addColumn<QString>("from"); // a card, or "last"
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");   // a card, "last", "+row", "+page", "-page", or "stays"
        QTest::newRow("End") << "0" << int(Qt::Key_End) << "last";
        QTest::newRow("Home") << "last" << int(Qt::Key_Home) << "0";
        QTest::newRow("Page Down") << "1" << int(Qt::Key_PageDown) << "+page";
        QTest::newRow("Page Up") << "500" << int(Qt::Key_PageUp) << "-page";
        QTest::newRow("Page Up near the top keeps the column") << "1" << int(Qt::Key_PageUp) << "1";
        QTest::newRow("Page Down near the end") << "998" << int(Qt::Key_PageDown) << "last";
        QTest::newRow("Down") << "0" << int(Qt::Key_Down) << "+row";
        QTest::newRow("Up from the first row") << "1" << int(Qt::Key_Up) << "stays";
        QTest::newRow("Left from the first column") << "0" << int(Qt::Key_Left) << "stays";
        QTest::newRow("Right from the last card") << "last" << int(Qt::Key_Right) << "stays";
        QTest::newRow("Down from the last row") << "last" << int(Qt::Key_Down) << "stays";
    }
    void keyboard_keysOnALargeCatalog()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QQuickItem *list = show(QSize(1300, 800), catalogOf(1000));
        QVERIFY(list);
        QQuickWindow *window = &scene->view();
        QTRY_VERIFY(card(1));
        const int columns = list->property("columns").toInt();
        const int last = 999;
        const int start = from == u"last" ? last : from.toInt();
        QVERIFY(QMetaObject::invokeMethod(list, "focusCard", Q_ARG(QVariant, start)));
        QTRY_COMPARE(window->activeFocusItem(), card(start + 1));
        QQuickItem *view = scene->find(QStringLiteral("filesetsListView"));
        const int rowsPerPage = int((view->height()) / (card(start + 1)->height() + 16));
        QVERIFY(rowsPerPage >= 1);

        QTest::keyClick(window, Qt::Key(key));
        int expected = start;
        if (to == u"last")
            expected = last;
        else if (to == u"+row")
            expected = start + columns;
        else if (to == u"+page")
            expected = start + rowsPerPage * columns;
        else if (to == u"-page")
            expected = start - rowsPerPage * columns;
        else if (to != u"stays")
            expected = to.toInt();
        QTRY_COMPARE(window->activeFocusItem(), card(expected + 1));
        QCOMPARE(list->property("currentIndex").toInt(), expected);
        // In view, whole.
        QQuickItem *focused = card(expected + 1);
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        const QRectF placed = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        QVERIFY2(shown.contains(placed), qPrintable(QStringLiteral("card at %1..%2, view %3..%4")
                                                        .arg(placed.top()).arg(placed.bottom())
                                                        .arg(shown.top()).arg(shown.bottom())));
    }

    // Scrolled far from the card the keyboard was on (the pointer's wheel), Tab still enters
    // the list there.
    void keyboard_tabComesBackToTheCardScrolledAway()
    {
        QQuickItem *list = show(QSize(1300, 600), catalogOf(300));
        QVERIFY(list);
        QQuickWindow *window = &scene->view();
        QVERIFY(QMetaObject::invokeMethod(list, "focusCard", Q_ARG(QVariant, 2)));
        QTRY_COMPARE(window->activeFocusItem(), card(3));
        QQuickItem *view = scene->find(QStringLiteral("filesetsListView"));
        list->setFocus(false);
        window->contentItem()->forceActiveFocus();
        for (double y = 0; y <= 3000; y += 100)
            view->setProperty("contentY", y);
        QTRY_VERIFY(!card(3));
        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_COMPARE(window->activeFocusItem(), card(3));
    }

    void categoryLabel_icons_data()
    {
        // The iconData column is the text the label gets. The bytes column names what is put into
        // the image store: a PNG, something that is no image, or nothing when empty. The shown
        // column is the kind of icon the label should settle on.
        QTest::addColumn<QString>("iconData");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("asset") << "assets/icons/grid.svg" << "" << "asset";
        QTest::newRow("web image that fails") << "http://127.0.0.1:1/icon.png" << "" << "fallback";
        QTest::newRow("Base64 image") << "iVBORw0KGgo=" << "png" << "bytes";
        QTest::newRow("Base64 that is no image") << "bm90IGFuIGltYWdl" << "garbage" << "fallback";
        QTest::newRow("text that does not decode") << "%%%" << "" << "fallback";
    }
    void categoryLabel_icons()
    {
        QFETCH(QString, iconData);
        QFETCH(QString, bytes);
        QFETCH(QString, shown);
        QString source;
        if (bytes == u"png") {
            // A small picture encoded in memory gives the store bytes that surely decode, without
            // a file on disk.
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            source = IconImageStore::shared().sourceFor(png);
        } else if (bytes == u"garbage") {
            // These bytes go through the store like a picture, so it is the failed decoding that
            // has to lead to the fallback.
            source = IconImageStore::shared().sourceFor(QByteArrayLiteral("not an image"));
        }
        scene = std::make_unique<QmlScene>(QSize(400, 100));
        // Passing both values in one arg call fills the two places in a single pass, so percent
        // signs in iconData are not taken for place markers.
        QQuickItem *label = scene->load(QStringLiteral("CategoryLabel { name: \"Tools\"; iconData: \"%1\"; iconSource: \"%2\" }")
                                            .arg(iconData, source));
        QVERIFY2(label, qPrintable(scene->errors()));
        // Polled, because a web image fails only after a while.
        QTRY_COMPARE(label->property("shownIcon").toString(), shown);
        QCOMPARE(QmlScene::accessibleName(label), QStringLiteral("Tools"));
        // The asset and the fallback are both drawn by the tinted asset icon, the first from the
        // path in iconData and the second from a fixed icon.
        if (shown == u"asset" || shown == u"fallback") {
            QQuickItem *icon = scene->find(QStringLiteral("categoryAssetIcon"));
            QVERIFY(icon->isVisible());
            QCOMPARE(icon->property("color").value<QColor>(), Theme::instance()->customColors().textDark);
            QCOMPARE(icon->property("source").toUrl(), QUrl(shown == u"asset" ? u"qrc:/" + iconData
                                                                              : u"qrc:/assets/icons/data--categorical.svg"_qs));
        }
    }

    void categoryLabel_longNameIsCut()
    {
        scene = std::make_unique<QmlScene>(QSize(400, 100));
        QQuickItem *label = scene->load(QStringLiteral(
            "CategoryLabel { name: \"A category with a name far too long for its place\"; iconData: \"assets/icons/grid.svg\"; "
            "maximumWidth: 120; color: \"#FF0000\" }"));
        QVERIFY2(label, qPrintable(scene->errors()));
        // The name alone is wider than 120, so the label keeps its limit by cutting the text, as
        // the truncated property confirms.
        QVERIFY(label->width() <= 120);
        QTRY_VERIFY(scene->find(QStringLiteral("categoryName"))->property("truncated").toBool());
        // The given color replaces the default dark tint of the icon.
        QCOMPARE(scene->find(QStringLiteral("categoryAssetIcon"))->property("color").value<QColor>(), QColor(Qt::red));
    }
};

// The scenes need a window and input events, so this test runs with a full GUI application.
QTEST_MAIN(TestFilesetsListView)
#include "tst_filesets_list_view.moc"
