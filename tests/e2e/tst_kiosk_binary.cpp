// The real tessaro-kiosk program, run as a user would start it: verify mode against an
// in-process fake daemon (and against none), and the interactive start-up's single-instance
// hand-over over the native host channel. Every run gets its own HOME, configuration file,
// branding directory and runtime directory.

#include "services/native_host/native_host_server.h"
#include "support/config_test_support.h"
#include "support/fake_tessd.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kiosk;
using namespace std::chrono_literals;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

const QByteArray verifyText = "{\"msgType\":\"verifyReq\",\"controllerState\":null,\"installReq\":null,\"uninstallReq\":null,"
                              "\"reinstallReq\":null,\"security\":null,\"getUserNotificationsReq\":null,"
                              "\"ackUserNotificationReq\":null,\"clientStatusReq\":null}";

// The surroundings of one or more runs of the program.
struct KioskEnvironment {
    QTemporaryDir dir;

    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString configPath() const { return dir.filePath(QStringLiteral("etc/tessd.plist")); }
    QString runtimeDir() const { return dir.filePath(QStringLiteral("run")); }
    QString socketPath() const { return NativeHostSocketLocation::under(runtimeDir()).socketPath; }
    QString logFile() const { return home() + QStringLiteral("/Library/Application Support/Tessaro/kiosk.log"); }

    explicit KioskEnvironment(quint16 daemonPort)
    {
        QDir().mkpath(home());
        QDir().mkpath(runtimeDir());
        QDir().mkpath(dir.filePath(QStringLiteral("custom")));
        QDir().mkpath(dir.filePath(QStringLiteral("etc")));
        writeFile(configPath(), xmlPlistOf({{QStringLiteral("kioskPort"), qint64(daemonPort)}}));
    }

    // `display`: the platform and display variables to give, instead of the offscreen platform.
    void start(QProcess &process, const QStringList &arguments,
               const std::optional<QMap<QString, QString>> &display = std::nullopt) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("KIOSK_TESSD_CONFIG"), configPath());
        env.insert(QStringLiteral("KIOSK_CUSTOM_DIR"), dir.filePath(QStringLiteral("custom")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (display) {
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
            for (auto it = display->cbegin(); it != display->cend(); ++it)
                env.insert(it.key(), it.value());
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KIOSK_BINARY_DIR) + QStringLiteral("/src/tessaro-kiosk"), arguments);
    }
};

bool finished(QProcess &process)
{
    return process.state() == QProcess::NotRunning;
}

// Stops a run that is still going.
void stop(QProcess &process)
{
    if (finished(process))
        return;
    process.terminate();
    if (!process.waitForFinished(kTimeout))
        process.kill();
}

} // namespace

class TestKioskBinary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void verifyMode_data()
    {
        QTest::addColumn<bool>("daemon");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("sent") << true << QStringList{"--verify"} << 0 << QByteArray(" INFO Kiosk - [main] Verify command sent\n");
        QTest::newRow("sent, silent") << true << QStringList{"-silent", "-verify"} << 0 << QByteArray();
        QTest::newRow("no daemon") << false << QStringList{"--verify"} << 1
                                   << QByteArray(" SEVERE Kiosk - [main] Could not send verify command: Exception: failed to connect to tessd\n");
        QTest::newRow("no daemon, silent") << false << QStringList{"-verify", "--silent"} << 1 << QByteArray();
    }
    void verifyMode()
    {
        QFETCH(bool, daemon);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, line);
        const bool silent = line.isEmpty();

        FakeTessd tessd;
        QVERIFY(tessd.listen());
        if (daemon)
            tessd.setGreeting({controllerStateEnvelope({})});
        else
            tessd.refuse(); // nobody listens on the configured port
        KioskEnvironment environment(tessd.port());
        QProcess kiosk;
        QElapsedTimer clock;
        clock.start();
        environment.start(kiosk, arguments);
        QTRY_VERIFY_WITH_TIMEOUT(finished(kiosk), kTimeout);
        const qint64 elapsed = clock.elapsed();
        const QByteArray out = kiosk.readAllStandardOutput();
        const QByteArray err = kiosk.readAllStandardError();

        QCOMPARE(kiosk.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kiosk.exitCode(), status);
        if (daemon) {
            QCOMPARE(tessd.receivedOfType(QStringLiteral("verifyReq")), QList<QByteArray>{verifyText});
            QVERIFY2(elapsed < 4000, "sent as soon as the state came");
        } else {
            // The daemon API retried in the background until the four seconds were over (a
            // coarse timer may end up to 5 % early).
            QVERIFY2(elapsed >= 3800 && elapsed < 12000, qPrintable(QString::number(elapsed)));
        }
        if (silent) {
            QCOMPARE(out, QByteArray());
            QCOMPARE(err, QByteArray());
        } else {
            QVERIFY2(out.contains(line), out.constData());
        }
        // The log file gets the outcome line exactly when the console would.
        QFile log(environment.logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QCOMPARE(logged.contains("[main] Verify command sent") || logged.contains("[main] Could not send verify command"), !silent);
    }

    // Started where there is no display (over SSH, say): one line and status 1, not an abort
    // in the platform plug-in; the windowless options need no display.
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no variables") << QStringList() << QStringList() << 1 << true;
        QTest::newRow("empty DISPLAY") << QStringList() << QStringList{"DISPLAY="} << 1 << true;
        QTest::newRow("X11 asked, no DISPLAY") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-9"} << 1 << true;
        QTest::newRow("DISPLAY of no server") << QStringList() << QStringList{"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"} << 1 << true;
        QTest::newRow("verify") << QStringList{"--verify", "--silent"} << QStringList() << 1 << false;
        QTest::newRow("help") << QStringList{"--help"} << QStringList() << 0 << false;
        QTest::newRow("version") << QStringList{"--version"} << QStringList() << 0 << false;
    }
    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(int, status);
        QFETCH(bool, refused);
        FakeTessd tessd;
        QVERIFY(tessd.listen());
        tessd.refuse();
        KioskEnvironment environment(tessd.port());
        QMap<QString, QString> display;
        for (const QString &variable : std::as_const(variables))
            display.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess kiosk;
        environment.start(kiosk, arguments, display);
        QTRY_VERIFY_WITH_TIMEOUT(finished(kiosk), kTimeout);
        const QByteArray err = kiosk.readAllStandardError();
        QCOMPARE(kiosk.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kiosk.exitCode(), status);
        const QByteArray line = "tessaro-kiosk: no display to open the window on (DISPLAY / WAYLAND_DISPLAY); use --verify "
                                "to verify the device without a window\n";
        if (!refused)
            QVERIFY2(!err.contains(line), err.constData());
        else if (display.contains(QStringLiteral("DISPLAY")) && !display.value(QStringLiteral("DISPLAY")).isEmpty())
            QVERIFY2(err.endsWith(line), err.constData()); // after Qt's own lines about the server
        else
            QCOMPARE(err, line);
    }

    void notExactOptionStartsInteractiveMode()
    {
        FakeTessd tessd;
        QVERIFY(tessd.listen());
        tessd.setGreeting({controllerStateEnvelope({})});
        KioskEnvironment environment(tessd.port());
        QProcess kiosk;
        environment.start(kiosk, {QStringLiteral("--verify=1")});
        // Only the interactive start-up serves the native host channel.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(environment.socketPath()) || finished(kiosk), kTimeout);
        QVERIFY2(!finished(kiosk), kiosk.readAllStandardOutput().constData());
        auto shown = observe(callNativeHost(environment.socketPath(), {QStringLiteral("showMainWindow"), {}}, 10s));
        QTRY_VERIFY_WITH_TIMEOUT(shown->finished, kTimeout);
        QVERIFY(!shown->error);
        QVERIFY(tessd.receivedOfType(QStringLiteral("verifyReq")).isEmpty());
        QVERIFY(!finished(kiosk));
        stop(kiosk);
    }

    void secondStartHandsOverToTheFirst()
    {
        FakeTessd tessd;
        QVERIFY(tessd.listen());
        KioskEnvironment environment(tessd.port());
        QProcess first;
        environment.start(first, {});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(environment.socketPath()) || finished(first), kTimeout);
        QVERIFY(!finished(first));
        QTRY_COMPARE_WITH_TIMEOUT(tessd.acceptedCount(), 1, kTimeout);

        QByteArray firstOut;
        QProcess second;
        environment.start(second, {});
        QTRY_VERIFY_WITH_TIMEOUT(finished(second), kTimeout);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().contains("[main] Another instance is running; asked it to show its window"));
        QTRY_VERIFY_WITH_TIMEOUT((firstOut += first.readAllStandardOutput()).contains("[main] The native host asked to show the main window"), kTimeout);
        QCOMPARE(tessd.acceptedCount(), 1); // the second start never connected to the daemon

        // A method the program does not know is answered with null, and the program goes on.
        auto unknown = observe(callNativeHost(environment.socketPath(), {QStringLiteral("quitAll"), {}}, 10s));
        QTRY_VERIFY_WITH_TIMEOUT(unknown->finished, kTimeout);
        QVERIFY(!unknown->error);
        QVERIFY(!unknown->value->isValid());
        QVERIFY(!finished(first));

        // A crash leaves the lock and the socket file behind; the next start takes both over.
        first.kill();
        QVERIFY(first.waitForFinished(kTimeout));
        QVERIFY(QFileInfo::exists(environment.socketPath()));
        QProcess third;
        environment.start(third, {});
        QTRY_COMPARE_WITH_TIMEOUT(tessd.acceptedCount(), 2, kTimeout);
        auto shown = observe(callNativeHost(environment.socketPath(), {QStringLiteral("showMainWindow"), {}}, 10s));
        QTRY_VERIFY_WITH_TIMEOUT(shown->finished, kTimeout);
        QVERIFY(!shown->error);
        QVERIFY(!finished(third));
        stop(third);
    }
};

QTEST_GUILESS_MAIN(TestKioskBinary)
#include "tst_kiosk_binary.moc"
