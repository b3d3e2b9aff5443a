// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The demo's start-up path, run for real without a display: the simulator binary starts,
// writes the kiosk's configuration and CA file, answers its control socket and cleans up
// after itself; scripts/run-with-sim.sh runs `tessaro-kiosk --verify` against it and leaves
// nothing running.

#include "services/native_host/native_host_socket.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cerrno>
#include <optional>

namespace {

// In milliseconds, and for each single wait. A test with several waits can take a multiple of it
// before it fails.
constexpr int kTimeout = 60'000;

// Both macros have to be defined by the build as string literals, since QStringLiteral accepts
// nothing else.
const QString kBuildDir = QStringLiteral(KIOSK_BINARY_DIR);
const QString kSourceDir = QStringLiteral(KIOSK_SOURCE_DIR);

QString simProgram()
{
    return kBuildDir + QStringLiteral("/tools/tessd_sim/tessd-sim");
}

// Signal 0 delivers nothing and merely checks whether the process could be signalled. A refusal
// for lack of rights still proves that it exists, so ESRCH alone counts as gone. A process that
// has ended but has not been waited for by its parent still counts as alive.
bool processAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// The child process of `parent` running `program`, or 0.
qint64 childNamed(qint64 parent, const QByteArray &program)
{
    // Linux lists the direct children of a thread here, and the main thread has the number of its
    // process, which is why %1 appears twice. Grandchildren are not found.
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &pid : children.readAll().split(' ')) {
        // The kernel cuts this name to 15 characters, so a longer program name would never match;
        // "tessaro-kiosk" has 13.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid.trimmed())));
        // The list ends with a blank, so the last piece can be empty. The name read from the file
        // ends with a line break, which has to be trimmed before comparing.
        if (!pid.trimmed().isEmpty() && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == program)
            return pid.trimmed().toLongLong();
    }
    return 0;
}

// The value of one environment variable of a running process, or nothing.
std::optional<QByteArray> environmentOf(qint64 pid, const QByteArray &name)
{
    // Shows the environment the process was started with; variables it changes later need not
    // appear here.
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &entry : environ.readAll().split('\0')) {
        // The "=" belongs to the search text, so that a longer name beginning with the same
        // letters is not taken for this one.
        if (entry.startsWith(QByteArray(name + '=')))
            return entry.mid(name.size() + 1);
    }
    return std::nullopt;
}

} // namespace

class TestDemoStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Follows one simulator process from its start to its end: wait for the ready line, take the
    // paths from the output, talk to the control socket with a second process, then stop the first
    // and look for leftovers.
    void simulatorBinaryServesAndCleansUp()
    {
        QTemporaryDir dir;
        // The directory "etc" is not created here, so the simulator has to make it before it can
        // write the file.
        const QString config = dir.filePath(QStringLiteral("etc/tessd.plist"));
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KIOSK_TESSD_CONFIG"), config);
        // Moves the simulator's temporary directory under this test's own one, which makes the
        // check on its location below possible.
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        sim.setProcessEnvironment(env);
        sim.start(simProgram(), {QStringLiteral("--no-stdin"), QStringLiteral("--speed"), QStringLiteral("20")});
        QVERIFY2(sim.waitForStarted(kTimeout), qPrintable(sim.errorString()));
        QByteArray output;
        // The macro evaluates its condition again and again, and each reading empties the buffer.
        // Appending to output keeps the earlier pieces, so a ready line that arrives in two parts
        // is still found.
        QTRY_VERIFY_WITH_TIMEOUT((output += sim.readAllStandardOutput()).contains(" tessd-sim: ready\n"), kTimeout);

        const QRegularExpressionMatch socket = QRegularExpression(QStringLiteral("control socket: (\\S+)")).match(QString::fromUtf8(output));
        const QRegularExpressionMatch ca = QRegularExpression(QStringLiteral("ca certificate: (\\S+)")).match(QString::fromUtf8(output));
        QVERIFY(socket.hasMatch() && ca.hasMatch());
        QVERIFY(QFile::exists(config)); // the environment's path, as the kiosk will read it
        const QList<QSslCertificate> caCerts = QSslCertificate::fromPath(ca.captured(1));
        QCOMPARE(caCerts.size(), 1);
        // The working directory is derived from the socket's path and kept, because its removal is
        // checked after the process has ended.
        const QString workDir = QFileInfo(socket.captured(1)).absolutePath();
        QVERIFY(workDir.startsWith(dir.path()));

        QProcess ctl;
        ctl.start(simProgram(), {QStringLiteral("ctl"), QStringLiteral("--socket"), socket.captured(1), QStringLiteral("status")});
        QVERIFY(ctl.waitForFinished(kTimeout));
        QCOMPARE(ctl.exitCode(), 0);
        QVERIFY2(ctl.readAllStandardOutput().contains("daemon port: "), "status names the ports");
        // The QProcess can be started again because its first run has finished. An unknown command
        // must be reported by exit code 1 and not just in the output.
        ctl.start(simProgram(), {QStringLiteral("ctl"), QStringLiteral("--socket"), socket.captured(1), QStringLiteral("bogus")});
        QVERIFY(ctl.waitForFinished(kTimeout));
        QCOMPARE(ctl.exitCode(), 1);

        // Stopped like the demo stops it: the temporary directory with the keys goes too.
        sim.terminate();
        QVERIFY(sim.waitForFinished(kTimeout));
        // A process killed by the signal would be reported as CrashExit, so this shows that the
        // simulator handled it and returned by itself.
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY2(!QDir(workDir).exists(), qPrintable(workDir));
    }

    // A start that fails before anything is under way (the catalog cannot be used) ends the
    // program with its reason instead of leaving it running with nothing to serve.
    void simulatorThatCannotStart_exitsWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("catalog"); // empty: no such file
        QTest::addColumn<QString>("reason");
        // The text breaks off after the colon, so the file can be read but not parsed.
        QTest::newRow("broken catalog") << QByteArray("{\"filesets\":") << QStringLiteral("not JSON");
        // The name of the file is enough as a reason here, since the exact wording is left open.
        QTest::newRow("missing catalog") << QByteArray() << QStringLiteral("catalog.json");
    }

    void simulatorThatCannotStart_exitsWithItsReason()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString catalogPath = dir.filePath(QStringLiteral("catalog.json"));
        // The block closes the file, and so writes out its content, before the simulator starts to
        // read it.
        if (!catalog.isEmpty()) {
            QFile file(catalogPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(catalog);
        }
        QProcess sim;
        sim.start(simProgram(), {QStringLiteral("--no-stdin"), QStringLiteral("--dir"), dir.filePath(QStringLiteral("sim")),
                                 QStringLiteral("--config"), dir.filePath(QStringLiteral("tessd.plist")),
                                 QStringLiteral("--catalog"), catalogPath});
        QVERIFY2(sim.waitForStarted(kTimeout), qPrintable(sim.errorString()));
        const bool ended = sim.waitForFinished(20'000); // it needs well under a second
        // The result is already kept in ended, so the process can be killed before the check below
        // fails and leaves the function.
        if (!ended)
            sim.kill();
        QVERIFY2(ended, "the simulator keeps running after a failed start");
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        // Exit code 1 together with a normal exit tells a reported failure from a crash.
        QCOMPARE(sim.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(sim.readAllStandardError());
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    void demoRunsVerifyAgainstTheSimulatorAndLeavesNothing()
    {
        QTemporaryDir dir;
        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        // A value inherited from the caller's environment would otherwise reach the script and
        // could change what is tested.
        env.remove(QStringLiteral("KIOSK_DEMO_MODE"));
        demo.setProcessEnvironment(env);
        // Joins both output channels, so the searches below need not know which of them a line was
        // written to.
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {kSourceDir + QStringLiteral("/scripts/run-with-sim.sh"), kBuildDir, QStringLiteral("--verify")});
        QVERIFY(demo.waitForStarted(kTimeout));
        QVERIFY(demo.waitForFinished(kTimeout));
        const QString output = QString::fromUtf8(demo.readAll());

        // The process number and the directory are known from this line alone, so without it
        // nothing can be said about the clean-up.
        const QRegularExpressionMatch running =
            QRegularExpression(QStringLiteral("tessd-sim running \\(pid (\\d+)\\) in (\\S+)")).match(output);
        QVERIFY2(running.hasMatch(), qPrintable(output));
        // Checked once, without waiting: the script has already ended, so by then the simulator
        // has to be gone.
        QVERIFY2(!processAlive(running.captured(1).toLongLong()), "the simulator is stopped with the kiosk");
        QVERIFY2(!QDir(running.captured(2)).exists(), "the demo's directory is removed");

        // Two traces are needed: the script has printed the simulator's log, and that log shows
        // that the kiosk's request arrived.
        QVERIFY2(output.contains(QStringLiteral("simulator log: ")) && output.contains(QStringLiteral("received verifyReq")),
                 qPrintable(output));
        QCOMPARE(demo.exitCode(), 0);
    }

    // A kiosk already running for the user holds the instance lock and socket in the user's
    // runtime directory. The demo's kiosk must start on a channel of its own instead of
    // handing over to it, and still find the user's session bus.
    void demoWindow_hasItsOwnInstanceChannel()
    {
        QTemporaryDir dir;
        const QString userRuntime = dir.filePath(QStringLiteral("user-run"));
        QVERIFY(QDir().mkpath(userRuntime));
        // Access for the owner alone, as is usual for a user's runtime directory.
        QVERIFY(QFile::setPermissions(userRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const kiosk::NativeHostSocketLocation running = kiosk::NativeHostSocketLocation::under(userRuntime);
        QString error;
        QVERIFY2(running.prepare(&error), qPrintable(error));
        // The lock and the listening socket together play the kiosk that is already running.
        // tryLock(0) does not wait, so a lock that is already taken fails at once.
        QLockFile lock(running.lockPath);
        QVERIFY(lock.tryLock(0));
        QLocalServer runningInstance;
        QVERIFY(runningInstance.listen(running.socketPath));
        int handOvers = 0;
        // Counts each attempt to hand over. The signal needs a running event loop, which the QTRY
        // macros below provide while they wait.
        connect(&runningInstance, &QLocalServer::newConnection, this, [&] { ++handOvers; });
        // A mere listening socket at the place of the session bus; nothing here speaks the bus
        // protocol.
        QLocalServer sessionBus;
        QVERIFY(sessionBus.listen(userRuntime + QStringLiteral("/bus")));

        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), userRuntime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Without an inherited address the demo has to work out the bus from the runtime
        // directory, which is the value compared further down.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("KIOSK_DEMO_MODE"));
        demo.setProcessEnvironment(env);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {kSourceDir + QStringLiteral("/scripts/run-with-sim.sh"), kBuildDir, QStringLiteral("--window")});
        QVERIFY(demo.waitForStarted(kTimeout));
        QByteArray output;
        const QRegularExpression runningLine(QStringLiteral("tessd-sim running \\(pid (\\d+)\\) in (\\S+)"));
        QTRY_VERIFY_WITH_TIMEOUT(runningLine.match(QString::fromUtf8(output += demo.readAll())).hasMatch(), kTimeout);
        const QRegularExpressionMatch match = runningLine.match(QString::fromUtf8(output));
        const QString work = match.captured(2);

        // Computed with the same function as the user's location but from the demo's directory, so
        // the two differ in their base alone.
        const QString ownSocket = kiosk::NativeHostSocketLocation::under(work + QStringLiteral("/run")).socketPath;
        // The wait also ends when the demo has stopped, so an early failure does not use up the
        // full timeout. The check after it then fails and prints the output.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ownSocket) || demo.state() == QProcess::NotRunning, kTimeout);
        output += demo.readAll();
        QVERIFY2(QFile::exists(ownSocket), qPrintable(QString::fromUtf8(output)));
        QCOMPARE(handOvers, 0);

        // demo is the shell that runs the script, so the kiosk has to be a direct child of that
        // shell to be found.
        const qint64 kiosk = childNamed(demo.processId(), "tessaro-kiosk");
        QVERIFY(kiosk != 0);
        QCOMPARE(environmentOf(kiosk, "DBUS_SESSION_BUS_ADDRESS"),
                 std::optional<QByteArray>(QFile::encodeName(u"unix:path=" + userRuntime + u"/bus")));

        ::kill(pid_t(kiosk), SIGTERM);
        // The signal went to the kiosk and not to the script, which has to notice the end of its
        // child, stop the simulator, remove the directory and then finish.
        QVERIFY(demo.waitForFinished(kTimeout));
        QVERIFY2(!processAlive(match.captured(1).toLongLong()), "the simulator is stopped with the kiosk");
        QVERIFY2(!QDir(work).exists(), "the demo's directory is removed");
    }
};

// The tests need an event loop for processes and sockets but no window system; the kiosk they
// start has a platform setting of its own.
QTEST_GUILESS_MAIN(TestDemoStartup)
#include "tst_demo_startup.moc"
