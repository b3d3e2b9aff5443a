// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/tessd_server_api.h"
#include "app/interactive_startup.h"
#include "app/kiosk_app.h"
#include "app/qml_module_import.h"
#include "app/startup.h"
#include "services/desktop_platform_service.h"
#include "services/native_host/desktop_native_host_channel.h"
#include "services/package_info_plus_service.h"
#include "services/url_launcher_service.h"
#include "support/fake_local_notifications_service.h"
#include "support/fake_tray_icon_backend.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "support/temp_home.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"
#include "ui/open_url.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

using namespace kiosk;
using namespace std::chrono_literals;
using namespace kiosk::test;

namespace {

QByteArray readAll(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

// A start-up over a mock configuration (the daemon's port given) and a fake daemon.
struct StartupHarness {
    TempHome home;
    QTemporaryDir runtime;
    QTemporaryDir custom;
    ScopedEnv customDir{"KIOSK_CUSTOM_DIR", custom.path().toUtf8()};
    FakeTessd daemon;
    MockAppConfigurationService *configuration = nullptr;
    test::FakeLocalNotificationsService *notifications = nullptr;
    QList<test::FakeTrayIconBackend::Call> trayCalls;
    std::FILE *console = std::tmpfile();
    std::unique_ptr<KioskStartup> startup;

    // The channel's socket lies under `runtimeDir`, by default a directory of its own.
    explicit StartupHarness(CommandLineOptions options, QString runtimeDir = {})
    {
        if (runtimeDir.isEmpty())
            runtimeDir = runtime.path();
        daemon.listen();
        KioskStartup::Parts parts;
        parts.makeConfiguration = [this] {
            auto made = std::make_unique<MockAppConfigurationService>();
            made->setConfiguration(configurationWithPort(daemon.port()));
            configuration = made.get();
            return made;
        };
        parts.makeInteractive = [this, runtimeDir] {
            auto made = std::make_unique<InteractiveStartup>(NativeHostSocketLocation::under(runtimeDir));
            made->setNotificationsFactory([this] {
                auto fake = std::make_unique<test::FakeLocalNotificationsService>();
                notifications = fake.get();
                return fake;
            });
            made->setAppFactory([this] { return std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls)); });
            return made;
        };
        parts.logging.console = console;
        parts.logging.consoleColours = false;
        startup = std::make_unique<KioskStartup>(options, std::move(parts));
    }
    ~StartupHarness()
    {
        startup.reset();
        // The daemon API's loop ends once the API is gone; let it.
        QCoreApplication::processEvents();
        detachLogOutputs();
        std::fclose(console);
    }
};

// The exact text of the verify command.
const QByteArray verifyText = "{\"msgType\":\"verifyReq\",\"controllerState\":null,\"installReq\":null,\"uninstallReq\":null,"
                              "\"reinstallReq\":null,\"security\":null,\"getUserNotificationsReq\":null,"
                              "\"ackUserNotificationReq\":null,\"clientStatusReq\":null}";

TessdAppConfiguration withDebugLevel(TessdAppConfiguration configuration, qint64 level)
{
    configuration.debugLevel = level;
    return configuration;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void verifyModeFollowsTheDebugLevel()
    {
        StartupHarness harness({.verify = true, .silent = false});
        QSignalSpy finished(harness.startup.get(), &KioskStartup::finished);
        harness.startup->start();
        // The daemon API connects without being waited for; verify mode waits for a state.
        QTRY_VERIFY(harness.daemon.hasClient());
        QCOMPARE(logThreshold(), LogLevel::Info);

        // Each change of the configuration sets the level at once.
        const TessdAppConfiguration base = configurationWithPort(harness.daemon.port());
        harness.configuration->publish(withDebugLevel(base, 101));
        QCOMPARE(logThreshold(), LogLevel::Finest);
        harness.configuration->publish(withDebugLevel(base, 5));
        QCOMPARE(logThreshold(), LogLevel::Severe);
        harness.configuration->publish(withDebugLevel(base, 10));
        QCOMPARE(logThreshold(), LogLevel::Info);
        // The daemon API still has its connection: a change does not close it.
        QCOMPARE(harness.daemon.acceptedCount(), 1);

        harness.daemon.send(controllerStateEnvelope({}));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(harness.daemon.receivedOfType(QStringLiteral("verifyReq")), QList<QByteArray>{verifyText});
        QTRY_VERIFY(!harness.daemon.hasClient()); // disconnected before the end
        const QByteArray console = readAll(harness.console);
        QVERIFY2(console.contains(" INFO Kiosk - [main] Verify command sent\n"), console.constData());
        // The same entries went to the log file.
        QFile file(getLogPath() + QStringLiteral("/kiosk.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(" INFO Kiosk - [main] Verify command sent\n"));
        // Interactive mode's parts are never made.
        QVERIFY(!harness.startup->interactive());
    }

    void interactiveStartup()
    {
        StartupHarness harness({});
        harness.startup->start();
        QTRY_VERIFY(harness.startup->interactive() && harness.startup->interactive()->isStarted());
        InteractiveStartup &interactive = *harness.startup->interactive();

        QQuickWindow *window = interactive.mainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible()); // no host decides otherwise: shown at start
        // Prepared from the UI settings (the defaults here) before it was shown; the
        // offscreen display is smaller than the minimum.
        QCOMPARE(window->title(), QStringLiteral("Tessaro Kiosk"));
        QCOMPARE(window->size(), QSize(1024, 600));
        QCOMPARE(window->minimumSize(), QSize(1024, 600));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("desktopHomeScreen")));

        ServiceRegistry &services = interactive.services();
        QCOMPARE(&services, &ServiceRegistry::current());
        QCOMPARE(&services.get<AppConfigurationService>(), harness.startup->configuration());
        QCOMPARE(&services.get<ServerApi>(), harness.startup->serverApi());
        QVERIFY(dynamic_cast<TessdServerApi *>(&services.get<ServerApi>()));
        QCOMPARE(&services.get<LocalNotificationsService>(), static_cast<LocalNotificationsService *>(harness.notifications));
        // Made on first use only (the home screen takes the platform service when it starts).
        QVERIFY(!services.isCreated<OpenUrlService>());
        QVERIFY(!services.isCreated<PackageInfoService>());
        QVERIFY(services.isCreated<KioskPlatformService>());
        QVERIFY(dynamic_cast<UrlLauncherService *>(&services.get<OpenUrlService>()));
        QVERIFY(dynamic_cast<PackageInfoPlusService *>(&services.get<PackageInfoService>()));
        auto name = observe(services.get<KioskPlatformService>().getLoggedInUserName());
        QTRY_VERIFY(name->finished);
        QCOMPARE(*name->value, DesktopNativeHostChannel::loggedInUserName());
        // A link that cannot be opened ends as an error message of the app's snack bars.
        QCOMPARE(&services.get<ErrorMessagePresenter>(), static_cast<ErrorMessagePresenter *>(SnackBarQueue::instance()));
        SnackBarQueue::instance()->clear();
        QObject screen;
        auto opened = observe(openUrl(&screen, QStringLiteral("not a url")));
        QTRY_VERIFY(opened->finished);
        QVERIFY(SnackBarQueue::instance()->isError());
        QCOMPARE(SnackBarQueue::instance()->text(), QStringLiteral("Could not launch not a url"));
        SnackBarQueue::instance()->clear();

        // The host's calls over the channel's socket.
        window->hide();
        QSignalSpy shown(&interactive, &InteractiveStartup::mainWindowShown);
        const QString socket = NativeHostSocketLocation::under(harness.runtime.path()).socketPath;
        auto unknown = observe(callNativeHost(socket, {QStringLiteral("closeEverything"), {}}, 5s));
        QTRY_VERIFY(unknown->finished);
        QVERIFY(!unknown->error);
        QVERIFY(!unknown->value->isValid()); // answered with null ...
        QVERIFY(!window->isVisible());       // ... and without effect
        auto show = observe(callNativeHost(socket, {QStringLiteral("showMainWindow"), {}}, 5s));
        QTRY_VERIFY(show->finished);
        QVERIFY(!show->error);
        QVERIFY(!show->value->isValid());
        QVERIFY(window->isVisible());
        QCOMPARE(shown.size(), 1);
    }

    void secondStartHandsOver()
    {
        StartupHarness first({});
        first.startup->start();
        QTRY_VERIFY(first.startup->interactive() && first.startup->interactive()->isStarted());
        first.startup->interactive()->mainWindow()->hide();

        // A second start of the same user: it asks the first to show its window and ends
        // before it would make a daemon link of its own.
        StartupHarness second({}, first.runtime.path());
        QSignalSpy finished(second.startup.get(), &KioskStartup::finished);
        second.startup->start();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(!second.startup->serverApi());
        QCOMPARE(second.daemon.acceptedCount(), 0);
        QTRY_VERIFY(first.startup->interactive()->mainWindow()->isVisible());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
