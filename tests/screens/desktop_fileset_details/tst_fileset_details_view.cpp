// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "l10n/translate_language.h"
#include "screens/desktop_fileset_details/fileset_details_content.h"
#include "services/service_registry.h"
#include "support/fake_open_url_service.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QClipboard>
#include <QQmlContext>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::QmlScene;

namespace {

FilesetDetailsModel details(const QString &description, FilesetStatus status = FilesetStatus::installed)
{
    FilesetDetailsModel model;
    model.filesetRevisionId = 7;
    model.title = QStringLiteral("Editor");
    model.publisher = QStringLiteral("Acme");
    model.description = description;
    model.installability = FilesetInstallability::installable;
    model.uninstallability = FilesetInstallability::uninstallable;
    model.rebootMode = FilesetRebootMode::hard;
    model.version = QStringLiteral("2.1");
    model.releaseDate = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    model.statusModel = std::make_shared<FilesetRequest>();
    model.statusModel->updateStatus(status, std::nullopt);
    return model;
}

} // namespace

class TestFilesetDetailsView : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<test::FakeOpenUrlService> urls;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<QmlScene> scene;

    // Pushes a route, then loads the page with it. On a QML error the result is null and the
    // errors are logged, so callers must check it before going on. The fake's answer has to be set
    // before this call.
    QQuickItem *showScreen()
    {
        Route *route = Navigator::instance()->push(QStringLiteral("qrc:/details.qml"));
        scene = std::make_unique<QmlScene>(QSize(1280, 800));
        // Set before loading, because the QML text below binds its route to this name.
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testRoute"), route);
        QQuickItem *page = scene->load(QStringLiteral("DesktopFilesetDetailsScreen { anchors.fill: parent; route: testRoute; filesetRevisionId: 7 }"));
        if (!page)
            qWarning() << scene->errors();
        return page;
    }
    // Finds by the name a screen reader gets, and returns the first match. Null means no such
    // item, so a negated check states its absence.
    QQuickItem *byName(const QString &name) const
    {
        const QList<QQuickItem *> found = scene->findByAccessibleName(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem *named(const QString &objectName) const { return scene->find(objectName); }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        urls = std::make_unique<test::FakeOpenUrlService>();
        registry = std::make_unique<ServiceRegistry>();
        // The registry is given bare pointers, so api and urls keep ownership and must live longer
        // than it.
        registry->registerInstance<ServerApi>(api.get());
        registry->registerInstance<OpenUrlService>(urls.get());
        Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
    }
    void cleanup()
    {
        // The scene goes first, as its items use the route and the services. The registry then
        // goes before the objects it points to.
        scene.reset();
        Navigator::instance()->clear();
        SnackBarQueue::instance()->clear();
        registry.reset();
        urls.reset();
        api.reset();
    }

    void showsTheLoadedFileset()
    {
        api->setFilesetDetails({details(QStringLiteral("A short plain description."))});
        QVERIFY(showScreen());
        // The details arrive after the page is shown, so the first lookup waits. The title and the
        // other texts belong to the same loaded body, so the lookups after it need no wait.
        QTRY_VERIFY(byName(QStringLiteral("Editor")));
        QVERIFY(byName(QStringLiteral("Acme")));
        QVERIFY(byName(QStringLiteral("Device will restart during installation")));
        QVERIFY(byName(QStringLiteral("Status: Installed")));
        QVERIFY(byName(QStringLiteral("Description")));
        QVERIFY(byName(QStringLiteral("A short plain description.")));
        QVERIFY(byName(QStringLiteral("Updated: 5 Mar 2024")));
        QVERIFY(byName(QStringLiteral("Version: 2.1")));
        // No size: two items only, and no toggle for a short text.
        QVERIFY(!byName(QStringLiteral("Size: ")));
        QVERIFY(!byName(QStringLiteral("Read More")));
        // The action group: Uninstall and the separate Reinstall.
        QVERIFY(byName(QStringLiteral("Uninstall")));
        QVERIFY(byName(QStringLiteral("Reinstall")));
        QVERIFY(byName(QStringLiteral("Back")));
    }

    void longDescriptionTogglesBetweenViews()
    {
        // 1001 letters without a space, long enough to bring up the toggle that the short text
        // above does not get.
        api->setFilesetDetails({details(QString(1001, u'a'))});
        QVERIFY(showScreen());
        QTRY_VERIFY(byName(QStringLiteral("Read More")));
        QQuickItem *collapsed = named(QStringLiteral("descriptionCollapsed"));
        QQuickItem *full = named(QStringLiteral("descriptionFull"));
        QVERIFY(collapsed->isVisible());
        QCOMPARE(collapsed->property("maximumLineCount").toInt(), 6);
        QVERIFY(!full->isVisible());

        QQuickItem *toggle = byName(QStringLiteral("Read More"));
        // The toggle is worked by keyboard: the key goes to the window, which passes it to the
        // item with active focus.
        toggle->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        // The same control changes its name once the full text is open.
        QTRY_VERIFY(byName(QStringLiteral("Read Less")));
        // The cross-fade ends with only the full view.
        QTRY_VERIFY(!collapsed->isVisible());
        QVERIFY(full->isVisible());
    }

    // A 5 MB plain description held the screen for seconds while all of it was laid out:
    // both views lay out a cut ending in "…", and the whole text can be copied.
    void hugePlainDescriptionIsCut()
    {
        const QString huge = QStringLiteral("word ").repeated(1024 * 1024);
        api->setFilesetDetails({details(huge)});
        QVERIFY(showScreen());
        QTRY_VERIFY(byName(QStringLiteral("Read More")));
        QQuickItem *collapsed = named(QStringLiteral("descriptionCollapsed"));
        QQuickItem *full = named(QStringLiteral("descriptionFull"));
        const QString fullText = full->property("text").toString();
        QCOMPARE(fullText.size(), FilesetDetailsContent::maxShownDescription + 1);
        QVERIFY(fullText.endsWith(QChar(0x2026)));
        QVERIFY(huge.startsWith(fullText.chopped(1)));
        QVERIFY(collapsed->property("text").toString().size() <= FilesetDetailsContent::collapsedShownLength + 1);
        QQuickItem *copy = named(QStringLiteral("copyDescriptionButton"));
        QVERIFY(copy);
        QVERIFY(!copy->isVisible()); // only under the full view

        byName(QStringLiteral("Read More"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        QTRY_VERIFY(copy->isVisible());
        QCOMPARE(copy->property("text").toString(), QStringLiteral("Copy the whole description"));
        QGuiApplication::clipboard()->clear();
        QVERIFY(QMetaObject::invokeMethod(copy, "clicked"));
        QCOMPARE(QGuiApplication::clipboard()->text().size(), huge.size());
    }

    void htmlLinksOpenOnlyWhenAllowed()
    {
        api->setFilesetDetails({details(QStringLiteral(
            "<p>See <a href=\"https://example.com/help\">the guide</a> or <a href=\"mailto:it@example.com\">mail us</a>.</p>"))});
        QVERIFY(showScreen());
        // The accessible name is the text without its tags, so a screen reader does not read out
        // markup.
        QTRY_VERIFY(byName(QStringLiteral("See the guide or mail us.")));
        QQuickItem *full = named(QStringLiteral("descriptionFull"));
        QCOMPARE(full->property("textFormat").toInt(), int(Qt::RichText));

        // Invoking the signal emits it as a click on the link would. The refused address comes
        // first: had it been opened, it would head the list and the comparison below could not
        // succeed.
        QMetaObject::invokeMethod(full, "linkActivated", Q_ARG(QString, QStringLiteral("mailto:it@example.com")));
        QMetaObject::invokeMethod(full, "linkActivated", Q_ARG(QString, QStringLiteral("https://example.com/help")));
        QTRY_COMPARE(urls->opened, QStringList{QStringLiteral("https://example.com/help")});

        // The links by keyboard, in reading order.
        const QList<QQuickItem *> links = scene->findByAccessibleName(QStringLiteral("the guide"));
        // The link also exists as one item of its own with the link role, apart from the paragraph
        // that contains it.
        QCOMPARE(links.size(), 1);
        QCOMPARE(QmlScene::accessibleRole(links.first()), int(QAccessible::Link));
    }

    // The links' keyboard stand-ins take no room until one has the focus: the space under a
    // description does not grow with its links.
    void linksAddNoSpaceUnderTheText_data()
    {
        QTest::addColumn<int>("links");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
    }
    void linksAddNoSpaceUnderTheText()
    {
        QFETCH(int, links);
        QString html = QStringLiteral("<p>Read");
        for (int i = 0; i < links; ++i)
            html += QStringLiteral(" <a href=\"https://example.com/%1\">part %1</a>").arg(i);
        api->setFilesetDetails({details(html + u"</p>")});
        QVERIFY(showScreen());
        QTRY_VERIFY(named(QStringLiteral("descriptionFull")) && named(QStringLiteral("descriptionFull"))->isVisible());
        QQuickItem *description = named(QStringLiteral("description"));
        QQuickItem *text = named(QStringLiteral("descriptionFull"))->parentItem();
        QTRY_COMPARE(scene->findByAccessibleName(QStringLiteral("part 0")).size(), links > 0 ? 1 : 0);
        QCOMPARE(description->height(), text->y() + text->height());
        // A focused link shows its address below the text.
        if (links > 0) {
            QQuickItem *first = scene->findByAccessibleName(QStringLiteral("part 0")).first();
            first->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(description->height() > text->y() + text->height() + 8);
            QCOMPARE(first->y(), text->y() + text->height() + 8);
        }
    }

    void failureShowsTheFailedView()
    {
        api->setFilesetDetailsError(std::make_exception_ptr(ServerApiTimeoutException()));
        QVERIFY(showScreen());
        // The lookup is repeated on each try and its result used at once, so the failed view has
        // to be in the scene from the start, merely hidden.
        QTRY_VERIFY(named(QStringLiteral("detailsFailed"))->isVisible());
        QVERIFY(!byName(QStringLiteral("Uninstall")));
        QVERIFY(!byName(QStringLiteral("Install")));
    }

    void backKeysCloseThePage_data()
    {
        // Key and modifiers travel as plain integers, which need no type declaration, and are cast
        // back where the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void backKeysCloseThePage()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        api->setFilesetDetails({details(QStringLiteral("x"))});
        QVERIFY(showScreen());
        QTRY_VERIFY(byName(QStringLiteral("Editor")));
        QCOMPARE(Navigator::instance()->depth(), 2);
        // Focus inside the page gives the key event an item to start from; unhandled keys pass on
        // to its parents.
        named(QStringLiteral("backButton"))->forceActiveFocus();
        QTest::keyClick(&scene->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Depth falls from 2 to 1 when the page's route is closed and home alone remains.
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
    }
};

QTEST_MAIN(TestFilesetDetailsView)
#include "tst_fileset_details_view.moc"
