// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "screens/notifications/notification_dialogs.h"
#include "services/error_message_presenter.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "support/qml_scene.h"
#include "support/task_observer.h"
#include "themes/theme.h"
#include "ui/navigation/navigator.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::QmlScene;

namespace {

// Stands in for the real service through the registry, so pressing a link leaves a trace that a
// test can compare.
class RecordingOpenUrlService : public OpenUrlService {
public:
    // Without an await it finishes during the call, so the caller goes on as after a successful
    // opening.
    QCoro::Task<void> openUrl(QString url) override
    {
        urls.append(url);
        co_return;
    }
    // The service outlives the single test, so init() clears this list.
    QStringList urls;
};

// Builds a model with fixed author and body. Leaving out the address or the label gives the
// variant with a single OK button.
NotificationModel notification(const QString &title, const QString &url = {}, const QString &urlLabel = {})
{
    NotificationModel model;
    model.title = title;
    model.author = QStringLiteral("Service Desk");
    model.body = QStringLiteral("The network goes down for maintenance tonight from 22:00 to 23:00.");
    model.url = url;
    model.urlLabel = urlLabel;
    // One day ahead of the real clock, so the model has not expired whenever the test runs.
    model.expiresAt = QDateTime::currentDateTime().addDays(1);
    return model;
}

// The popups of the modal layer that are open, bottom first.
QList<QObject *> openPopups(QmlScene &scene)
{
    QList<QObject *> open;
    for (QObject *popup : scene.root()->findChildren<QObject *>(QStringLiteral("modalRoute"))) {
        // Popups that are still opening or already closing stay in the item tree but do not count
        // as opened, which is why callers poll the size with QTRY_COMPARE.
        if (popup->property("opened").toBool())
            open.append(popup);
    }
    return open;
}

// Gives null for no match and also for several, so an accessible name used twice fails the
// caller's check just like a missing one.
QQuickItem *only(const QList<QQuickItem *> &items)
{
    return items.size() == 1 ? items.first() : nullptr;
}

// Whether the route left the stack as the user's close (which acknowledges); nothing while
// it has not left.
std::shared_ptr<std::optional<bool>> watchClosing(Route *route)
{
    auto closedByUser = std::make_shared<std::optional<bool>>();
    QObject::connect(route, &Route::popped, route, [closedByUser, route] { *closedByUser = route->isClosedByUser(); });
    return closedByUser;
}

// Emits the button's clicked signal directly, without a mouse event, so position and overlap play
// no part. A failing QVERIFY here marks the test as failed but returns from this helper only; the
// test function itself runs on.
void press(QQuickItem *button)
{
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

} // namespace

// The notification dialog and sheet as the frame's modal layer shows them.
class TestNotificationDialogView : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceRegistry> registry;
    RecordingOpenUrlService urls;
    std::unique_ptr<QmlScene> scene;
    std::unique_ptr<QQmlComponent> home;

    // Opens the view straight on the navigator, bypassing NotificationDialogs. Callers keep the
    // result in a QPointer because a closed route may be deleted, and they accept either a null
    // pointer or an inactive route as closed.
    Route *show(const NotificationModel &model, const QUrl &url = NotificationDialogs::dialogUrl())
    {
        return Navigator::instance()->showDialog(
            QVariant::fromValue(url),
            {{QStringLiteral("notification"), QVariant::fromValue(model)}},
            QString(), false);
    }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        urls.urls.clear();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<OpenUrlService>(&urls);
        // The sheet's expected width of 1280 and its bottom edge at 800 come from this size.
        scene = std::make_unique<QmlScene>(QSize(1280, 800));
        QVERIFY2(scene->load(QStringLiteral("AppFrame { anchors.fill: parent }")), qPrintable(scene->errors()));
        // Created on the scene's engine, so it must be destroyed before the scene.
        home = std::make_unique<QQmlComponent>(&scene->engine());
        home->setData("import QtQuick\nItem { property var route }", QUrl());
        // The variant carries a bare pointer; `home` keeps the ownership and has to outlive the
        // routes that use it.
        Navigator::instance()->setHome(QVariant::fromValue(home.get()));
    }
    void cleanup()
    {
        // The navigator is shared by the whole process, so its routes are dropped first, while the
        // component and the engine they use still exist. The registry goes last because the views
        // may look up services until the scene has gone.
        Navigator::instance()->clear();
        home.reset();
        scene.reset();
        registry.reset();
    }

    void dialogWithALink()
    {
        const QPointer<Route> route = show(notification(QStringLiteral("Maintenance tonight"), QStringLiteral("https://it.example/plan"),
                                         QStringLiteral("Read more")));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QObject *popup = openPopups(*scene).first();
        QCOMPARE(popup->property("dim").toBool(), true);
        QQuickItem *dialog = scene->find(QStringLiteral("notificationDialog"));
        QVERIFY(dialog);
        QCOMPARE(QmlScene::accessibleRole(dialog), int(QAccessible::Dialog));
        QCOMPARE(dialog->width(), 470.0);
        QCOMPARE(scene->find(QStringLiteral("notificationTitle"))->property("text").toString(), QStringLiteral("Maintenance tonight"));
        QCOMPARE(scene->find(QStringLiteral("notificationAuthor"))->property("text").toString(), QStringLiteral("Service Desk"));
        QVERIFY(scene->find(QStringLiteral("notificationBody"))->property("text").toString().startsWith(u"The network"));
        QCOMPARE(QmlScene::accessibleName(scene->find(QStringLiteral("notification-modal-cross-icon"))),
                 QStringLiteral("Close notification"));

        // "Close" then the label, at the end of the row.
        QQuickItem *close = only(scene->findByAccessibleName(QStringLiteral("Close")));
        QQuickItem *link = only(scene->findByAccessibleName(QStringLiteral("Read more")));
        QVERIFY(close && link);
        QVERIFY(close->mapToScene({0, 0}).x() < link->mapToScene({0, 0}).x());
        QVERIFY(close->width() >= 115 && close->height() >= 38);
        const qreal dialogRight = dialog->mapToScene({dialog->width(), 0}).x();
        QVERIFY(qAbs(link->mapToScene({link->width(), 0}).x() - dialogRight) < 1);

        // The label opens the address and leaves the dialog open; "Close" closes it.
        press(link);
        QTRY_COMPARE(urls.urls, QStringList{QStringLiteral("https://it.example/plan")});
        QVERIFY(route && route->isActive());
        const auto closed = watchClosing(route);
        press(close);
        QVERIFY(!route || !route->isActive());
        QCOMPARE(*closed, std::optional<bool>(true));
        QTRY_COMPARE(openPopups(*scene).size(), 0);
    }

    // Switched while the dialog is shown: "Close" follows, the server's label stays as it is.
    void aChangeOfLanguageReachesTheShownButtons()
    {
        show(notification(QStringLiteral("Maintenance tonight"), QStringLiteral("https://it.example/plan"),
                          QStringLiteral("Read more")));
        QTRY_VERIFY(only(scene->findByAccessibleName(QStringLiteral("Close"))));
        Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QVERIFY(only(scene->findByAccessibleName(QStringLiteral("Fermer"))));
        QVERIFY(scene->findByAccessibleName(QStringLiteral("Close")).isEmpty());
        QVERIFY(only(scene->findByAccessibleName(QStringLiteral("Read more"))));
    }

    void dialogWithoutALink_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("address without label") << QStringLiteral("https://it.example") << QString();
        QTest::newRow("label without address") << QString() << QStringLiteral("Open");
    }
    void dialogWithoutALink()
    {
        QFETCH(QString, url);
        QFETCH(QString, label);
        const QPointer<Route> route = show(notification(QStringLiteral("Hello"), url, label));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QQuickItem *dialog = scene->find(QStringLiteral("notificationDialog"));
        QQuickItem *ok = only(scene->findByAccessibleName(QStringLiteral("OK")));
        QVERIFY(ok);
        QVERIFY(scene->findByAccessibleName(QStringLiteral("Close")).isEmpty());
        QVERIFY(scene->findByAccessibleName(label.isEmpty() ? QStringLiteral("none") : label).isEmpty());
        // Centred under the dialog.
        const qreal dialogCentre = dialog->mapToScene({dialog->width() / 2, 0}).x();
        QVERIFY(qAbs(ok->mapToScene({ok->width() / 2, 0}).x() - dialogCentre) < 1);
        // It has the focus; Enter presses it.
        QTRY_VERIFY(ok->hasActiveFocus());
        const auto closed = watchClosing(route);
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        QVERIFY(!route || !route->isActive());
        QCOMPARE(*closed, std::optional<bool>(true));
        QVERIFY(urls.urls.isEmpty());
    }

    void keyboard()
    {
        const QPointer<Route> route = show(notification(QStringLiteral("Keys"), QStringLiteral("https://it.example"), QStringLiteral("Open")));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QQuickItem *cross = scene->find(QStringLiteral("notification-modal-cross-icon"));
        QQuickItem *close = only(scene->findByAccessibleName(QStringLiteral("Close")));
        QQuickItem *link = only(scene->findByAccessibleName(QStringLiteral("Open")));
        QTRY_VERIFY(close->hasActiveFocus());
        // Tab goes through the buttons and the close icon.
        QSet<QQuickItem *> reached;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&scene->view(), Qt::Key_Tab);
            reached.insert(scene->view().activeFocusItem());
        }
        QVERIFY(reached.contains(cross));
        QVERIFY(reached.contains(close));
        QVERIFY(reached.contains(link));
        // A click outside does not close it; Escape does, as the close icon does.
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(route && route->isActive());
        const auto escaped = watchClosing(route);
        QTest::keyClick(&scene->view(), Qt::Key_Escape);
        QTRY_VERIFY(!route || !route->isActive());
        QCOMPARE(*escaped, std::optional<bool>(true));

        const QPointer<Route> again = show(notification(QStringLiteral("Cross")));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        const auto crossed = watchClosing(again);
        press(scene->find(QStringLiteral("notification-modal-cross-icon")));
        QVERIFY(!again || !again->isActive());
        QCOMPARE(*crossed, std::optional<bool>(true));

        // Removed by the program (a redirect home): not the user's close.
        const QPointer<Route> removed = show(notification(QStringLiteral("Redirect")));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        const auto redirected = watchClosing(removed);
        Navigator::instance()->redirectToHomeScreen();
        QCOMPARE(*redirected, std::optional<bool>(false));
        QTRY_COMPARE(openPopups(*scene).size(), 0);
    }

    void longTitleIsCutWithItsTooltip()
    {
        // 12 times 18 characters less the trailing space gives 215, far more than two lines of the
        // dialog hold.
        const QString title = QStringLiteral("A very long title ").repeated(12).trimmed();
        show(notification(title));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QQuickItem *text = scene->find(QStringLiteral("notificationTitle"));
        // Known only after the text has been laid out, hence the wait.
        QTRY_VERIFY(text->property("truncated").toBool());
        QQuickItem *label = text->findChild<QQuickItem *>(QStringLiteral("overflowingTextLabel"));
        QCOMPARE(label->property("lineCount").toInt(), 2);
        // A screen reader still gets the whole title although the visible text is cut.
        QCOMPARE(QmlScene::accessibleName(text), title);
        // The tooltip itself is made when it first opens; its wrapper holds the whole title
        // and is enabled because the text is cut.
        QObject *tooltip = text->findChild<QObject *>(QStringLiteral("overflowingTextTooltip"));
        QVERIFY(tooltip);
        QCOMPARE(tooltip->property("message").toString(), title);
        QVERIFY(tooltip->property("enabled").toBool());
    }

    // Opens through NotificationDialogs instead of show(), because the choice between a dark and a
    // clear barrier belongs to what is tested here.
    void stackedDialogsDoNotDarkenFurther()
    {
        NotificationDialogs dialogs;
        QObject context;
        // The context object has to live as long as the dialogs. The observers record when each
        // coroutine has finished, which happens after its dialog closes.
        auto first = test::observe(dialogs.showNotification(&context, notification(QStringLiteral("One"))));
        auto second = test::observe(dialogs.showNotification(&context, notification(QStringLiteral("Two"))));
        QTRY_COMPARE(openPopups(*scene).size(), 2);
        QCOMPARE(openPopups(*scene)[0]->property("dim").toBool(), true);
        // If both barriers were dark, the page behind would darken with each further dialog.
        QCOMPARE(openPopups(*scene)[1]->property("dim").toBool(), false);
        Navigator::instance()->pop();
        Navigator::instance()->pop();
        // Both coroutines must have ended before the third dialog opens, or it could still count
        // as stacked on another one.
        QTRY_VERIFY(first->finished && second->finished);
        QTRY_COMPARE(openPopups(*scene).size(), 0);
        auto third = test::observe(dialogs.showNotification(&context, notification(QStringLiteral("Three"))));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QCOMPARE(openPopups(*scene)[0]->property("dim").toBool(), true);
        Navigator::instance()->pop();
        QTRY_VERIFY(third->finished);
    }

    void lightBrandColourStaysLegible()
    {
        // The notification icon is drawn in the brand colour; a yellow one takes its darker tone.
        Theme *theme = Theme::instance();
        // The theme is shared by the process, so the colour is kept and put back at the end.
        const QColor before = theme->primaryColor();
        theme->setPrimaryColor(QColor::fromRgba(0xFFFFEB3B));
        // Colour changes are animated. Reading earlier would give a value somewhere between the
        // old colour and the new one.
        QTRY_VERIFY(!theme->isAnimating());
        show(notification(QStringLiteral("Yellow")));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        const QColor icon = scene->find(QStringLiteral("notificationIcon"))->property("color").value<QColor>();
        QCOMPARE(icon, theme->primaryText());
        // Rules out that the check above passes merely because both theme colours are equal.
        QVERIFY(icon != theme->primaryColor());
        theme->setPrimaryColor(before);
        QTRY_VERIFY(!theme->isAnimating());
        // The dialog is still open, so this also shows that the icon follows a later theme change,
        // and that the former colour is used as it is, without a darker tone.
        QCOMPARE(scene->find(QStringLiteral("notificationIcon"))->property("color").value<QColor>(), before);
    }

    // A body longer than the room scrolls, and the scrollbar stands beside its lines, not
    // over their ends.
    void scrollbarBesideTheBody_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("body");
        QTest::newRow("dialog") << QStringLiteral("dialog") << QStringLiteral("notificationBody");
        QTest::newRow("sheet") << QStringLiteral("sheet") << QStringLiteral("notificationSheetBody");
    }
    void scrollbarBesideTheBody()
    {
        QFETCH(QString, form);
        QFETCH(QString, body);
        NotificationModel model = notification(QStringLiteral("Long"));
        model.body = QStringLiteral("The network goes down for maintenance tonight, and again tomorrow. ").repeated(200);
        show(model, form == u"dialog" ? NotificationDialogs::dialogUrl() : NotificationDialogs::sheetUrl());
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QQuickItem *text = scene->find(body);
        QVERIFY(text);
        QQuickItem *view = text->parentItem();
        while (view && !view->inherits("QQuickScrollView"))
            view = view->parentItem();
        QVERIFY(view);
        QQuickItem *bar = nullptr;
        for (QQuickItem *child : view->childItems()) {
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical)
                bar = child;
        }
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        const qreal textRight = text->mapToScene({text->width(), 0}).x();
        QVERIFY2(textRight <= bar->mapToScene({0, 0}).x(),
                 qPrintable(QStringLiteral("text ends at %1, bar begins at %2").arg(textRight).arg(bar->mapToScene({0, 0}).x())));
        // The lines still fill the room left of the bar.
        QVERIFY(bar->mapToScene({0, 0}).x() - textRight <= 8);
    }

    void sheetForThePhoneLayout()
    {
        const QPointer<Route> route = show(notification(QStringLiteral("On the phone"), QStringLiteral("https://it.example"), QStringLiteral("Open")),
                            NotificationDialogs::sheetUrl());
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QQuickItem *sheet = scene->find(QStringLiteral("notificationSheet"));
        QVERIFY(sheet);
        // Along the bottom edge, as wide as the window.
        QCOMPARE(sheet->width(), 1280.0);
        QCOMPARE(sheet->mapToScene({0, sheet->height()}).y(), 800.0);
        QQuickItem *primary = scene->find(QStringLiteral("notificationSheetPrimary"));
        QCOMPARE(primary->property("text").toString(), QStringLiteral("Open"));
        QVERIFY(primary->width() > 1200);
        QVERIFY(scene->find(QStringLiteral("notificationSheetCloseText"))->isVisible());
        press(primary);
        QTRY_COMPARE(urls.urls.size(), 1);
        QVERIFY(route && route->isActive());
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(route && route->isActive());
        const auto closed = watchClosing(route);
        press(scene->find(QStringLiteral("notificationSheetCloseText")));
        QVERIFY(!route || !route->isActive());
        QCOMPARE(*closed, std::optional<bool>(true));

        const QPointer<Route> plain = show(notification(QStringLiteral("Plain")), NotificationDialogs::sheetUrl());
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QCOMPARE(scene->find(QStringLiteral("notificationSheetPrimary"))->property("text").toString(), QStringLiteral("OK"));
        QVERIFY(!scene->find(QStringLiteral("notificationSheetCloseText"))->isVisible());
        press(scene->find(QStringLiteral("notificationSheetPrimary")));
        QVERIFY(!plain || !plain->isActive());
    }
};

QTEST_MAIN(TestNotificationDialogView)
#include "tst_notification_dialog_view.moc"
