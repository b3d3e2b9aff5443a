// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The user notifications end to end: the real daemon API against the simulator, the home
// screen's controller, and the desktop notification service on a session bus of the test's
// own where a fake notification server records every Notify call.

#include "api/desktop/web/client_tls_configuration.h"
#include "api/desktop/tessd_server_api.h"
#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "services/local_notifications/desktop_local_notifications_service.h"
#include "services/service_registry.h"
#include "sim_daemon.h"
#include "sim_log.h"
#include "support/fake_kiosk_platform_service.h"
#include "support/log_capture.h"
#include "support/private_session_bus.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "tools/sim_fixture.h"
#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>



using namespace kiosk;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

// The desktop's notification server, recording what it was asked to show.
class RecordingNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString appIcon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Call> notifies;
    uint nextId = 1;

    QStringList summaries() const
    {
        QStringList result;
        for (const Call &call : notifies)
            result.append(call.summary);
        return result;
    }

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(appName);
        Q_UNUSED(actions);
        Q_UNUSED(expireTimeout);
        notifies.append({appIcon, summary, body, hints});
        return replacesId != 0 ? replacesId : nextId++;
    }
    // A server that forgets a notification once it is dismissed (as some do) answers every
    // later call about it as if it had never been.
    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
};

} // namespace

class TestNotificationsWithSim : public QObject {
    Q_OBJECT
private:
    PrivateSessionBus m_bus;
    RecordingNotificationServer m_server;

    static QDBusConnection kioskBus() { return QDBusConnection(QStringLiteral("kiosk")); }

private Q_SLOTS:
    void initTestCase()
    {
        sim::setSimLogEnabled(false);
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        if (!PrivateSessionBus::available())
            QSKIP("dbus-daemon is not installed");
        const QString address = m_bus.start();
        QVERIFY2(!address.isEmpty(), "the test's own session bus did not start");
        QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("desktop"));
        QVERIFY2(server.isConnected(), qPrintable(server.lastError().message()));
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(QDBusConnection::connectToBus(address, QStringLiteral("kiosk")).isConnected());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("kiosk"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    // The home screen starts while the daemon link is still opening, as the program does.
    // Every pending notification is posted once, soon (not after a request's time-out), and
    // reconnects post none of them again, although the server has forgotten them.
    void pendingAtStart_postedOnceEachAndNotAgainOnReconnect()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error));
        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.simulator->configPath().toLocal8Bit());
        const ScopedEnv extras(extraCaCertificatesVariable, sim.simulator->caCertPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        DesktopLocalNotificationsService notifications(kioskBus());
        FakeKioskPlatformService platform(QStringLiteral("robin"));
        ServiceRegistry registry;
        registry.registerInstance<ServerApi>(&api);
        registry.registerInstance<KioskPlatformService>(&platform);
        registry.registerInstance<LocalNotificationsService>(&notifications);
        Navigator navigator(nullptr);
        navigator.setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));

        // The screen's first request goes out before the link is up, as at the program's start.
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        DesktopHomeScreenState state(&api, nullptr);
        state.setNavigator(&navigator);
        state.setRoute(navigator.homeRoute());
        state.initState();
        state.onFirstFrame();
        QTRY_VERIFY(log.messages(LogLevel::Severe).contains(
            QStringLiteral("[TESSD] Cannot send message to tessd as it is not connected")));
        api.init();

        // The sample's pending notifications: four (a fifth has expired).
        const QStringList authors{QStringLiteral("Bluefjord IT Service Desk"), QStringLiteral("Robin Quill, IT"),
                                  QStringLiteral("Facilities"), QStringLiteral("Information Security Office")};
        QTRY_COMPARE_WITH_TIMEOUT(m_server.notifies.size(), 4, kTimeout);
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_server.summaries(), authors);
        // The installed desktop entry's id and icon name, so the desktop can group them.
        const QString entry = QStringLiteral("example.tessaro.kiosk");
        QVERIFY(QFile::exists(QStringLiteral(KIOSK_SOURCE_DIR "/packaging/") + entry + u".desktop"));
        QVERIFY(QFile::exists(QStringLiteral(KIOSK_SOURCE_DIR "/packaging/") + entry + u".svg"));
        for (const auto &call : std::as_const(m_server.notifies)) {
            QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), entry);
            QCOMPARE(call.appIcon, entry);
        }

        // The server forgets them (dismissed); three reconnects fetch the list again.
        for (uint id = 1; id <= 4; ++id)
            Q_EMIT m_server.NotificationClosed(id, 2);
        QTRY_VERIFY_WITH_TIMEOUT(observe(notifications.getActiveNotifications())->value->isEmpty(), kTimeout);
        QSignalSpy received(sim.simulator->daemon(), &sim::SimDaemon::messageReceived);
        const auto fetches = [&received] {
            return std::count_if(received.cbegin(), received.cend(), [](const QList<QVariant> &args) {
                return args.value(0).toString() == u"getUserNotificationsReq";
            });
        };
        for (int round = 1; round <= 3; ++round) {
            sim.simulator->daemon()->dropConnections();
            QTRY_VERIFY_WITH_TIMEOUT(fetches() >= round, kTimeout);
        }
        // A new message is posted; none of those already posted is posted again. Passes run
        // one after the other, so a repeat would come before the new one.
        QVERIFY(sim.simulator->control({QStringLiteral("notify"), QStringLiteral("Fresh")}).ok);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.notifies.size() >= 5, kTimeout);
        QCOMPARE(m_server.summaries(), authors + QStringList{QStringLiteral("tessd-sim operator")});

        state.dispose();
        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }
};

QTEST_MAIN(TestNotificationsWithSim)
#include "tst_notifications_with_sim.moc"
