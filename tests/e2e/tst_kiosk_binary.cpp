// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The real tessaro-kiosk program, run as a user would start it: verify mode against an
// in-process fake daemon (and against none), and the interactive start-up's single-instance
// hand-over over the native host channel. Every run gets its own HOME, configuration file,
// branding directory and runtime directory.

#include "services/native_host/native_host_server.h"
#include "services/package_info_plus_service.h"
#include "support/config_test_support.h"
#include "support/fake_tessd.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kiosk;
using namespace std::chrono_literals;
using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

// Compared byte for byte, so the key order matters and each unused request has to be written out
// as null. The pieces join into one line.
const QByteArray verifyText = "{\"msgType\":\"verifyReq\",\"controllerState\":null,\"installReq\":null,\"uninstallReq\":null,"
                              "\"reinstallReq\":null,\"security\":null,\"getUserNotificationsReq\":null,"
                              "\"ackUserNotificationReq\":null,\"clientStatusReq\":null}";

// The surroundings of one or more runs of the program.
struct KioskEnvironment {
    // Removed with everything in it when this object goes. Runs started from one object share its
    // home, configuration and socket path.
    QTemporaryDir dir;

    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString configPath() const { return dir.filePath(QStringLiteral("etc/tessd.plist")); }
    QString runtimeDir() const { return dir.filePath(QStringLiteral("run")); }
    QString socketPath() const { return NativeHostSocketLocation::under(runtimeDir()).socketPath; }
    QString logFile() const { return home() + QStringLiteral("/.local/state/tessaro-kiosk/kiosk.log"); }

    // The directories come first because the configuration file is written into one of them. The
    // port is the sole setting, and it points the program at the test's own daemon.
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
        env.remove(QStringLiteral("XDG_STATE_HOME"));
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

// Also true for a program that could not be started, so a wait on it ends there too and the checks
// after it report the failure.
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
    // Each row gives whether a daemon answers, the arguments, the exit code and the expected log
    // line. An empty line marks a silent run. The rows mix one and two dashes and both orders of
    // the options.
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

        // Listens in both cases, since the environment needs a port number; for the rows without a
        // daemon it then refuses connections on that port.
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
        // Waits through the event loop and not with waitForFinished: the fake daemon lives in this
        // process and could not answer while the test blocked.
        QTRY_VERIFY_WITH_TIMEOUT(finished(kiosk), kTimeout);
        const qint64 elapsed = clock.elapsed();
        const QByteArray out = kiosk.readAllStandardOutput();
        const QByteArray err = kiosk.readAllStandardError();

        QCOMPARE(kiosk.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kiosk.exitCode(), status);
        if (daemon) {
            // The whole list is compared, so a request sent twice fails as well as one that
            // differs.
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
        // Opening must succeed in silent runs too: the file exists then, just without an outcome
        // line.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        // Compares two truth values: whether either outcome text was logged, and whether the run
        // was not silent. A silent run with an outcome line fails, and so does a normal run
        // without one.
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
        // The value after the equals sign keeps this from counting as --verify, so the program
        // must start interactively.
        environment.start(kiosk, {QStringLiteral("--verify=1")});
        // Only the interactive start-up serves the native host channel.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(environment.socketPath()) || finished(kiosk), kTimeout);
        QVERIFY2(!finished(kiosk), kiosk.readAllStandardOutput().constData());
        auto shown = observe(callNativeHost(environment.socketPath(), {QStringLiteral("showMainWindow"), {}}, 10s));
        QTRY_VERIFY_WITH_TIMEOUT(shown->finished, kTimeout);
        QVERIFY(!shown->error);
        // The greeting would have let a verify run send its request, so an empty list shows that
        // this mode was not chosen.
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
        // Waits until the first start has its daemon connection, so that the unchanged count of 1
        // further down speaks for the second start.
        QTRY_COMPARE_WITH_TIMEOUT(tessd.acceptedCount(), 1, kTimeout);

        QByteArray firstOut;
        QProcess second;
        environment.start(second, {});
        QTRY_VERIFY_WITH_TIMEOUT(finished(second), kTimeout);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().contains("[main] Another instance is running; asked it to show its window"));
        // Each read empties what has arrived so far, and the text may come in pieces; adding them
        // up in firstOut keeps a line split between two tries from being missed.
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
        // Waits for the second daemon connection and not for the socket file: that is still there
        // from the killed run and would prove nothing. The call that follows shows that a live
        // program answers at the same path.
        QTRY_COMPARE_WITH_TIMEOUT(tessd.acceptedCount(), 2, kTimeout);
        auto shown = observe(callNativeHost(environment.socketPath(), {QStringLiteral("showMainWindow"), {}}, 10s));
        QTRY_VERIFY_WITH_TIMEOUT(shown->finished, kTimeout);
        QVERIFY(!shown->error);
        QVERIFY(!finished(third));
        stop(third);
    }

    void backgroundStartLinksAndQuit()
    {
        FakeTessd tessd;
        QVERIFY(tessd.listen());
        tessd.setGreeting({controllerStateEnvelope({})});
        KioskEnvironment environment(tessd.port());
        QProcess first;
        QByteArray firstOut;
        const auto firstSaid = [&](const char *text) { return (firstOut += first.readAllStandardOutput()).contains(text); };
        environment.start(first, {QStringLiteral("--background")});
        QTRY_VERIFY_WITH_TIMEOUT(firstSaid("[main] Started in the background; the window shows on request"), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(environment.socketPath()), kTimeout);

        const auto run = [&](const QStringList &arguments) {
            QProcess second;
            environment.start(second, arguments);
            if (!second.waitForFinished(kTimeout))
                second.kill();
            return std::make_pair(second.exitCode(), second.readAllStandardOutput());
        };
        // An autostart while it already runs leaves it as it is.
        const auto [backgroundStatus, backgroundOut] = run({QStringLiteral("--background")});
        QCOMPARE(backgroundStatus, 0);
        QVERIFY(backgroundOut.contains("nothing to do in the background"));
        QVERIFY(!firstSaid("The native host asked to show the main window"));

        // A link goes to the running kiosk, which raises its window; one it does not open is
        // logged once, quoted and escaped.
        const auto [linkStatus, linkOut] = run({QStringLiteral("tessaro-kiosk://fileset/1?install=1\nx")});
        QCOMPARE(linkStatus, 0);
        QVERIFY(linkOut.contains("handed the link over"));
        QTRY_VERIFY_WITH_TIMEOUT(firstSaid("WARNING Kiosk - [main] Not a link the kiosk opens: \"tessaro-kiosk://fileset/1?install=1\\u000ax\"\n"), kTimeout);
        QVERIFY(tessd.acceptedCount() == 1);

        // --quit ends it cleanly, and returns once it has ended.
        const auto [quitStatus, quitOut] = run({QStringLiteral("--quit")});
        QCOMPARE(quitStatus, 0);
        QVERIFY2(quitOut.contains("[main] The running kiosk has ended"), quitOut.constData());
        QVERIFY(first.waitForFinished(kTimeout)); // it had already ended: this only collects it
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        // With none running there is nothing to end.
        const auto [noneStatus, noneOut] = run({QStringLiteral("--quit")});
        QCOMPARE(noneStatus, 0);
        QVERIFY(noneOut.contains("No kiosk is running"));
    }

    // The help desk's archive, collected beside a running kiosk's daemon link: everything it
    // promises, and not one secret of the configuration, the branding, the credential or the
    // state, even with everything logged.
    void diagnosticsArchiveHoldsNoSecret_data()
    {
        QTest::addColumn<bool>("daemon");
        QTest::newRow("daemon running") << true;
        QTest::newRow("no daemon") << false;
    }
    void diagnosticsArchiveHoldsNoSecret()
    {
        QFETCH(bool, daemon);
        const QByteArray keyBody = "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7";
        const QString privateKey = QString::fromLatin1("-----BEGIN PRIVATE KEY-----\n" + keyBody + "\n-----END PRIVATE KEY-----\n");
        const QByteArray secrets[] = {"config-shared-s3cr3t", "state-shared-s3cr3t", "branding-t0ken", keyBody};

        FakeTessd tessd;
        QVERIFY(tessd.listen());
        StateFlags flags;
        flags.extra = ",\"mdmSettings\":{\"host\":\"mdm.example\",\"sharedSecret\":\"state-shared-s3cr3t\"}";
        if (daemon) {
            tessd.setGreeting({securityEnvelope(QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIBcert\n-----END CERTIFICATE-----\n"), privateKey),
                               controllerStateEnvelope({filesetJson(11, QStringLiteral("Editor"), QStringLiteral("INSTALL_FAILED"))}, flags)});
            tessd.setResponder([&tessd](const QByteArray &payload) {
                if (jsonText(payload, "/msgType") == QStringLiteral("clientStatusReq"))
                    tessd.send(clientStatusRespEnvelope(*jsonInt(payload, "/clientStatusReq/requestId"), clientStatusJson()));
            });
        } else {
            tessd.refuse();
        }
        KioskEnvironment environment(tessd.port());
        // Everything logged (debug level 102), a shared secret and a key in the configuration.
        QVERIFY(writeFile(environment.configPath(),
                          xmlPlistOf({{QStringLiteral("kioskPort"), qint64(tessd.port())},
                                      {QStringLiteral("debugLevel"), qint64(102)},
                                      {QStringLiteral("sharedSecret"), QStringLiteral("config-shared-s3cr3t")},
                                      {QStringLiteral("clientIdentity"), privateKey}})));
        QVERIFY(writeFile(environment.dir.filePath(QStringLiteral("custom/settings.json")),
                          "{\"kiosk_app_name\":\"Apps\",\"token\":\"branding-t0ken\"}"));
        const QString archive = environment.dir.filePath(QStringLiteral("out/help desk.tar.gz"));
        QDir().mkpath(QFileInfo(archive).path());

        QProcess kiosk;
        environment.start(kiosk, {QStringLiteral("--collect-diagnostics"), archive});
        QTRY_VERIFY_WITH_TIMEOUT(finished(kiosk), kTimeout); // the fake daemon needs the event loop
        const QByteArray out = kiosk.readAllStandardOutput();
        QCOMPARE(kiosk.exitCode(), 0);
        QVERIFY2(out.split('\n').contains(archive.toUtf8()), out.constData()); // its path, on a line of its own

        const QString unpacked = environment.dir.filePath(QStringLiteral("unpacked"));
        QDir().mkpath(unpacked);
        QCOMPARE(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-xzf"), archive, QStringLiteral("-C"), unpacked}), 0);
        const QDir folder(unpacked + QStringLiteral("/help desk"));
        const QStringList files = folder.entryList(QDir::Files);
        for (const char *name : {"about.json", "controller-state.json", "tessd-configuration.json", "branding-settings.json", "kiosk.log"})
            QVERIFY2(files.contains(QString::fromLatin1(name)), qPrintable(files.join(u',')));
        const auto read = [&](const QString &name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        for (const QString &name : files) {
            const QByteArray content = read(name);
            for (const QByteArray &secret : secrets)
                QVERIFY2(!content.contains(secret), qPrintable(name + u": " + QString::fromLatin1(secret)));
        }
        const QJsonObject about = QJsonDocument::fromJson(read(QStringLiteral("about.json"))).object();
        QCOMPARE(about.value("version").toString(), PackageInfoPlusService::builtVersion());
        QVERIFY(about.value("platform").toObject().contains(QStringLiteral("WAYLAND_DISPLAY")));
        const QJsonObject daemonFacts = about.value("daemon").toObject();
        QVERIFY(read(QStringLiteral("tessd-configuration.json")).contains("\"sharedSecret\": \"********\""));
        if (daemon) {
            QCOMPARE(daemonFacts.value("version").toString(), QStringLiteral("16.18.52")); // versionNumber 0x10123400
            const QByteArray state = read(QStringLiteral("controller-state.json"));
            QVERIFY2(state.contains("\"filesetRevisionId\": \"11\"") && state.contains("INSTALL_FAILED"), state.constData());
            // The log had the credential's arrival and the state, masked.
            QVERIFY(read(QStringLiteral("kiosk.log")).contains("mdm.example"));
        } else {
            QCOMPARE(daemonFacts.value("running").toBool(true), false);
            QVERIFY(daemonFacts.value("note").toString().startsWith(u"no daemon answered"));
        }
    }
};

QTEST_GUILESS_MAIN(TestKioskBinary)
#include "tst_kiosk_binary.moc"
