// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"
#include "app/qml_module_import.h"

#include "services/service_registry.h"
#include "l10n/translate.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "themes/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/prepare_window.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

// Searches the window's whole object tree and returns null if the item has not been created, so a
// caller has to wait for a page before it uses the page's items.
QQuickItem *findItem(QQuickWindow *window, const char *objectName)
{
    return window->findChild<QQuickItem *>(QString::fromLatin1(objectName));
}

// Presses a control the way a click does, through its clicked() signal.
void press(QQuickItem *button)
{
    // A failed QVERIFY leaves only this helper. It marks the test as failed, but the calling test
    // runs on.
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

// The popups in the modal layer (Popup is not an item; its content is).
int openDialogs(QQuickWindow *window)
{
    int count = 0;
    for (QObject *object : window->findChildren<QObject *>(QStringLiteral("modalRoute"))) {
        // A closed popup can still exist as an object, so only those that report themselves as
        // opened are counted.
        if (object->property("opened").toBool())
            ++count;
    }
    return count;
}

} // namespace

class TestAppFrame : public QObject {
    Q_OBJECT

    QList<test::FakeTrayIconBackend::Call> trayCalls;
    // The registry gets only a plain pointer to this object. It is declared before the registry
    // and the app so that it is destroyed after both.
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KioskApp> app;

    // The Navigator is handed a pointer to this component, so it is kept here and not in
    // pushActionPage().
    std::unique_ptr<QQmlComponent> actionPage;

    // A page with one button whose action goes through the connection check and says that
    // it ran: what every daemon action of the screens does.
    void pushActionPage()
    {
        // The component needs the app's engine, so startFrame() must have run before.
        actionPage = std::make_unique<QQmlComponent>(&app->engine());
        actionPage->setData("import Tessaro.Kiosk\nimport QtQuick\n"
                            "Item { property var route\n"
                            "  RaisedButton { objectName: \"actionButton\"; text: \"Act\"\n"
                            "    onClicked: ConnectionCheck.checkConnection(function() {"
                            " SnackBarQueue.showSuccess(\"Action ran\") }) } }",
                            QUrl());
        // A mistake in the inline QML is reported here with its own text, not later as a button
        // that never appears.
        QVERIFY2(actionPage->isReady(), qPrintable(actionPage->errorString()));
        Navigator::instance()->push(QVariant::fromValue(actionPage.get()));
        // The page is built from the component after the push; press() needs the finished button.
        QTRY_VERIFY(findItem(app->window(), "actionButton"));
    }

    QQuickWindow *startFrame(KioskApp::WindowLoading loading = KioskApp::WindowLoading::atOnce)
    {
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls), loading);
        if (!QTest::qWaitFor([this] { return app->windowLoaded().isCompleted(); }, 10000))
            return nullptr;
        QQuickWindow *window = app->window();
        if (!window)
            return nullptr;
        prepareMainWindow(*window, getDefaultWindowOptions(app->state().uiSettings(), QSizeF(1280, 800)), false);
        app->run();
        window->show();
        return window;
    }

private Q_SLOTS:
    void init()
    {
        // The tests compare English texts, so the language is fixed for each of them.
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        trayCalls.clear();
        api = std::make_unique<FakeServerApi>();
        api->setFilesets({test::makeFileset(1, "a"), test::makeFileset(2, "b")});
        registry = std::make_unique<ServiceRegistry>();
        // The API must be registered before startFrame() builds the app that uses it.
        registry->registerInstance<ServerApi>(api.get());
    }
    void cleanup()
    {
        // The app goes first, while the page component, the registry and the API that it works
        // with still exist.
        app.reset();
        actionPage.reset();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
    }

    void frameShowsTheFirstPage_data()
    {
        QTest::addColumn<KioskApp::WindowLoading>("loading");
        QTest::newRow("made at once") << KioskApp::WindowLoading::atOnce;
        QTest::newRow("made in slices") << KioskApp::WindowLoading::inSlices;
    }
    void frameShowsTheFirstPage()
    {
        QFETCH(KioskApp::WindowLoading, loading);
        QQuickWindow *window = startFrame(loading);
        QVERIFY(window);
        QCOMPARE(window->property("appState").value<KioskAppState *>(), &app->state());
        // However the window was made, asynchronous objects are made between its frames after it.
        QCOMPARE(app->engine().incubationController(), window->incubationController());
        QCOMPARE(window->objectName(), QStringLiteral("mainWindow"));
        QCOMPARE(window->title(), QStringLiteral("Tessaro Kiosk"));
        QTRY_VERIFY(window->isExposed());
        QVERIFY(findItem(window, "pageStack"));
        QVERIFY(findItem(window, "snackBarHost"));
        QVERIFY(findItem(window, "modalLayer"));
        QQuickItem *home = findItem(window, "desktopHomeScreen");
        QVERIFY(home);
        QCOMPARE(Navigator::instance()->homeRoute()->item(), home);
        // The home screen counts the catalog and follows its updates.
        QTRY_COMPARE(findItem(window, "itemsCount")->property("text").toString(), QStringLiteral("2"));
        api->setFilesets({test::makeFileset(1, "a"), test::makeFileset(2, "b"), test::makeFileset(3, "c")});
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(findItem(window, "itemsCount")->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(home->property("tray").value<DesktopSystemTray *>(), app->state().tray());
    }

    void windowInSlicesLeavesTheEventLoopRunning()
    {
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls),
                                         KioskApp::WindowLoading::inSlices);
        QVERIFY(!app->window());
        // What the daemon sends meanwhile is read on these turns of the event loop.
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
        turn.start();
        QTRY_VERIFY(app->windowLoaded().isCompleted());
        QVERIFY(app->window());
        QVERIFY2(turns > 2, qPrintable(QString::number(turns)));

        // Gone while its window's objects are being made: nothing is left to finish later,
        // and whoever waits for the window is told.
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls),
                                         KioskApp::WindowLoading::inSlices);
        const Awaitable<void> loaded = app->windowLoaded();
        bool midway = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QQmlIncubationController *controller = app ? app->engine().incubationController() : nullptr;
            if (controller && controller->incubatingObjectCount() > 0) {
                midway = true;
                app.reset();
            }
        });
        watch.start();
        QTRY_VERIFY(loaded.isCompleted());
        QVERIFY(midway);
        QVERIFY_THROWS_EXCEPTION(CompleterAbandonedError, loaded.result());

        // Gone while its QML is still being compiled.
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls),
                                         KioskApp::WindowLoading::inSlices);
        const Awaitable<void> compiling = app->windowLoaded();
        app.reset();
        QTRY_VERIFY(compiling.isCompleted());
        QVERIFY(compiling.hasError());
        QTest::qWait(50);
    }

    void homePageAppliesTheUiSettings()
    {
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        settings.primaryColor = QColor::fromRgba(0xFFFFEB3B);
        api->setUiSettings(settings);
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        // The tray icon is made only once the settings are known, with their name as tooltip;
        // the frame takes the settings (theme) and the window its title.
        QTRY_COMPARE(trayCalls.size(), 1);
        QCOMPARE(trayCalls.first().what, QStringLiteral("create"));
        QCOMPARE(trayCalls.first().look.tooltip, QStringLiteral("Acme Apps"));
        QCOMPARE(app->state().uiSettings().kioskAppName, QStringLiteral("Acme Apps"));
        QCOMPARE(Theme::instance()->primaryColor(), settings.primaryColor);
        // Unlike the checks above, the title is waited for: it may follow the settings a little
        // later.
        QTRY_COMPARE(window->title(), QStringLiteral("Acme Apps"));
        // The theme outlives this app, so the default settings are put back for the tests that
        // follow.
        app->state().onChangeUiSettings(defaultUiSettings());
    }

    void pagesFollowTheNavigator()
    {
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        // The component is local, so the page made from it has to leave the stack before this
        // function ends; the return to the home screen below sees to that.
        QQmlComponent page(&app->engine());
        page.setData("import QtQuick\nItem { objectName: \"testPage\"; property var route }", QUrl());
        Navigator *navigator = Navigator::instance();
        navigator->push(QVariant::fromValue(&page));
        QQuickItem *stack = findItem(window, "pageStack");
        QTRY_COMPARE(stack->property("currentItem").value<QQuickItem *>()->objectName(), QStringLiteral("testPage"));
        // The page declares a route property, and the Navigator's current route must be what it
        // finds there.
        QCOMPARE(navigator->currentRoute()->item()->property("route").value<Route *>(), navigator->currentRoute());
        navigator->redirectToHomeScreen();
        QTRY_COMPARE(stack->property("currentItem").value<QQuickItem *>()->objectName(),
                     QStringLiteral("desktopHomeScreen"));
        // A depth of 1 means that the page was really removed and does not lie under the home
        // screen.
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    void actionRunsWhileConnected()
    {
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        pushActionPage();
        press(findItem(window, "actionButton"));
        QCOMPARE(Navigator::instance()->depth(), 2);
        QTRY_COMPARE(SnackBarQueue::instance()->text(), QStringLiteral("Action ran"));
        QTRY_VERIFY(findItem(window, "snackBar")->isVisible());
        QCOMPARE(findItem(window, "snackBarText")->property("text").toString(), QStringLiteral("Action ran"));
        press(findItem(window, "snackBarClose"));
        QVERIFY(!SnackBarQueue::instance()->isShowing());
        // While it fades out the bar still says what it said (not an empty green bar).
        QVERIFY(findItem(window, "snackBar")->isVisible());
        QCOMPARE(findItem(window, "snackBarText")->property("text").toString(), QStringLiteral("Action ran"));
        QTRY_VERIFY(!findItem(window, "snackBar")->isVisible());
    }

    void connectionErrorModal()
    {
        api->setControllerState(FakeServerApi::stateWith(true, true)); // link to the daemon lost
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        pushActionPage();
        press(findItem(window, "actionButton"));
        // The dialog is a route of its own on top of home and the action page, so 3 means open and
        // 2 means closed again.
        QCOMPARE(Navigator::instance()->depth(), 3);
        QTRY_COMPARE(openDialogs(window), 1);
        QVERIFY(!SnackBarQueue::instance()->isShowing());
        QQuickItem *title = findItem(window, "connectionErrorTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Connection Error"));
        QCOMPARE(findItem(window, "connectionErrorMessage")->property("text").toString(),
                 QStringLiteral("Connection to the client failed. Please contact your admin."));

        // "OK" closes it.
        press(findItem(window, "connectionErrorOk"));
        // The route is gone at once; the popup is waited for, as it may still be closing.
        QCOMPARE(Navigator::instance()->depth(), 2);
        QTRY_COMPARE(openDialogs(window), 0);

        // So do Escape and a click outside.
        press(findItem(window, "actionButton"));
        QTRY_COMPARE(openDialogs(window), 1);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(Navigator::instance()->depth(), 2);
        press(findItem(window, "actionButton"));
        QTRY_COMPARE(openDialogs(window), 1);
        // The point lies in the window's top left corner, away from the dialog.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(Navigator::instance()->depth(), 2);

        // And the links coming back.
        press(findItem(window, "actionButton"));
        QTRY_COMPARE(openDialogs(window), 1);
        // Connects the socket, the part missing so far, and sends an update. The dialog must then
        // go without a key or a click.
        api->setSocketConnected(true);
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(Navigator::instance()->depth(), 2);
        QTRY_COMPARE(openDialogs(window), 0);
    }

    void uiSettingsRetheme()
    {
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        settings.primaryColor = QColor::fromRgba(0xFFFFEB3B);
        app->state().onChangeUiSettings(settings);
        QCOMPARE(Theme::instance()->primaryColor(), settings.primaryColor);
        // The colour scheme is waited for, although the primary colour is already set when the
        // call returns.
        QTRY_COMPARE(Theme::instance()->colorScheme().primary, settings.primaryColor);
        // The logo carries the app's name for screen readers, so it has to change along with the
        // settings.
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(findItem(window, "logo"))->text(QAccessible::Name),
                     QStringLiteral("Acme Apps"));
        app->state().onChangeUiSettings(defaultUiSettings());
    }

    void controlsHaveAccessibleNames()
    {
        // With the controller flags off and the socket not connected, the action opens the error
        // dialog. Together with the message shown below, this puts the buttons of page, dialog and
        // snack bar on screen at once.
        api->setControllerState(FakeServerApi::stateWith(false, false));
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        SnackBarQueue::instance()->showError(QStringLiteral("Broken"));
        pushActionPage();
        press(findItem(window, "actionButton"));
        QTRY_COMPARE(openDialogs(window), 1);
        QTRY_VERIFY(findItem(window, "snackBar")->isVisible());
        QSet<QString> seen;
        for (QQuickItem *item : window->findChildren<QQuickItem *>()) {
            // Buttons are recognised by the name of their Qt class, so the check covers each kind
            // of button. Hidden ones are skipped, since nobody can reach them.
            if (!item->inherits("QQuickAbstractButton") || !item->isVisible())
                continue;
            // The names are collected so that the loop cannot pass by finding no buttons: the
            // three expected ones must be among them at the end.
            seen.insert(item->objectName());
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(item->objectName()));
            // Each visible button must also be reachable with the Tab key.
            QVERIFY2(item->activeFocusOnTab(), qPrintable(item->objectName()));
        }
        // The action, the dialog's "OK", the message's close button among them (the home
        // screen's own may still be visible below the page).
        for (const char *name : {"actionButton", "connectionErrorOk", "snackBarClose"})
            QVERIFY2(seen.contains(QString::fromLatin1(name)), name);
    }
};

QTEST_MAIN(TestAppFrame)
#include "tst_app_frame.moc"
