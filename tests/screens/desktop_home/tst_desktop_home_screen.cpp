// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "l10n/translate_language.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "ui/navigation/navigator.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::makeCategory;
using test::makeFileset;
using test::QmlScene;

namespace {

// Walks depth first and puts an item before its children, so positions in the result follow the
// item tree and can be compared with indexOf. A hidden item cuts off its whole subtree, and null
// gives an empty list.
QStringList visibleNames(QQuickItem *item)
{
    QStringList names;
    if (!item || !item->isVisible())
        return names;
    const QString name = QmlScene::accessibleName(item);
    // An item without a name adds nothing, but its children are still visited, so plain layout
    // containers do not hide what they hold.
    if (!name.isEmpty())
        names.append(name);
    for (QQuickItem *child : item->childItems())
        names.append(visibleNames(child));
    return names;
}

// Keys go to the window and from there to the item with active focus, so the caller has to focus
// the field first. Keep to Latin-1 text: toLatin1 gives 0 for other characters.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Focus may sit on an unnamed inner part of a control, so this climbs to the nearest ancestor with
// an object name. The result is empty when nothing has focus or no ancestor is named.
QString focusedName(QQuickWindow *window)
{
    QQuickItem *item = window->activeFocusItem();
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

} // namespace

// The whole home screen offscreen against the fake daemon API, read through what a screen
// reader sees and driven with mouse and keyboard.
class TestDesktopHomeScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    // Gets a bare pointer to the fake in init, so it has to go before api does. The declaration
    // order gives the same teardown as cleanup, since members are destroyed in reverse.
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<QmlScene> scene;

    // Borrowed from the loaded root and set by loadScreen; it is of use only while the scene
    // lives.
    DesktopHomeScreenState *home = nullptr;

    // Also sets home. Null means that the QML did not load or that the root has no usable state,
    // so callers stop there and print the scene's errors.
    QQuickItem *loadScreen(QSize size = QSize(1280, 720))
    {
        scene = std::make_unique<QmlScene>(size);
        QQuickItem *root = scene->load(QStringLiteral("DesktopHomeScreen { anchors.fill: parent }"));
        if (!root)
            return nullptr;
        // A property that is absent or of another type converts to null, which fails the load here
        // instead of crashing later in a test.
        home = root->property("state").value<DesktopHomeScreenState *>();
        return home ? root : nullptr;
    }

    // Looks the name up afresh at each call, which lets QTRY_VERIFY wait for an item to come or
    // go. With several matches the first one is taken.
    QQuickItem *named(const QString &name)
    {
        const QList<QQuickItem *> found = scene->findByAccessibleName(name);
        return found.isEmpty() ? nullptr : found.first();
    }

private Q_SLOTS:
    void init()
    {
        // The translator is shared by the whole process and the tests compare English texts, so
        // the language is set anew for each test.
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        // The last argument is the category: Office Suite lies in 2, Photo Editor in 3 and Wi-Fi
        // Profile in 1. Choosing Graphics or Office therefore leaves one item.
        api->setFilesets({makeFileset(1, QStringLiteral("Office Suite"), FilesetType::app, FilesetStatus::installed, 2),
                          makeFileset(2, QStringLiteral("Photo Editor"), FilesetType::app, FilesetStatus::notInstalled, 3),
                          makeFileset(3, QStringLiteral("Wi-Fi Profile"), FilesetType::profile, FilesetStatus::installed, 1)});
        // Office names category 1 as its parent and is thus a child of Work. Work is given before
        // Graphics so that sorting by name makes a visible difference.
        api->setCategories({makeCategory(1, QStringLiteral("Work")), makeCategory(2, QStringLiteral("Office"), 1),
                            makeCategory(3, QStringLiteral("Graphics"))});
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        // The home route is the bottom of the stack, so a depth of 1 means that no notice is open.
        Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
    }
    void cleanup()
    {
        // The scene goes first because its items still use the state and the services. The
        // registry goes before the fake it points to.
        scene.reset();
        home = nullptr;
        Navigator::instance()->clear();
        registry.reset();
        api.reset();
    }

    void readsTopBarSidebarAndList()
    {
        QQuickItem *root = loadScreen();
        QVERIFY2(root, qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QTRY_VERIFY(named(QStringLiteral("Items: 3")));
        // Rows and list items are laid out on the next frame.
        QTRY_VERIFY(named(QStringLiteral("Office Suite")));
        const QStringList names = visibleNames(root);
        for (const char *expected : {"Tessaro Kiosk", "Items:", "Search", "All Types", "All Statuses",
                                     "All Categories", "Graphics", "Work", "Device Info",
                                     "Office Suite", "Photo Editor", "Wi-Fi Profile"})
            QVERIFY2(names.contains(QString::fromLatin1(expected)), expected);
        // The search glass and the information icon are decoration: their neighbours name them.
        for (const char *key : {"search-icon", "information-button"}) {
            QVERIFY2(!names.contains(QString::fromLatin1(key)), key);
            QVERIFY2(QmlScene::accessibleName(scene->find(QString::fromLatin1(key))).isEmpty(), key);
        }
        // Roots sorted by name, children hidden until opened; no clear icon without a term.
        QVERIFY(names.indexOf(QStringLiteral("Graphics")) < names.indexOf(QStringLiteral("Work")));
        QVERIFY(!names.contains(QStringLiteral("Office")));
        QVERIFY(!names.contains(QStringLiteral("Clear search")));
        QCOMPARE(QmlScene::accessibleRole(named(QStringLiteral("Search"))), int(QAccessible::EditableText));
        QCOMPARE(QmlScene::accessibleRole(named(QStringLiteral("All Categories"))), int(QAccessible::TreeItem));
    }

    void searchIsDebouncedAndClearedAtOnce()
    {
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QQuickItem *field = scene->find(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        QSignalSpy filters(home, &DesktopHomeScreenState::filtersChanged);
        typeText(&scene->view(), QStringLiteral("off"));
        // Nothing yet: the term waits for 300 ms of quiet.
        QCOMPARE(home->searchTerm(), QString());
        QVERIFY(!scene->find(QStringLiteral("clear-search-term"))->isVisible());
        QTRY_COMPARE(home->searchTerm(), QStringLiteral("off"));
        QCOMPARE(filters.count(), 1);
        QTRY_VERIFY(named(QStringLiteral("Items: 1")));
        QQuickItem *clear = scene->find(QStringLiteral("clear-search-term"));
        QVERIFY(clear->isVisible());
        QCOMPARE(QmlScene::accessibleName(clear), QStringLiteral("Clear search"));

        QVERIFY(QMetaObject::invokeMethod(clear, "clicked"));
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(home->searchTerm(), QString());
        QVERIFY(!clear->isVisible());

        // Escape clears a term too; Ctrl+F comes back to the field from anywhere.
        typeText(&scene->view(), QStringLiteral("photo"));
        QTRY_COMPARE(home->searchTerm(), QStringLiteral("photo"));
        QTest::keyClick(&scene->view(), Qt::Key_Escape);
        QCOMPARE(home->searchTerm(), QString());
        QCOMPARE(field->property("text").toString(), QString());
        scene->find(QStringLiteral("deviceInfoRow"))->forceActiveFocus();
        QTest::keyClick(&scene->view(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasActiveFocus());
    }

    void tabReachesEveryControlInReadingOrder()
    {
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        // The list makes its cards when it lays out its rows.
        QTRY_VERIFY(scene->find(QStringLiteral("filesetItem-1")));
        scene->find(QStringLiteral("searchField"))->forceActiveFocus();
        QStringList order{focusedName(&scene->view())};
        // The starting name plus five Tabs give the six names compared below.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&scene->view(), Qt::Key_Tab);
            order.append(focusedName(&scene->view()));
        }
        // The category tree is a single stop although it has three rows; moving between rows is
        // left to the arrow keys.
        QCOMPARE(order, (QStringList{"searchField", "typeFilter", "statusFilter", "desktopCategoriesList",
                                     "deviceInfoRow", "filesetItem-1"}));
    }

    void categoryTreeByKeyboard()
    {
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QQuickItem *tree = scene->find(QStringLiteral("desktopCategoriesList"));
        tree->forceActiveFocus();
        // Rows: All Categories, Graphics, Work.
        QTest::keyClick(&scene->view(), Qt::Key_Down);
        QTest::keyClick(&scene->view(), Qt::Key_Down);
        QCOMPARE(tree->property("currentRow").toInt(), 2);
        QTest::keyClick(&scene->view(), Qt::Key_Right);
        QTRY_VERIFY(named(QStringLiteral("Office")));
        QTest::keyClick(&scene->view(), Qt::Key_Right);
        QCOMPARE(tree->property("currentRow").toInt(), 3);
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        QVERIFY(home->catalog().searchAndFilter().category.value());
        QCOMPARE(home->catalog().searchAndFilter().category.value()->name, QStringLiteral("Office"));
        QTRY_VERIFY(named(QStringLiteral("Items: 1")));
        QTest::keyClick(&scene->view(), Qt::Key_Left);
        QCOMPARE(tree->property("currentRow").toInt(), 2);
        QTest::keyClick(&scene->view(), Qt::Key_Left);
        QTRY_VERIFY(!named(QStringLiteral("Office")));
        QTest::keyClick(&scene->view(), Qt::Key_Home);
        QTest::keyClick(&scene->view(), Qt::Key_Space);
        QVERIFY(!home->catalog().searchAndFilter().category.value());
    }

    void categoryRowsHoverAndDoubleTap()
    {
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QTRY_VERIFY(named(QStringLiteral("Work")) && named(QStringLiteral("Work"))->y() > 0);
        QQuickItem *graphics = named(QStringLiteral("Graphics"));
        QQuickItem *work = named(QStringLiteral("Work"));
        const auto hovered = [&] {
            QStringList rows;
            for (QQuickItem *row : {named(QStringLiteral("All Categories")), graphics, work}) {
                if (row->property("isHovered").toBool())
                    rows.append(QmlScene::accessibleName(row));
            }
            return rows;
        };
        const auto over = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
        // Over the name and over the icon, the row is hovered.
        QQuickItem *name = nullptr;
        for (QQuickItem *child : graphics->findChildren<QQuickItem *>(QStringLiteral("categoryName")))
            name = child;
        QVERIFY(name);
        QTest::mouseMove(&scene->view(), over(name));
        QTRY_COMPARE(hovered(), QStringList{QStringLiteral("Graphics")});
        QQuickItem *icon = nullptr;
        for (QQuickItem *child : work->findChildren<QQuickItem *>(QStringLiteral("categoryAssetIcon")))
            icon = child;
        QVERIFY(icon);
        QTest::mouseMove(&scene->view(), over(icon));
        QTRY_COMPARE(hovered(), QStringList{QStringLiteral("Work")});

        // A double tap on a leaf selects nothing, even after the time for a tap has passed.
        QSignalSpy filters(home, &DesktopHomeScreenState::filtersChanged);
        QTest::mouseDClick(&scene->view(), Qt::LeftButton, {}, over(graphics->findChildren<QQuickItem *>(QStringLiteral("categoryName")).constLast()));
        QTest::qWait(2 * qGuiApp->styleHints()->mouseDoubleClickInterval());
        QVERIFY(!home->catalog().searchAndFilter().category.value());
        QCOMPARE(filters.size(), 0);
        QCOMPARE(home->categoriesModel()->count(), 3);

        // After a click the tint goes with the pointer: one row looks hovered, the selected one.
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, over(name));
        QTRY_VERIFY(home->catalog().searchAndFilter().category.value());
        QCOMPARE(home->catalog().searchAndFilter().category.value()->name, QStringLiteral("Graphics"));
        QTest::mouseMove(&scene->view(), over(icon));
        QTRY_COMPARE(hovered(), QStringList{QStringLiteral("Work")});
        QTest::mouseMove(&scene->view(), QPoint(1000, 400));
        QTRY_COMPARE(hovered(), QStringList());
    }

    // The open type menu shows each entry whole, its icon and label where the closed box
    // shows them.
    void typeMenuLinesUpWithTheBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("fr") << QStringLiteral("fr");
    }
    void typeMenuLinesUpWithTheBox()
    {
        QFETCH(QString, language);
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QQuickItem *types = scene->find(QStringLiteral("typeFilter"));
        QTRY_COMPARE(types->property("count").toInt(), 3);
        const auto labels = [&] {
            QList<QQuickItem *> found;
            const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                if (item->objectName() == u"filterEntryLabel" && item->isVisible())
                    found.append(item);
                for (QQuickItem *child : item->childItems())
                    collect(child);
            };
            collect(scene->view().contentItem());
            return found;
        };
        QQuickItem *closed = nullptr;
        for (QQuickItem *label : labels()) {
            if (types->isAncestorOf(label))
                closed = label;
        }
        QVERIFY(closed);
        QVERIFY(!closed->property("truncated").toBool());
        auto *popup = types->property("popup").value<QObject *>();
        QVERIFY(popup);
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        // The entries are the labels of no closed box (the status box has one too).
        QQuickItem *statuses = scene->find(QStringLiteral("statusFilter"));
        const auto entryLabels = [&] {
            QList<QQuickItem *> entries = labels();
            entries.removeIf([&](QQuickItem *label) { return types->isAncestorOf(label) || statuses->isAncestorOf(label); });
            return entries;
        };
        QTRY_COMPARE(entryLabels().size(), 3);
        QList<QQuickItem *> entries = entryLabels();
        std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        QCOMPARE(entries.first()->property("text").toString(), closed->property("text").toString());
        for (QQuickItem *entry : std::as_const(entries)) {
            QVERIFY2(!entry->property("truncated").toBool(), qPrintable(entry->property("text").toString()));
            QCOMPARE(entry->mapToScene({}).x(), closed->mapToScene({}).x());
        }
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    }

    void mouseOnCategoriesAndFilters()
    {
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        // A tap selects; a tap on a leaf's row shows no caret and a double tap does nothing.
        QTRY_VERIFY(named(QStringLiteral("Work")) && named(QStringLiteral("Work"))->y() > 0);
        QQuickItem *graphics = named(QStringLiteral("Graphics"));
        for (QQuickItem *child : graphics->findChildren<QQuickItem *>(QStringLiteral("caretArea")))
            QVERIFY(!child->isVisible());
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, graphics->mapToScene(QPointF(60, 20)).toPoint());
        QTRY_COMPARE(home->itemCount(), 1);
        QTest::mouseDClick(&scene->view(), Qt::LeftButton, {}, graphics->mapToScene(QPointF(60, 20)).toPoint());
        QCOMPARE(home->categoriesModel()->count(), 3);
        // The caret opens a parent without selecting it.
        QQuickItem *work = named(QStringLiteral("Work"));
        QQuickItem *caret = nullptr;
        for (QQuickItem *child : work->findChildren<QQuickItem *>(QStringLiteral("caretArea")))
            caret = child;
        QVERIFY(caret);
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, caret->mapToScene(QPointF(caret->width() / 2, caret->height() / 2)).toPoint());
        QTRY_VERIFY(named(QStringLiteral("Office")));
        QCOMPARE(home->catalog().searchAndFilter().category.value()->name, QStringLiteral("Graphics"));

        // The type drop-down offers the catalog's types in menu order.
        QQuickItem *types = scene->find(QStringLiteral("typeFilter"));
        QCOMPARE(types->property("count").toInt(), 3);
        QCOMPARE(QmlScene::accessibleName(types), QStringLiteral("All Types"));
        QVERIFY(QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 2)));
        QCOMPARE(home->typeFilter(), int(FilesetType::profile));
        QTRY_COMPARE(QmlScene::accessibleName(types), QStringLiteral("Profiles"));
        QQuickItem *statuses = scene->find(QStringLiteral("statusFilter"));
        QVERIFY(QMetaObject::invokeMethod(statuses, "activated", Q_ARG(int, 2)));
        QCOMPARE(home->statusFilter(), int(FilterStatus::notInstalled));
        QTRY_COMPARE(QmlScene::accessibleName(statuses), QStringLiteral("Not Installed"));
    }

    // A change of language while the screen is shown reaches each text the controllers chose:
    // the count, the chosen type, the made-up category, the results hint and a card's reason.
    void aChangeOfLanguageReachesTheShownScreen()
    {
        api->setFilesets({makeFileset(1, QStringLiteral("Office Suite"), FilesetType::app, FilesetStatus::installed, 2),
                          makeFileset(2, QStringLiteral("Photo Editor"), FilesetType::app,
                                      FilesetStatus::uninstallationError, 3)});
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        home->selectCategory(1);
        home->setSearchTerm(QStringLiteral("Photo"));
        QQuickItem *types = scene->find(QStringLiteral("typeFilter"));
        QVERIFY(QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 1)));
        QTRY_VERIFY(named(QStringLiteral("Results in Graphics")));
        const auto description = [&] {
            QQuickItem *text = scene->find(QStringLiteral("filesetDescription"));
            return text ? text->property("text").toString() : QString();
        };
        QTRY_COMPARE(description(), QStringLiteral("Uninstallation of Photo Editor failed. Please try again later or "
                                                   "contact your Administrator"));

        Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QTRY_VERIFY(named(QStringLiteral("Résultats dans Graphics")));
        QVERIFY(named(QStringLiteral("Éléments : 1")));
        QVERIFY(named(QStringLiteral("Toutes les catégories")));
        QCOMPARE(QmlScene::accessibleName(types), QStringLiteral("Applications"));
        QCOMPARE(description(),
                 QStringLiteral("La déinstallation de Photo Editor a échoué. Veuillez réessayer ou contacter votre administrateur"));
        for (const char *english : {"Results in Graphics", "All Categories", "Apps", "Items: 1"})
            QVERIFY2(!named(QString::fromUtf8(english)), english);
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        QTRY_VERIFY(named(QStringLiteral("All Categories")));
    }

    void bannerAndFailedToLoad()
    {
        // Set before the screen loads, so the first fetch already runs without a socket
        // connection.
        api->setSocketConnected(false);
        QVERIFY2(loadScreen(), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QTRY_VERIFY(named(QStringLiteral("Connection to the client failed. Please contact your admin.")));

        api->setSocketConnected(true);
        // With the socket up again and the second flag false, the banner must change from the
        // client's text to the server's.
        api->setControllerState(FakeServerApi::stateWith(true, false));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(named(QStringLiteral("Connection to the server failed. Please check your internet connection or contact your admin.")));

        api->setControllerState(FakeServerApi::stateWith(true, true));
        // Both connections are good again and only the fetch fails, so this case is told by the
        // failure text while the banner stays hidden.
        api->setFilesetsError(std::make_exception_ptr(ServerApiTimeoutException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(named(QStringLiteral("Failed to load data")));
        QVERIFY(!named(QStringLiteral("Office Suite")));
        QVERIFY(!scene->find(QStringLiteral("homeBanner"))->isVisible());
    }

    void nothingBehindTheLockedNotice()
    {
        QQuickItem *root = loadScreen();
        QVERIFY2(root, qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        QQuickItem *body = scene->find(QStringLiteral("homeBody"));
        // Takes the healthy state and changes the tracking state alone; the lambda runs on the
        // spot and passes its result on.
        api->setControllerState([] {
            ControllerState state = FakeServerApi::stateWith(true, true);
            state.trackingState = TrackingState::missing;
            return state;
        }());
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(Navigator::instance()->currentRouteName(), QString::fromLatin1(missingDeviceModalRoute));
        // The notice for a missing device leaves the home screen visible behind it, unlike the
        // locked one below.
        QVERIFY(body->isVisible());
        // Closes the first notice by hand so that the locked one opens from the home route.
        Navigator::instance()->pop();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setFilesetsError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(Navigator::instance()->currentRouteName(), QString::fromLatin1(lockedDeviceModalRoute));
        QTRY_VERIFY(!body->isVisible());
        // With no error set, the next fetch succeeds. Nothing pops the route here, so the depth of
        // 1 at the end shows that the screen closed the locked notice itself.
        api->setFilesetsError(nullptr);
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(body->isVisible());
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    void splitViewFromTheDivider()
    {
        QVERIFY2(loadScreen(QSize(1280, 720)), qPrintable(scene->errors()));
        // Nothing in this test reads the catalog, so it does not wait for a fetch.
        QQuickItem *divider = scene->find(QStringLiteral("home_splitter"));
        QQuickItem *sidebar = scene->find(QStringLiteral("desktopHomeSidebar"));
        QCOMPARE(sidebar->width(), 256.0);
        // One pixel into the divider, which follows a sidebar of 256, so the grip is at x 257.
        // Moving it by 100 gives 357: the sidebar's edge goes to the pointer, not to 256 + 100.
        const QPoint grip = divider->mapToScene(QPointF(1, 100)).toPoint();
        QTest::mousePress(&scene->view(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(&scene->view(), grip + QPoint(100, 0));
        QTRY_COMPARE(sidebar->width(), 357.0);
        // Past half the window the list keeps half the window.
        QTest::mouseMove(&scene->view(), grip + QPoint(900, 0));
        // The pointer is at 257 + 900 = 1157, but the width stops at 1280 - 2 - 640 = 638, where 2
        // is the divider.
        QTRY_COMPARE(sidebar->width(), 1280.0 - 2 - 640);
        QTest::mouseRelease(&scene->view(), Qt::LeftButton, {}, grip + QPoint(900, 0));
        QCOMPARE(scene->find(QStringLiteral("homeListArea"))->width(), 640.0);

        // A wider window keeps the proportion.
        scene->view().resize(1920, 720);
        // 1920 is 1.5 times 1280, so the sidebar grows from 638 to 957.
        QTRY_COMPARE(sidebar->width(), (1280.0 - 2 - 640) * 1.5);
    }

    void narrowWindowScrollsTheTopBar()
    {
        QVERIFY2(loadScreen(QSize(640, 600)), qPrintable(scene->errors()));
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home->isLoading());
        // The filters still fit into the bar's scrollable row; nothing overlaps the sidebar.
        QQuickItem *status = scene->find(QStringLiteral("statusFilter"));
        QQuickItem *bar = scene->find(QStringLiteral("desktopTopBar"));
        // Brought into the bar's coordinates so that it can be compared with the bar's width. A
        // right edge beyond that width means the filter is reached by scrolling.
        const QRectF statusRect = status->mapRectToItem(bar, QRectF(0, 0, status->width(), status->height()));
        QVERIFY(statusRect.right() > bar->width());
        QQuickItem *scroller = status->parentItem();
        // The filter sits somewhere inside the flickable's content, so the parents are climbed
        // until one is a flickable. Asking by class name needs no private Qt Quick header.
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);
        QVERIFY(scroller->property("interactive").toBool());
        // Both minimum widths fit at 640: 256 + 2 + 320 = 578.
        QVERIFY(scene->find(QStringLiteral("desktopHomeSidebar"))->width() >= 256);
        QVERIFY(scene->find(QStringLiteral("homeListArea"))->width() >= 320);
    }
};

// Quick items need a GUI application object, so the guiless variant would not do here.
QTEST_MAIN(TestDesktopHomeScreen)
#include "tst_desktop_home_screen.moc"
