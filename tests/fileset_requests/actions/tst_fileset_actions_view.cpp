// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "fileset_requests/actions/uninstall_confirmation.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/fake_open_url_service.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "themes/legible_color.h"
#include "themes/theme.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::QmlScene;

namespace {

FilesetModel filesetIn(FilesetStatus status, bool vpp = false, const QString &storeUrl = {})
{
    FilesetModel model = test::makeFileset(7, QStringLiteral("Editor"), vpp ? FilesetType::app : FilesetType::app, status);
    model.installability = FilesetInstallability::installable;
    model.uninstallability = FilesetInstallability::uninstallable;
    model.isVpp = vpp;
    if (!storeUrl.isEmpty())
        model.itunesStoreUrl = storeUrl;
    return model;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY(item->isVisible());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

class TestFilesetActionsView : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<test::FakeOpenUrlService> urls;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<QmlScene> scene;

    void setConnected(bool connected)
    {
        api->setControllerState(FakeServerApi::stateWith(connected, true));
        api->setSocketConnected(true);
    }

    QQuickItem *showGroup(const FilesetModel &fileset, const QString &options)
    {
        scene = std::make_unique<QmlScene>(QSize(700, 300));
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testFileset"), QVariant::fromValue(fileset));
        QQuickItem *group = scene->load(u"FilesetActions { x: 20; y: 20; fileset: testFileset; " + options + u" }");
        if (!group)
            qWarning() << scene->errors();
        return group;
    }
    QQuickItem *named(const QString &name) const { return scene->find(name); }
    bool shown(const QString &name) const
    {
        QQuickItem *item = scene->find(name);
        return item && item->isVisible();
    }
    QQuickItem *visibleByName(const QString &accessibleName) const
    {
        const QList<QQuickItem *> found = scene->findByAccessibleName(accessibleName);
        return found.isEmpty() ? nullptr : found.first();
    }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        setConnected(true);
        urls = std::make_unique<test::FakeOpenUrlService>();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        registry->registerInstance<OpenUrlService>(urls.get());
        Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        SnackBarQueue::instance()->clear();
    }
    void cleanup()
    {
        scene.reset();
        Navigator::instance()->clear();
        SnackBarQueue::instance()->clear();
        registry.reset();
        urls.reset();
        api.reset();
    }

    void listForm_splitButtonWithItsMenu()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::installed), QStringLiteral("showSplitActions: true")));
        QQuickItem *main = named(QStringLiteral("splitButtonMain"));
        QVERIFY(main && main->isVisible());
        QCOMPARE(QmlScene::accessibleName(main), QStringLiteral("Uninstall"));
        QQuickItem *menuPart = named(QStringLiteral("split-button-actions-button"));
        QVERIFY(menuPart && menuPart->isVisible());
        QCOMPARE(QmlScene::accessibleName(menuPart), QStringLiteral("More Options"));
        QVERIFY(!named(QStringLiteral("filesetActionButton"))->isVisible());

        click(&scene->view(), menuPart);
        QObject *menu = scene->findObject(QStringLiteral("splitButtonMenuPopup"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The popup is placed when the window lays out its next frame.
        QSignalSpy drawn(&scene->view(), &QQuickWindow::frameSwapped);
        QTRY_VERIFY(!drawn.isEmpty());
        QQuickItem *reinstall = visibleByName(QStringLiteral("Reinstall"));
        QVERIFY(reinstall);
        click(&scene->view(), reinstall);
        QCOMPARE(api->reinstallCalls, 1);
        // Requested has no menu here (nothing to reinstall while it runs): a plain button.
        QTRY_COMPARE(QmlScene::accessibleName(named(QStringLiteral("filesetActionButton"))), QStringLiteral("Requested"));
        QVERIFY(!named(QStringLiteral("filesetActionButton"))->isEnabled());
    }

    // Switched while shown: the button, its menu and the connection-error dialog follow.
    void aChangeOfLanguageReachesTheShownGroup()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::installed), QStringLiteral("showSplitActions: true")));
        QQuickItem *main = named(QStringLiteral("splitButtonMain"));
        QCOMPARE(QmlScene::accessibleName(main), QStringLiteral("Uninstall"));
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        QCOMPARE(QmlScene::accessibleName(main), QStringLiteral("Deinstallation"));
        click(&scene->view(), named(QStringLiteral("split-button-actions-button")));
        QObject *menu = scene->findObject(QStringLiteral("splitButtonMenuPopup"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QTRY_VERIFY(visibleByName(QStringLiteral("Neuinstallation")));
        QVERIFY(!visibleByName(QStringLiteral("Reinstall")));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        QTRY_VERIFY(visibleByName(QStringLiteral("Reinstall")));

        setConnected(false);
        scene = std::make_unique<QmlScene>(QSize(800, 400));
        QQuickItem *dialog = scene->load(QStringLiteral("ConnectionErrorModal {}"));
        QVERIFY2(dialog, qPrintable(scene->errors()));
        QQuickItem *message = scene->find(QStringLiteral("connectionErrorMessage"));
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Connection to the server failed. Please check your internet connection or contact your admin."));
        Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Connexion au serveur impossible. Veuillez vérifier votre connexion internet ou contacter votre "
                                "administrateur."));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void menu_opensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("Enter on the menu part") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void menu_opensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // A disabled main part still has its menu: an MDM-bound install of a failed fileset.
        FilesetModel fileset = filesetIn(FilesetStatus::installationError);
        fileset.installability = FilesetInstallability::deviceRequiresMDMEnrolment;
        QVERIFY(showGroup(fileset, QStringLiteral("showSplitActions: true")));
        QVERIFY(!named(QStringLiteral("splitButtonMain"))->isEnabled());
        QQuickItem *menuPart = named(QStringLiteral("split-button-actions-button"));
        menuPart->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(scene->findObject(QStringLiteral("splitButtonMenuPopup"))->property("opened").toBool());
        QVERIFY(visibleByName(QStringLiteral("Reinstall")));
    }

    // Labels shrink to fit their part of the button, whatever the language.
    void labels_fitTheirButton_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("label");
        QTest::newRow("de, split Install") << "de" << int(FilesetStatus::notInstalled) << "Installieren";
        QTest::newRow("de, split Uninstall") << "de" << int(FilesetStatus::installed) << "Deinstallation";
        QTest::newRow("fr, split Uninstall") << "fr" << int(FilesetStatus::installed) << QString::fromUtf8("Désinstaller");
    }
    void labels_fitTheirButton()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, label);
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QVERIFY(showGroup(filesetIn(FilesetStatus(status), true, QStringLiteral("https://apps.example/app/7")),
                          QStringLiteral("showSplitActions: true")));
        QQuickItem *main = named(QStringLiteral("splitButtonMain"));
        QVERIFY(main);
        QCOMPARE(QmlScene::accessibleName(main), label);
        // The text as drawn (its content, at the size it shrank to) stays inside the part.
        QQuickItem *text = nullptr;
        for (QQuickItem *item : main->findChildren<QQuickItem *>()) {
            if (item->property("text").toString() == label && item->inherits("QQuickText"))
                text = item;
        }
        QVERIFY(text);
        const double drawnRight = text->mapToItem(main, QPointF(text->property("contentWidth").toDouble(), 0)).x();
        QVERIFY2(drawnRight <= main->width() - main->property("rightPadding").toDouble() + 0.5,
                 qPrintable(QString::number(drawnRight) + u" > " + QString::number(main->width())));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    // A brand colour too light for white: the Install icon takes the button's dark text colour.
    void lightBrand_iconStaysLegible()
    {
        Theme::instance()->setPrimaryColor(QColor(0xFF, 0xEB, 0x3B));
        QTRY_VERIFY(!Theme::instance()->isAnimating());
        QVERIFY(showGroup(filesetIn(FilesetStatus::notInstalled), QStringLiteral("showSplitActions: true")));
        QQuickItem *icon = named(QStringLiteral("filesetActionIcon"));
        QVERIFY(icon);
        const QColor tint = icon->property("color").value<QColor>();
        const QColor background = Theme::instance()->raisedButtonBackground();
        Theme::instance()->setPrimaryColor(Theme::defaultPrimaryColor());
        QTRY_VERIFY(!Theme::instance()->isAnimating());
        QVERIFY2(contrastRatio(tint, background) >= 3.0, qPrintable(tint.name() + u" on " + background.name()));
    }

    void detailsForm_separateButtons()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::installed),
                          QStringLiteral("showSplitActions: false; showDetailsButtons: true")));
        QQuickItem *uninstall = named(QStringLiteral("filesetActionButton"));
        QVERIFY(uninstall->isVisible());
        QCOMPARE(QmlScene::accessibleName(uninstall), QStringLiteral("Uninstall"));
        QCOMPARE(uninstall->findChild<QQuickItem *>(QStringLiteral("filesetActionIcon"))->property("source").toUrl(),
                 QUrl(QStringLiteral("qrc:/assets/icons/trash-can.svg")));
        // No menu: the split form is not even made.
        QVERIFY(!named(QStringLiteral("splitButton")));
        QQuickItem *reinstall = named(QStringLiteral("detailsReinstall"));
        QVERIFY(reinstall->isVisible());
        QCOMPARE(reinstall->width(), 140.0);
        QVERIFY(!shown(QStringLiteral("detailsGoToAppStore")));

        click(&scene->view(), reinstall);
        QCOMPARE(api->reinstallCalls, 1);
        QCoreApplication::processEvents();
        // Nothing local: the daemon's next states tell the outcome.
        QCOMPARE(QmlScene::accessibleName(uninstall), QStringLiteral("Uninstall"));
        QVERIFY(!SnackBarQueue::instance()->isShowing());
    }

    void detailsForm_goToAppStore()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::installed, true, QStringLiteral("https://apps.example/app/7")),
                          QStringLiteral("showSplitActions: false; showDetailsButtons: true")));
        QVERIFY(!shown(QStringLiteral("detailsReinstall")));
        QQuickItem *store = named(QStringLiteral("detailsGoToAppStore"));
        QVERIFY(store->isVisible());
        QCOMPARE(store->width(), 175.0);
        click(&scene->view(), store);
        QTRY_COMPARE(urls->opened, QStringList{QStringLiteral("https://apps.example/app/7")});
    }

    void requesting_thenRequested()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::notInstalled), QStringLiteral("showSplitActions: true")));
        api->holdCommands();
        click(&scene->view(), named(QStringLiteral("filesetActionButton")));
        QTRY_VERIFY(shown(QStringLiteral("requestingIndicator")));
        QCOMPARE(QmlScene::accessibleName(named(QStringLiteral("requestingIndicator"))), QStringLiteral("Requesting..."));
        QVERIFY(!shown(QStringLiteral("filesetAction")));
        api->releaseCommands();
        QTRY_VERIFY(!shown(QStringLiteral("requestingIndicator")));
        QCOMPARE(QmlScene::accessibleName(named(QStringLiteral("filesetActionButton"))), QStringLiteral("Requested"));
    }

    void unknownStatus_showsNothing()
    {
        QVERIFY(showGroup(filesetIn(FilesetStatus::uninitialized), QStringLiteral("showSplitActions: true")));
        QVERIFY(!shown(QStringLiteral("filesetAction")));
        QVERIFY(!shown(QStringLiteral("requestingIndicator")));
    }

    // The dialog itself, on a route of the app's navigator.
    void confirmationDialog_textsAndChoices()
    {
        Navigator *navigator = Navigator::instance();
        Route *route = navigator->showDialog(QVariant::fromValue(uninstallConfirmationDialogUrl()),
                                             {{QStringLiteral("title"), QStringLiteral("Editor")}},
                                             QString::fromLatin1(uninstallConfirmationRoute), true);
        QSignalSpy popped(route, &Route::popped);
        scene = std::make_unique<QmlScene>(QSize(800, 400));
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testRoute"), route);
        QQuickItem *dialog = scene->load(QStringLiteral("UninstallConfirmationDialog { route: testRoute; title: \"Editor\" }"));
        QVERIFY2(dialog, qPrintable(scene->errors()));
        QCOMPARE(QmlScene::accessibleName(dialog), QStringLiteral("Uninstall Editor"));
        QVERIFY(visibleByName(QStringLiteral("Are you sure you want to uninstall Editor?")));
        QVERIFY(dialog->width() >= 480);
        QQuickItem *cancel = visibleByName(QStringLiteral("Cancel"));
        QQuickItem *confirm = named(QStringLiteral("uninstallDialogConfirm"));
        QCOMPARE(QmlScene::accessibleName(confirm), QStringLiteral("Uninstall"));
        // Cancel sits before Uninstall, both at the right.
        QVERIFY(cancel->mapToItem(dialog, QPointF()).x() < confirm->mapToItem(dialog, QPointF()).x());

        // While the link is down the connection-error dialog opens above, and this one stays.
        setConnected(false);
        click(&scene->view(), confirm);
        QCOMPARE(navigator->currentRoute()->source(), connectionErrorModalUrl());
        QVERIFY(route->isActive());
        QCOMPARE(popped.size(), 0);
        navigator->pop();

        setConnected(true);
        click(&scene->view(), confirm);
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.first().first(), QVariant(true));
    }

    void confirmationDialog_cancel()
    {
        Route *route = Navigator::instance()->showDialog(QVariant::fromValue(uninstallConfirmationDialogUrl()),
                                                         {{QStringLiteral("title"), QStringLiteral("Editor")}}, {}, true);
        QSignalSpy popped(route, &Route::popped);
        scene = std::make_unique<QmlScene>(QSize(800, 400));
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testRoute"), route);
        QVERIFY(scene->load(QStringLiteral("UninstallConfirmationDialog { route: testRoute; title: \"Editor\" }")));
        click(&scene->view(), named(QStringLiteral("uninstallDialogCancel")));
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.first().first(), QVariant(false));
    }
};

QTEST_MAIN(TestFilesetActionsView)
#include "tst_fileset_actions_view.moc"
