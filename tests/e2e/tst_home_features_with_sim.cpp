// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen's catalog features end to end: the kiosk's frame and daemon API against
// the simulator. Install All in a category sends one install request carrying every
// fileset it offers; the branding's featured filesets head the list.

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/tessd_server_api.h"
#include "app/kiosk_app.h"
#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "services/service_registry.h"
#include "sim_daemon.h"
#include "support/fake_tray_icon_backend.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "tools/sim_fixture.h"
#include "ui/navigation/navigator.h"
#include "window/prepare_window.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

QQuickItem *findInTree(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

double sceneY(QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0)).y();
}

// The kiosk's frame against a running simulator, its branding from `customDir`.
struct KioskAgainstSim {
    explicit KioskAgainstSim(SimFixture &sim, const QString &customDir)
        : config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit())
        , extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit())
        , custom("KIOSK_CUSTOM_DIR", customDir.toLocal8Bit())
        , api(&configuration)
        , app(std::make_unique<FakeTrayIconBackend>(&trayCalls))
    {
        registry.registerInstance<ServerApi>(&api);
        api.init();
    }
    bool show()
    {
        QQuickWindow *window = app.window();
        if (!window)
            return false;
        prepareMainWindow(*window, getDefaultWindowOptions(app.state().uiSettings(), QSizeF(1280, 800)), false);
        app.run();
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
    QQuickItem *find(const QString &name) { return findInTree(app.window()->contentItem(), name); }
    DesktopHomeScreenState *home()
    {
        QQuickItem *screen = find(QStringLiteral("desktopHomeScreen"));
        return screen ? screen->findChild<DesktopHomeScreenState *>() : nullptr;
    }

    ScopedEnv config;
    ScopedEnv extras;
    ScopedEnv custom;
    TessdConfigurationServiceMac configuration;
    TessdServerApi api;
    ServiceRegistry registry;
    QList<FakeTrayIconBackend::Call> trayCalls;
    KioskApp app;
};

int categoryRow(DesktopHomeScreenState &home, const QString &name)
{
    CategoryTreeModel *categories = home.categoriesModel();
    for (int row = 0; row < categories->rowCount(); ++row) {
        if (categories->data(categories->index(row), CategoryTreeModel::NameRole).toString() == name)
            return row;
    }
    return -1;
}

} // namespace

class TestHomeFeaturesWithSim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void installAll_sendsOneRequestWithTheCategorysFilesets()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        QTemporaryDir custom;
        KioskAgainstSim kiosk(sim, custom.path());
        QSignalSpy requests(sim.simulator->daemon(), &sim::SimDaemon::filesetRequestReceived);
        QVERIFY(kiosk.show());
        auto connected = observe(kiosk.api.waitForTessdConnection());
        QTRY_VERIFY_WITH_TIMEOUT(connected->finished, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.home(), kTimeout);
        DesktopHomeScreenState *home = kiosk.home();
        QTRY_VERIFY_WITH_TIMEOUT(home->itemCount() > 0 && !home->isLoading(), kTimeout);
        const int scenarioRequests = int(requests.size());

        // Development: five filesets offer Install; one cannot be installed; one is installed.
        const int row = categoryRow(*home, QStringLiteral("Development"));
        QVERIFY(row > 0);
        home->selectCategory(row);
        QQuickItem *button = kiosk.find(QStringLiteral("installAllButton"));
        QVERIFY(button);
        QTRY_VERIFY_WITH_TIMEOUT(shown(button), kTimeout);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Install All (5)"));
        QMetaObject::invokeMethod(button, "clicked");

        QTRY_VERIFY_WITH_TIMEOUT(shown(kiosk.find(QStringLiteral("installAllDialog"))), kTimeout);
        QCOMPARE(kiosk.find(QStringLiteral("installAllDialogTitle"))->property("text").toString(),
                 QStringLiteral("Install All in Development"));
        QCOMPARE(kiosk.find(QStringLiteral("installAllDialogList"))->property("count").toInt(), 5);
        QMetaObject::invokeMethod(kiosk.find(QStringLiteral("installAllDialogConfirm")), "clicked");

        QTRY_COMPARE_WITH_TIMEOUT(int(requests.size()), scenarioRequests + 1, kTimeout);
        const QList<QVariant> request = requests.last();
        QCOMPARE(request.at(0).toString(), QStringLiteral("installReq"));
        // In the list's order (the catalog's sort: by title).
        QCOMPARE(request.at(1).value<QList<qint64>>(), (QList<qint64>{1112, 1110, 1109, 1106, 1108}));
        // Each card follows its own fileset; the button goes once none is left to offer.
        QTRY_VERIFY_WITH_TIMEOUT(!shown(kiosk.find(QStringLiteral("installAllButton"))), kTimeout);
        QTest::qWait(200);
        QCOMPARE(int(requests.size()), scenarioRequests + 1);

        auto done = observe(kiosk.api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }

    void featured_headsTheList()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        QTemporaryDir custom;
        QFile settings(custom.filePath(QStringLiteral("settings.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // An App Store app, a profile, an id the catalog does not hold, an OS update.
        settings.write(R"({"featured_fileset_ids": [401, 303, 999, 201]})");
        settings.close();
        KioskAgainstSim kiosk(sim, custom.path());
        QVERIFY(kiosk.show());
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.home(), kTimeout);
        DesktopHomeScreenState *home = kiosk.home();
        QTRY_VERIFY_WITH_TIMEOUT(home->hasFeatured(), kTimeout);

        QQuickItem *featured = kiosk.find(QStringLiteral("featuredHeading"));
        QQuickItem *allItems = kiosk.find(QStringLiteral("allItemsHeading"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(featured) && shown(allItems), kTimeout);
        QCOMPARE(featured->property("text").toString(), QStringLiteral("Featured"));
        QQuickItem *first = kiosk.find(QStringLiteral("featuredItem-1401"));
        QQuickItem *second = kiosk.find(QStringLiteral("featuredItem-1303"));
        QQuickItem *third = kiosk.find(QStringLiteral("featuredItem-1201"));
        QVERIFY(shown(first) && shown(second) && shown(third));
        // The heading first, the featured cards in the file's order, then "All Items" and
        // the whole list (which still holds the featured ones).
        QVERIFY(sceneY(featured) < sceneY(first));
        QVERIFY(first->mapToScene(QPointF(0, 0)).x() < second->mapToScene(QPointF(0, 0)).x());
        QVERIFY(sceneY(third) < sceneY(allItems) || second->mapToScene(QPointF(0, 0)).x() < third->mapToScene(QPointF(0, 0)).x());
        QVERIFY(sceneY(first) < sceneY(allItems));
        QQuickItem *listed = kiosk.find(QStringLiteral("filesetItem-1401"));
        QVERIFY(!listed || sceneY(listed) > sceneY(allItems));
        QCOMPARE(home->itemCount(), 43);

        // A search shows the list alone.
        home->setSearchTerm(QStringLiteral("Taskflow"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(kiosk.find(QStringLiteral("featuredHeading"))), kTimeout);

        auto done = observe(kiosk.api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }
};

QTEST_MAIN(TestHomeFeaturesWithSim)
#include "tst_home_features_with_sim.moc"
