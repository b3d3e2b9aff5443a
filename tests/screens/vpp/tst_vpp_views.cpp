// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "screens/vpp/vpp_invites.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"
#include "ui/navigation/navigator.h"
#include "utils/target_platform.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::QmlScene;
using test::ScopedEnv;

namespace {

// Keeps the addresses in the order they were opened and starts no browser. The co_return is what
// makes the empty rest of the function a coroutine that yields a Task.
class RecordingOpenUrlService : public OpenUrlService {
public:
    QCoro::Task<void> openUrl(QString url) override
    {
        urls.append(url);
        co_return;
    }
    QStringList urls;
};

VppInvitesModel invites(const QStringList &pending, const QStringList &retired = {})
{
    VppInvitesModel model;
    model.welcomeName = QStringLiteral("Welcome");
    for (const QString &name : pending)
        model.organizations.append({name, u"https://vpp.example/invite/" + name.toLower().replace(u' ', u'-')});
    for (const QString &name : retired)
        model.retiredOrganizations.append({name, QString()});
    return model;
}

// Popups that exist but are closed are left out, so the size of the result tells how many are
// open, and 0 means that closing has finished.
QList<QObject *> openPopups(QmlScene &scene)
{
    QList<QObject *> open;
    for (QObject *popup : scene.root()->findChildren<QObject *>(QStringLiteral("modalRoute"))) {
        if (popup->property("opened").toBool())
            open.append(popup);
    }
    return open;
}

// The visible rows of the dialog with this objectName, top first, by accessible name.
QStringList rows(QmlScene &scene, const QString &objectName)
{
    QList<QQuickItem *> items;
    // The lambda calls itself, which needs a variable of a named type; with auto it could not
    // refer to itself.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        // Returning here skips the children as well, so a row inside a hidden part of the dialog
        // is not listed.
        if (!item->isVisible())
            return;
        if (item->objectName() == objectName)
            items.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(scene.view().contentItem());
    // The order of child items need not be the order on screen, so rows are compared by their y
    // position in the scene.
    std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
    QStringList names;
    for (QQuickItem *item : items)
        names.append(QmlScene::accessibleName(item));
    return names;
}

} // namespace

// The VPP invitations button of the top bar and its dialog, as the frame shows them.
class TestVppViews : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceRegistry> registry;
    // Lives as long as the test object and is registered by address, so it outlasts each registry,
    // but init() has to empty it.
    RecordingOpenUrlService urls;
    std::unique_ptr<QmlScene> scene;
    std::unique_ptr<QQmlComponent> home;
    // Points into the registry and is valid only until cleanup() resets it.
    VppInvites *holder = nullptr;

    // The frame with a stand-in top bar holding the button at the right.
    QQuickItem *button()
    {
        return scene->find(QStringLiteral("openVppUserDialog"));
    }

    // The registry and the target platform have to be ready before this is called. A failing macro
    // returns from this helper only, not from the test.
    void loadFrame()
    {
        scene = std::make_unique<QmlScene>(QSize(1280, 800));
        QVERIFY2(scene->load(QStringLiteral("AppFrame { anchors.fill: parent }")), qPrintable(scene->errors()));
        home = std::make_unique<QQmlComponent>(&scene->engine());
        // The margin of 20 and the y of 16 are the basis for the dialog position expected in
        // buttonAndDialog().
        home->setData("import Tessaro.Kiosk\nimport QtQuick\nItem { property var route\n"
                      "  Row { anchors.right: parent.right; anchors.rightMargin: 20; y: 16\n"
                      "    Item { width: 1; height: 40 }\n"
                      "    VppUserDialogButton { } } }",
                      QUrl(QStringLiteral("qrc:/test/Home.qml")));
        QVERIFY2(home->isReady(), qPrintable(home->errorString()));
        // The navigator gets a plain pointer, so the component has to stay alive until clear() is
        // called.
        Navigator::instance()->setHome(QVariant::fromValue(home.get()));
        QTRY_VERIFY(button());
    }

private Q_SLOTS:
    void init()
    {
        // The tests compare English texts and accessible names, so the language is fixed here.
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        urls.urls.clear();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<OpenUrlService>(&urls);
        registry->registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
        // This first get() creates the lazy holder, so the tests and the QML work on one instance.
        holder = &registry->get<VppInvites>();
    }
    void cleanup()
    {
        // The order matters: the navigator lets go of the home component first, the component goes
        // before the scene whose engine it was made with, and the registry goes last because the
        // QML uses its services.
        Navigator::instance()->clear();
        home.reset();
        scene.reset();
        registry.reset();
        qunsetenv(targetPlatformVariable);
        decideTargetPlatform();
    }

    void noButtonOnLinux()
    {
        // This machine runs Linux, and nothing says otherwise.
        qunsetenv(targetPlatformVariable);
        decideTargetPlatform();
        loadFrame();
        holder->update(invites({QStringLiteral("Bluefjord Systems")}));
        QVERIFY(!button()->isVisible());
        QVERIFY(scene->findByAccessibleName(QStringLiteral("Organizations")).isEmpty());
        QVERIFY(!button()->property("activeFocusOnTab").toBool());
    }

    void buttonAndDialog()
    {
        const ScopedEnv platform(targetPlatformVariable, "macos");
        decideTargetPlatform();
        loadFrame();
        QQuickItem *vpp = button();
        QVERIFY(vpp->isVisible());
        // Named by what it opens, the dialog's own title.
        QCOMPARE(scene->findByAccessibleName(QStringLiteral("Organizations")), QList<QQuickItem *>{vpp});
        QCOMPARE(QmlScene::accessibleRole(vpp), int(QAccessible::Button));
        QCOMPARE(vpp->width(), 40.0);
        QCOMPARE(vpp->height(), 40.0);
        QQuickItem *dot = scene->find(QStringLiteral("vppRedDot"));
        QVERIFY(!dot->isVisible());

        // Invitations arrive: the red dot, 8 across, 4 from the top and right.
        holder->update(invites({QStringLiteral("zeta labs"), QStringLiteral("Alpha Org")}, {QStringLiteral("Old Lab")}));
        QVERIFY(dot->isVisible());
        QCOMPARE(dot->width(), 8.0);
        const QPointF dotAt = dot->mapToItem(vpp, QPointF(dot->width(), 0));
        QCOMPARE(dotAt, QPointF(36, 4));

        // Enter opens the dialog near the top right corner, without darkening.
        vpp->forceActiveFocus();
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QObject *popup = openPopups(*scene).first();
        QCOMPARE(popup->property("dim").toBool(), false);
        QQuickItem *dialog = scene->find(QStringLiteral("vppUserDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSizeF(390, 360));
        QTRY_COMPARE(dialog->mapToScene({0, 0}), QPointF(1280 - 20 - 390, 72));
        QVERIFY(scene->find(QStringLiteral("vppLicenceNotice"))->isVisible());
        QCOMPARE(rows(*scene, QStringLiteral("vppPendingRow")), (QStringList{"Alpha Org, Join", "zeta labs, Join"}));
        QCOMPARE(rows(*scene, QStringLiteral("vppRetiredRow")), QStringList{"Old Lab, Retired"});

        // Join opens the address; the dialog stays.
        QList<QQuickItem *> alpha = scene->findByAccessibleName(QStringLiteral("Alpha Org, Join"));
        QCOMPARE(alpha.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(alpha.first(), "clicked"));
        QTRY_COMPARE(urls.urls, QStringList{QStringLiteral("https://vpp.example/invite/alpha-org")});
        QCOMPARE(openPopups(*scene).size(), 1);

        // A later check brings a new invitation while it is open.
        holder->update(invites({QStringLiteral("zeta labs"), QStringLiteral("Alpha Org"), QStringLiteral("beta")}, {QStringLiteral("Old Lab")}));
        QTRY_COMPARE(rows(*scene, QStringLiteral("vppPendingRow")), (QStringList{"Alpha Org, Join", "beta, Join", "zeta labs, Join"}));

        // Only retired ones: no red dot, the notice and the retired row.
        holder->update(invites({}, {QStringLiteral("Old Lab")}));
        QVERIFY(!dot->isVisible());
        QTRY_VERIFY(rows(*scene, QStringLiteral("vppPendingRow")).isEmpty());
        QCOMPARE(rows(*scene, QStringLiteral("vppRetiredRow")), QStringList{"Old Lab, Retired"});
        QVERIFY(scene->find(QStringLiteral("vppLicenceNotice"))->isVisible());

        // Nothing at all: the empty state.
        holder->update(invites({}));
        QTRY_VERIFY(scene->find(QStringLiteral("vppDialogEmpty"))->isVisible());
        QVERIFY(!scene->find(QStringLiteral("vppLicenceNotice"))->isVisible());
        QVERIFY(scene->find(QStringLiteral("noVppInvitationsIcon"))->isVisible());
        QVERIFY(QmlScene::accessibleName(scene->find(QStringLiteral("noVppInvitationsIcon"))).isEmpty());
        QCOMPARE(scene->findByAccessibleName(QStringLiteral("No pending invitations")).size(), 1);
        QCOMPARE(scene->findByAccessibleName(QStringLiteral("There are currently no pending invites for organizations.")).size(), 1);

        // Escape closes it and the focus comes back to the button.
        QTest::keyClick(&scene->view(), Qt::Key_Escape);
        QTRY_COMPARE(openPopups(*scene).size(), 0);
        QTRY_VERIFY(vpp->hasActiveFocus());
    }

    void clickOutsideAndCloseIconClose()
    {
        const ScopedEnv platform(targetPlatformVariable, "macos");
        decideTargetPlatform();
        loadFrame();
        QVERIFY(QMetaObject::invokeMethod(button(), "clicked"));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        // The dialog covers x 870 to 1260 and y 72 to 432, so this point is well outside it.
        QTest::mouseClick(&scene->view(), Qt::LeftButton, {}, QPoint(100, 600));
        QTRY_COMPARE(openPopups(*scene).size(), 0);
        // Only the home page is left on the navigator, so the dialog's route was really removed
        // and not just hidden.
        QCOMPARE(Navigator::instance()->depth(), 1);

        // Opening it a second time also shows that the button still works after the click outside.
        QVERIFY(QMetaObject::invokeMethod(button(), "clicked"));
        QTRY_COMPARE(openPopups(*scene).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(scene->find(QStringLiteral("vppDialogClose")), "clicked"));
        QTRY_COMPARE(openPopups(*scene).size(), 0);
        QCOMPARE(Navigator::instance()->depth(), 1);
    }
};

QTEST_MAIN(TestVppViews)
#include "tst_vpp_views.moc"
