// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// A failed App Store installation, end to end: the kiosk's frame and daemon API against the
// simulator; the kiosk asks to install, the daemon reports that there are not enough
// licences, and reportFilesetStatus shows the installation-failed dialog once.

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/tessd_server_api.h"
#include "app/kiosk_app.h"
#include "app/qml_module_import.h"
#include "l10n/translate.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "services/service_registry.h"
#include "support/fake_tray_icon_backend.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "tools/sim_fixture.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/prepare_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;
constexpr qint64 sketchnotePro = 1402;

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

// The simulator's count of running installation jobs.
int runningJobs(sim::Simulator &simulator)
{
    for (const QString &line : simulator.control({QStringLiteral("status")}).lines) {
        const qsizetype at = line.indexOf(u"jobs running: ");
        if (at >= 0)
            return line.mid(at + 14).section(u',', 0, 0).toInt();
    }
    return -1;
}

} // namespace

class TestReportWithSim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notEnoughLicensesOpensTheDialogOnce()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        ServiceRegistry registry;
        registry.registerInstance<ServerApi>(&api);
        api.init();

        QList<FakeTrayIconBackend::Call> trayCalls;
        KioskApp app(std::make_unique<FakeTrayIconBackend>(&trayCalls));
        QQuickWindow *window = app.window();
        QVERIFY(window);
        prepareMainWindow(*window, getDefaultWindowOptions(app.state().uiSettings(), QSizeF(1280, 800)), false);
        app.run();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        auto connected = observe(api.waitForTessdConnection());
        QTRY_VERIFY_WITH_TIMEOUT(connected->finished, kTimeout);
        // The installation the scenario starts by itself is over first.
        QTRY_COMPARE_WITH_TIMEOUT(runningJobs(*sim.simulator), 0, kTimeout);
        auto install = observe(api.installFileset(sketchnotePro));
        QTRY_VERIFY_WITH_TIMEOUT(install->finished, kTimeout);
        QVERIFY(!install->error);
        // The daemon has taken the request up.
        QTRY_COMPARE_WITH_TIMEOUT(runningJobs(*sim.simulator), 1, kTimeout);

        // The daemon ends the request in a licence failure.
        QVERIFY(sim.simulator->control({QStringLiteral("set-status"), QString::number(sketchnotePro),
                                        QStringLiteral("APP_STORE_NOT_ENOUGH_LICENSES")})
                    .ok);
        // The home screen refetches on the state that tells it and reports the outcome.
        QTRY_VERIFY_WITH_TIMEOUT(findInTree(window->contentItem(), QStringLiteral("installationFailedModal")), kTimeout);
        QQuickItem *text = findInTree(window->contentItem(), QStringLiteral("installationFailedText"));
        QVERIFY(text);
        QCOMPARE(QmlScene::accessibleName(text),
                 QStringLiteral("We were unable to process your license for Sketchnote Pro\n\n"
                                "Error: Not enough licenses. Please contact your admin."));
        QVERIFY(!findInTree(window->contentItem(), QStringLiteral("installationFailedTryAgain"))->isVisible());
        // The failure is told by the dialog alone (the scenario's own installation may have
        // its success message meanwhile).
        QVERIFY2(!SnackBarQueue::instance()->text().contains(u"Sketchnote"), qPrintable(SnackBarQueue::instance()->text()));
        const int depth = Navigator::instance()->depth();
        QCOMPARE(ResultReporter::instance().openReportDialogCount(), 1);

        // Told once: the tracker has nothing more to report, and a later refresh opens nothing.
        std::optional<FilesetModel> reported;
        auto list = observe(api.getFilesetsList(api.newCancelToken()));
        QTRY_VERIFY_WITH_TIMEOUT(list->finished, kTimeout);
        QVERIFY(list->value);
        for (const FilesetModel &fileset : *list->value) {
            if (fileset.filesetRevisionId == sketchnotePro)
                reported = fileset;
        }
        QVERIFY(reported && reported->statusModel);
        QCOMPARE(reported->status(), FilesetStatus::appStoreNotEnoughLicenses);
        QVERIFY(!reported->statusModel->reportStatus());
        reportFilesetStatus(*reported);
        QCOMPARE(Navigator::instance()->depth(), depth);
        QCOMPARE(ResultReporter::instance().openReportDialogCount(), 1);

        QMetaObject::invokeMethod(findInTree(window->contentItem(), QStringLiteral("installationFailedCancel")), "clicked");
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(ResultReporter::instance().openReportDialogCount(), 0);

        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }
};

QTEST_MAIN(TestReportWithSim)
#include "tst_report_with_sim.moc"
