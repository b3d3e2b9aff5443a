// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"
#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "fileset_requests/actions/uninstall_confirmation.h"
#include "screens/notifications/notification_dialogs.h"
#include "screens/vpp/vpp_invites.h"
#include "services/open_url_service.h"
#include "services/package_info_service.h"
#include "services/service_registry.h"
#include "support/accessibility_walk.h"
#include "support/catalog_fixtures.h"
#include "support/fake_open_url_service.h"
#include "support/fake_package_info_service.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "support/scoped_env.h"
#include "themes/theme.h"
#include "fileset_requests/reporting/fileset_handle.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "data/ui_settings_model.h"
#include "utils/target_platform.h"
#include "window/prepare_window.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

QQuickItem *findIn(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

bool isDrawnFully(QQuickItem *item)
{
    double opacity = 1.0;
    for (QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return item->isVisible() && qFuzzyCompare(opacity, 1.0);
}

QList<QObject *> openModalRoutes(QQuickWindow *window)
{
    QList<QObject *> open;
    for (QObject *popup : window->findChildren<QObject *>(QStringLiteral("modalRoute"))) {
        if (popup->property("opened").toBool())
            open.append(popup);
    }
    return open;
}

FilesetModel withDescription(FilesetModel fileset, const QString &description)
{
    fileset.description = description;
    return fileset;
}

// A catalog with each kind of card: installable, installed (a menu), one whose dependency
// cannot be installed, a profile, an update.
QList<FilesetModel> catalog()
{
    FilesetModel blocked = test::makeFileset(3, QStringLiteral("Cartograph"));
    blocked.installability = FilesetInstallability::dependencyIsNotInstallable;
    FilesetModel fixed = test::makeFileset(4, QStringLiteral("Lumen Reader"), FilesetType::app, FilesetStatus::installed, 10);
    fixed.uninstallability = FilesetInstallability::notUninstallable;
    return {
        withDescription(test::makeFileset(1, QStringLiteral("Atlas Notes"), FilesetType::app, FilesetStatus::notInstalled, 10),
                        QStringLiteral("Notes that follow you.")),
        withDescription(test::makeFileset(2, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::installed, 11),
                        QStringLiteral("Edits text.")),
        blocked,
        fixed,
        test::makeFileset(5, QStringLiteral("Wi-Fi Profile"), FilesetType::profile, FilesetStatus::installationError),
        test::makeFileset(6, QStringLiteral("System Update"), FilesetType::update),
    };
}

FilesetDetailsModel details()
{
    FilesetDetailsModel model;
    model.filesetRevisionId = 2;
    model.title = QStringLiteral("Editor");
    model.publisher = QStringLiteral("Acme");
    model.description = QStringLiteral("Edits text. See <a href=\"https://acme.example/editor\">the manual</a>.");
    model.installability = FilesetInstallability::installable;
    model.uninstallability = FilesetInstallability::uninstallable;
    model.rebootMode = FilesetRebootMode::hard;
    model.version = QStringLiteral("2.1");
    model.releaseDate = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    model.statusModel = std::make_shared<FilesetRequest>();
    model.statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
    return model;
}

FilesetModel failedFileset(FilesetStatus outcome)
{
    FilesetModel fileset = test::makeFileset(1402, QStringLiteral("Sketchnote Pro"));
    fileset.statusModel->requestInstallation();
    fileset.statusModel->updateStatus(outcome, std::nullopt);
    return fileset;
}

NotificationModel notification()
{
    NotificationModel model;
    model.title = QStringLiteral("Maintenance tonight");
    model.author = QStringLiteral("Service Desk");
    model.body = QStringLiteral("The network goes down for maintenance tonight from 22:00 to 23:00.");
    model.url = QStringLiteral("https://it.example/plan");
    model.urlLabel = QStringLiteral("Read more");
    model.expiresAt = QDateTime::currentDateTime().addDays(1);
    return model;
}

VppInvitesModel invites()
{
    VppInvitesModel model;
    model.welcomeName = QStringLiteral("Welcome");
    model.organizations.append({QStringLiteral("Bluefjord Systems"), QStringLiteral("https://vpp.example/invite/bfs")});
    model.retiredOrganizations.append({QStringLiteral("Old Branch"), QString()});
    return model;
}

InformationScreenModel company()
{
    InformationScreenModel model;
    model.organizationName = QStringLiteral("Bluefjord Systems GmbH");
    model.organizationShortName = QStringLiteral("BFS");
    model.organizationAddress = QStringLiteral("Hafenstraße 12\n10557 Berlin");
    model.organizationEmail = QStringLiteral("it-help@bluefjord.example");
    model.organizationPhone = QStringLiteral("+49 30 5550 1234");
    return model;
}

} // namespace

// Every screen and dialog of the real frame as a screen reader and a keyboard user meet it:
// one table of scenes, one walk of each (see accessibility_walk.h), at the default brand
// colour and at the four others the theme is tested with.
class TestAccessibility : public QObject {
    Q_OBJECT

    QList<test::FakeTrayIconBackend::Call> trayCalls;
    std::unique_ptr<test::ScopedEnv> platform;
    std::unique_ptr<FakeServerApi> api;
    test::FakeOpenUrlService urls;
    test::FakePackageInfoService packageInfo;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KioskApp> app;
    QQuickWindow *window = nullptr;
    std::optional<QCoro::Task<std::optional<bool>>> confirmation;
    QColor brand = Theme::defaultPrimaryColor();

    QQuickItem *find(const QString &objectName) const
    {
        return findIn(window->contentItem(), objectName);
    }

    bool waitForDialogs(int count)
    {
        return QTest::qWaitFor([&] { return openModalRoutes(window).size() == count; });
    }

    void startFrame(QList<FilesetModel> filesets)
    {
        api->setFilesets(std::move(filesets));
        UiSettingsModel settings = defaultUiSettings();
        settings.primaryColor = brand;
        api->setUiSettings(settings);
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls));
        window = app->window();
        QVERIFY(window);
        prepareMainWindow(*window, getDefaultWindowOptions(app->state().uiSettings(), QSizeF(1280, 800)), false);
        app->run();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(find(QStringLiteral("itemsCount")));
    }

    // Opens the scene; the item whose controls the keyboard must reach (a dialog's popup,
    // or the page).
    QQuickItem *open(const QString &scene)
    {
        Navigator *navigator = Navigator::instance();
        if (scene == u"home with results" || scene == u"home without results") {
            startFrame(scene == u"home with results" ? catalog() : QList<FilesetModel>{});
            if (scene == u"home with results")
                (void)QTest::qWaitFor([&] { return find(QStringLiteral("filesetItem-1")) != nullptr; });
            else
                (void)QTest::qWaitFor([&] { return find(QStringLiteral("noSearchResults"))->isVisible(); });
            return navigator->currentRoute()->item() ? qobject_cast<QQuickItem *>(navigator->currentRoute()->item())
                                                     : window->contentItem();
        }
        startFrame(catalog());
        (void)QTest::qWaitFor([&] { return find(QStringLiteral("filesetItem-1")) != nullptr; });
        return openOnTheFrame(scene);
    }

    // The same, on the frame shown now.
    QQuickItem *openOnTheFrame(const QString &scene)
    {
        Navigator *navigator = Navigator::instance();
        if (scene == u"details") {
            api->setFilesetDetails({details()});
            navigator->push(QVariant::fromValue(DesktopHomeScreenState::detailPageUrl()),
                            {{QStringLiteral("filesetRevisionId"), 2}, {QStringLiteral("title"), QStringLiteral("Editor")}});
            (void)QTest::qWaitFor([&] { QQuickItem *t = find(QStringLiteral("descriptionFull")); return t && t->isVisible(); });
            return qobject_cast<QQuickItem *>(navigator->currentRoute()->item());
        }
        if (scene == u"information") {
            api->generalInformation.answerWith(company());
            api->desktopInformation.answerWith(DesktopInformationModel{});
            navigator->push(QVariant::fromValue(DesktopHomeScreenState::informationPageUrl()));
            (void)QTest::qWaitFor([&] { QQuickItem *f = find(QStringLiteral("privacyPolicyLink")); return f && f->isVisible(); });
            QTest::qWait(100);
            return qobject_cast<QQuickItem *>(navigator->currentRoute()->item());
        }
        if (scene == u"success message" || scene == u"error message") {
            if (scene == u"success message")
                SnackBarQueue::instance()->showSuccess(QStringLiteral("Installation successfully requested"));
            else
                SnackBarQueue::instance()->showError(QStringLiteral("The request could not be sent"));
            if (!QTest::qWaitFor([&] { QQuickItem *bar = find(QStringLiteral("snackBar")); return bar && isDrawnFully(bar); }))
                return nullptr;
            return find(QStringLiteral("snackBar"));
        }
        if (scene == u"split button menu") {
            QQuickItem *menuPart = nullptr;
            (void)QTest::qWaitFor([&] {
                QQuickItem *card = find(QStringLiteral("filesetItem-2"));
                menuPart = card ? findIn(card, QStringLiteral("split-button-actions-button")) : nullptr;
                return menuPart && menuPart->isVisible();
            });
            if (!menuPart) {
                qWarning() << "no menu part";
                return nullptr;
            }
            QMetaObject::invokeMethod(menuPart, "clicked");
            QQuickItem *split = menuPart;
            while (split && split->objectName() != QLatin1String("splitButton"))
                split = split->parentItem();
            QObject *menu = split ? split->findChild<QObject *>(QStringLiteral("splitButtonMenuPopup")) : nullptr;
            if (!menu || !QTest::qWaitFor([&] { return menu->property("opened").toBool(); })) {
                qWarning() << "menu" << menu;
                return nullptr;
            }
            QTest::qWait(50);
            return test::popupItemOf(menu);
        }
        if (scene == u"locked notice" || scene == u"missing notice") {
            navigator->showDialog(QVariant::fromValue(DesktopHomeScreenState::lockedDeviceModalUrl()),
                                  {{QStringLiteral("isMissing"), scene == u"missing notice"}}, QStringLiteral("locked"), false);
        } else if (scene == u"installation failed") {
            ResultReporter::instance().reportFilesetStatus(failedFileset(FilesetStatus::appStoreFatalError));
        } else if (scene == u"licence needed") {
            ResultReporter::instance().reportFilesetStatus(failedFileset(FilesetStatus::appStoreNoVppUser));
        } else if (scene == u"notification") {
            navigator->showDialog(QVariant::fromValue(NotificationDialogs::dialogUrl()),
                                  {{QStringLiteral("notification"), QVariant::fromValue(notification())}}, QString(), false);
        } else if (scene == u"invitations") {
            registry->get<VppInvites>().update(invites());
            QQuickItem *button = find(QStringLiteral("openVppUserDialog"));
            if (!button)
                return nullptr;
            QMetaObject::invokeMethod(button, "clicked");
        } else if (scene == u"uninstall confirmation") {
            confirmation.emplace(showConfirmUninstallation(*navigator, QStringLiteral("Editor")));
        } else {
            qWarning() << "no such scene" << scene;
            return nullptr;
        }
        if (!waitForDialogs(1))
            return nullptr;
        QQuickItem *popup = test::popupItemOf(openModalRoutes(window).constLast());
        // Its enter transition fades it in.
        if (!popup || !QTest::qWaitFor([&] { return qFuzzyCompare(popup->opacity(), 1.0); }))
            return nullptr;
        QTest::qWait(50);
        return popup;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As when a screen reader is running: the controls set up their accessible roles.
        QAccessible::setActive(true);
    }

    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        platform = std::make_unique<test::ScopedEnv>(targetPlatformVariable, "macos");
        decideTargetPlatform();
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        api->setCategories({test::makeCategory(10, QStringLiteral("Office")), test::makeCategory(11, QStringLiteral("Tools"))});
        api->vppInvites.answerWith(VppInvitesModel{});
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        registry->registerInstance<OpenUrlService>(&urls);
        registry->registerInstance<PackageInfoService>(&packageInfo);
        registry->registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
    }

    void cleanup()
    {
        if (Navigator::instance()->depth() > 1)
            Navigator::instance()->redirectToHomeScreen();
        app.reset();
        window = nullptr;
        confirmation.reset();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
        platform.reset();
        decideTargetPlatform();
        brand = Theme::defaultPrimaryColor();
        Theme::instance()->setPrimaryColor(brand);
        QTRY_VERIFY(!Theme::instance()->isAnimating());
    }

    void everyScene_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QColor>("brand");
        const QStringList scenes = {
            QStringLiteral("home with results"), QStringLiteral("home without results"), QStringLiteral("details"),
            QStringLiteral("information"), QStringLiteral("locked notice"), QStringLiteral("missing notice"),
            QStringLiteral("installation failed"), QStringLiteral("licence needed"), QStringLiteral("notification"),
            QStringLiteral("invitations"), QStringLiteral("uninstall confirmation"), QStringLiteral("split button menu"),
            QStringLiteral("success message"), QStringLiteral("error message"),
        };
        const QList<QRgb> brands = {0xFF0465DA, 0xFFFFEB3B, 0xFF7ED321, 0xFF000000, 0xFFFFFFFF};
        for (const QString &scene : scenes) {
            for (const QRgb brand : brands) {
                const QByteArray row = scene.toLatin1() + " at " + QColor::fromRgba(brand).name().toLatin1();
                QTest::newRow(row.constData()) << scene << QColor::fromRgba(brand);
            }
        }
    }

    void everyScene()
    {
        QFETCH(QString, scene);
        QFETCH(QColor, brand);
        this->brand = brand;
        QQuickItem *layer = open(scene);
        QVERIFY2(layer, "the scene did not open");
        // The branding's colour, reached.
        QTRY_COMPARE(Theme::instance()->primaryColor(), brand);
        QTRY_VERIFY(!Theme::instance()->isAnimating());

        QStringList problems = test::accessibleTreeProblems(window) + test::textContrastProblems(window);
        // Only at the default colour: the focus moves, and what shows does not depend on it.
        if (brand == Theme::defaultPrimaryColor())
            problems += test::focusRingProblems(layer);
        // Every open dialog is a Dialog with its title as name.
        for (QObject *popup : openModalRoutes(window)) {
            auto *content = popup->property("content").value<QQuickItem *>();
            QAccessibleInterface *iface = content ? QAccessible::queryAccessibleInterface(content) : nullptr;
            if (!iface || iface->role() != QAccessible::Dialog || iface->text(QAccessible::Name).isEmpty())
                problems << test::describeItem(content) + QStringLiteral(": an open dialog that is no named Dialog");
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(u"\n  " + problems.join(u"\n  ")));
    }

    // Each dialog takes the focus when it opens, Tab and Shift+Tab stay inside it, and when
    // it closes (Escape, or its route removed) the focus is where it was before.
    void dialogsTakeTrapAndGiveBackTheFocus_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("escapeCloses");
        QTest::newRow("locked notice") << QStringLiteral("locked notice") << false;
        QTest::newRow("missing notice") << QStringLiteral("missing notice") << false;
        QTest::newRow("installation failed") << QStringLiteral("installation failed") << true;
        QTest::newRow("licence needed") << QStringLiteral("licence needed") << true;
        QTest::newRow("notification") << QStringLiteral("notification") << true;
        QTest::newRow("invitations") << QStringLiteral("invitations") << true;
        QTest::newRow("uninstall confirmation") << QStringLiteral("uninstall confirmation") << false;
    }
    void dialogsTakeTrapAndGiveBackTheFocus()
    {
        QFETCH(QString, scene);
        QFETCH(bool, escapeCloses);
        // The frame, with the focus on a card (the last one: not the first Tab stop).
        startFrame(catalog());
        QTRY_VERIFY(find(QStringLiteral("filesetItem-6")));
        // The invitations open from their own button, which the keyboard is on then.
        QQuickItem *before = find(scene == u"invitations" ? QStringLiteral("openVppUserDialog") : QStringLiteral("filesetItem-6"));
        QVERIFY(before);
        before->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(before->hasActiveFocus());
        QQuickItem *popup = openOnTheFrame(scene);
        QVERIFY(popup);

        const auto inside = [&](QQuickItem *item) { return item && (item == popup || popup->isAncestorOf(item)); };
        QTRY_VERIFY2(inside(window->activeFocusItem()), qPrintable(test::describeItem(window->activeFocusItem())));
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(window, i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
            QVERIFY2(inside(window->activeFocusItem()), qPrintable(test::describeItem(window->activeFocusItem())));
        }
        if (escapeCloses)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            Navigator::instance()->removeRoute(Navigator::instance()->currentRoute());
        QTRY_COMPARE(openModalRoutes(window).size(), 0);
        QTRY_COMPARE(window->activeFocusItem(), before);
    }

    // Links are links to a screen reader, also where they are buttons to the toolkit (with a
    // screen reader running, the controls set up their own roles).
    void linksHaveTheLinkRole()
    {
        QVERIFY(open(QStringLiteral("information")));
        QList<QQuickItem *> links;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->objectName() == u"privacyPolicyLink" || item->objectName() == u"companyPhone" || item->objectName() == u"companyEmail")
                links.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window->contentItem());
        QVERIFY(!links.isEmpty());
        for (QQuickItem *link : std::as_const(links)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
            QVERIFY(iface);
            QVERIFY2(iface->role() == QAccessible::Link, qPrintable(test::describeItem(link)));
        }
    }

    // A message closed with the pointer leaves the focus where it was; closed from the
    // keyboard, it gives the focus back.
    void messageBarGivesTheFocusBack()
    {
        startFrame(catalog());
        QQuickItem *field = find(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus(Qt::TabFocusReason);
        SnackBarQueue::instance()->showError(QStringLiteral("The request could not be sent"));
        QQuickItem *close = find(QStringLiteral("snackBarClose"));
        QTRY_VERIFY(close->isVisible() && isDrawnFully(find(QStringLiteral("snackBar"))));
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!SnackBarQueue::instance()->isShowing());
        QCOMPARE(window->activeFocusItem(), field);

        SnackBarQueue::instance()->showError(QStringLiteral("Again"));
        QTRY_VERIFY(close->isVisible() && isDrawnFully(find(QStringLiteral("snackBar"))));
        close->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(!SnackBarQueue::instance()->isShowing());
        QTRY_COMPARE(window->activeFocusItem(), field);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
