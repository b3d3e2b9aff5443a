// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Faults from outside while the kiosk runs, against the real simulator program: the daemon
// killed and started again on its port, a daemon that sends only what cannot be read, and a
// configuration file replaced by garbage. The kiosk is the real tessaro-kiosk program (its
// window on the offscreen platform) and, where a test looks inside, the daemon link itself
// in this process.

#include "api/desktop/tessd_server_api.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;
using namespace std::chrono_literals;

namespace {

constexpr int kTimeout = 30'000;

const QString kBuildDir = QStringLiteral(KIOSK_BINARY_DIR);

// A port for the simulator that stays free while it is down between two runs: below the
// range the kernel hands out to outgoing connections (on a busy machine a client elsewhere
// could be given the port meanwhile, and the restart would fail), and free when chosen.
quint16 freePort()
{
    int low = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int read = range.readAll().simplified().split(' ').value(0).toInt(&ok);
        if (ok && read > 2048)
            low = read;
    }
    const int from = std::max(1024, low - 8000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = quint16(from + int(QRandomGenerator::global()->bounded(quint32(low - from))));
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

// The tessd-sim program on a fixed daemon port, its output collected, started again as often
// as a test likes (with the same directory and configuration file).
class SimProcess {
public:
    SimProcess(const QString &dir, quint16 port) : m_dir(dir), m_port(port)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { m_output += m_process.readAllStandardOutput(); });
    }
    ~SimProcess() { kill(); }

    QString configPath() const { return m_dir + QStringLiteral("/etc/tessd.plist"); }

    bool start()
    {
        m_output.clear();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(kBuildDir + QStringLiteral("/tools/tessd_sim/tessd-sim"),
                        {QStringLiteral("--dir"), m_dir + QStringLiteral("/sim"), QStringLiteral("--config"), configPath(),
                         QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--speed"), QStringLiteral("4")});
        if (!m_process.waitForStarted(kTimeout))
            return false;
        return QTest::qWaitFor([this] { return m_output.contains(" tessd-sim: ready\n") || m_process.state() != QProcess::Running; },
                               kTimeout)
            && m_output.contains(" tessd-sim: ready\n");
    }
    // SIGKILL: no goodbye, sockets closed by the kernel.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kTimeout);
    }
    // A control command on the simulator's standard input.
    void command(const QByteArray &line) { m_process.write(line + '\n'); }

    const QByteArray &output() const { return m_output; }
    int kioskConnections() const { return int(m_output.count("tessd-sim: kiosk connected from port")); }
    // When each kiosk connection was accepted, in milliseconds by the simulator's log stamps
    // ("HH:MM:SS.mmm tessd-sim: kiosk connected from port N"), counted from the start of the
    // day of the first one: a run that goes past midnight keeps counting up.
    QList<qint64> kioskConnectionTimes() const
    {
        static const QRegularExpression line(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{3}) tessd-sim: kiosk connected from port"),
                                             QRegularExpression::MultilineOption);
        constexpr qint64 day = 24 * 60 * 60 * 1000;
        QList<qint64> times;
        qint64 days = 0;
        for (const QRegularExpressionMatch &m : line.globalMatch(QString::fromUtf8(m_output))) {
            const qint64 ofDay = ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60
                                  + m.captured(3).toLongLong()) * 1000
                + m.captured(4).toLongLong();
            if (!times.isEmpty() && ofDay + days * day < times.last())
                ++days;
            times << ofDay + days * day;
        }
        return times;
    }

private:
    QString m_dir;
    quint16 m_port;
    QProcess m_process;
    QByteArray m_output;
};

// The real program with its own home, branding and runtime directories, reading the
// configuration file the simulator writes.
class KioskProcess {
public:
    KioskProcess(const QString &dir, const QString &configPath) : m_dir(dir)
    {
        for (const char *sub : {"home", "custom", "run"})
            QDir().mkpath(m_dir + u'/' + QLatin1String(sub));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir + QStringLiteral("/home"));
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(QStringLiteral("KIOSK_TESSD_CONFIG"), configPath);
        env.insert(QStringLiteral("KIOSK_CUSTOM_DIR"), m_dir + QStringLiteral("/custom"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~KioskProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kTimeout);
        }
    }

    void start() { m_process.start(kBuildDir + QStringLiteral("/src/tessaro-kiosk"), {}); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Ends the program as the session would (SIGTERM); true when it was still running.
    bool stop()
    {
        const bool wasRunning = running();
        m_process.terminate();
        if (!m_process.waitForFinished(kTimeout))
            m_process.kill();
        return wasRunning;
    }
    QByteArray log() const
    {
        QFile file(m_dir + QStringLiteral("/home/.local/state/tessaro-kiosk/kiosk.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int connections() const { return int(log().count("[TESSD] Connected to tessd")); }
    QByteArray output() { return m_process.readAll(); }

private:
    QString m_dir;
    QProcess m_process;
};

bool isPending(FilesetStatus status)
{
    return status == FilesetStatus::pendingInstallation || status == FilesetStatus::pendingUninstallation;
}

// The revision ids of the filesets the state lists as not installed and installable.
QList<qint64> installable(TessdServerApi &api)
{
    QList<qint64> ids;
    for (const auto &entry : api.catalog().filesets()) {
        const KioskFileset &fileset = entry.second;
        const qint64 id = entry.first;
        if (fileset.status == KioskFilesetStatus::notInstalled
            && fileset.installability == KioskFilesetInstallability::installable && !fileset.isVpp.value_or(false))
            ids.append(id);
    }
    return ids;
}

// The filesets whose trackers still show a request as pending, as "id status" texts.
QStringList pendingTrackers(TessdServerApi &api)
{
    QStringList pending;
    for (const auto &entry : api.catalog().filesets()) {
        const FilesetStatus status = api.filesetRequest(entry.first)->status();
        if (isPending(status))
            pending << QStringLiteral("%1 %2").arg(entry.first).arg(int(status));
    }
    return pending;
}

} // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The daemon dies (SIGKILL) and comes back on its port ten times while installations run.
    // The daemon link reconnects every time and, once the daemon has reported the filesets
    // again, no request is left marked pending; the real program, trying all along, lives
    // through all of it and is connected again at the end.
    void daemonKilledAndRestartedDuringInstallations()
    {
        QTemporaryDir dir;
        const quint16 port = freePort();
        QVERIFY(port != 0);
        SimProcess sim(dir.path(), port);
        QVERIFY2(sim.start(), sim.output().constData());

        const ScopedEnv config("KIOSK_TESSD_CONFIG", sim.configPath().toLocal8Bit());
        TessdConfigurationServiceMac configuration;
        TessdServerApi api(&configuration);
        api.connection().setRetryDelay(100ms);
        api.init();
        KioskProcess kiosk(dir.filePath(QStringLiteral("kiosk")), sim.configPath());
        kiosk.start();
        int programConnections = 0; // the program's, before the last restart

        for (int round = 0; round < 10; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(api.connectionStatus() == ConnectionStatus::connected && !installable(api).isEmpty(),
                                     kTimeout);
            const qint64 id = installable(api).at(round % installable(api).size());
            auto requested = observe(api.installFileset(id));
            QTRY_VERIFY_WITH_TIMEOUT(requested->finished, kTimeout);
            QVERIFY(!requested->error);
            QCOMPARE(api.filesetRequest(id)->status(), FilesetStatus::pendingInstallation);
            // Every other round, the daemon dies only once the installation is under way.
            if (round % 2 == 1) {
                QTRY_VERIFY_WITH_TIMEOUT(api.catalog().filesets().value(id).status != KioskFilesetStatus::notInstalled,
                                         kTimeout);
            }

            sim.kill();
            QTRY_VERIFY_WITH_TIMEOUT(!api.socketConnected(), kTimeout);
            programConnections = kiosk.connections();
            QVERIFY2(sim.start(), sim.output().constData());
            // Connected again, and the new daemon has reported the fileset's status.
            QTRY_VERIFY_WITH_TIMEOUT(api.connectionStatus() == ConnectionStatus::connected
                                         && api.catalog().filesets().contains(id) && sim.kioskConnections() >= 1,
                                     kTimeout);
            QTRY_COMPARE_WITH_TIMEOUT(pendingTrackers(api), QStringList(), kTimeout);
            QVERIFY2(kiosk.running(), kiosk.output().constData());
        }

        // The program (whose retry pause is three seconds, longer than most rounds) connects to
        // the last daemon too.
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.connections() > programConnections, kTimeout);
        QVERIFY2(kiosk.stop(), kiosk.output().constData());

        auto done = observe(api.disconnectFromTessd());
        QTRY_VERIFY_WITH_TIMEOUT(done->finished, kTimeout);
    }

    // A daemon that sends only frames the kiosk cannot read: the program drops each
    // connection and waits its retry pause (three seconds) before the next one; without the
    // pause it made thousands of connections a second. Four connections in a row (about nine
    // seconds) show the rule; the simulator's own clock stamps each one. FAULT_GARBLE_SECONDS
    // runs it over a longer window by hand (60 makes twenty connections in a minute).
    void unreadableFramesGiveOneReconnectPerRetryPause()
    {
        const int window = qEnvironmentVariableIntValue("FAULT_GARBLE_SECONDS");
        const int wanted = std::max(4, window / 3);
        QTemporaryDir dir;
        const quint16 port = freePort();
        QVERIFY(port != 0);
        SimProcess sim(dir.path(), port);
        QVERIFY2(sim.start(), sim.output().constData());
        sim.command("garble on");
        QTRY_VERIFY_WITH_TIMEOUT(sim.output().contains("frames to the kiosk are garbled"), kTimeout);

        KioskProcess kiosk(dir.filePath(QStringLiteral("kiosk")), sim.configPath());
        kiosk.start();
        QTRY_VERIFY_WITH_TIMEOUT(sim.kioskConnections() >= wanted, kTimeout + window * 1000);
        const QList<qint64> times = sim.kioskConnectionTimes();
        for (qsizetype i = 1; i < times.size(); ++i) {
            // The pause is a precise timer; a few milliseconds go to the clocks' resolution.
            QVERIFY2(times[i] - times[i - 1] >= 2'950,
                     qPrintable(QStringLiteral("connection %1 came %2 ms after the one before").arg(i).arg(times[i] - times[i - 1])));
        }
        QVERIFY(kiosk.log().contains("[TESSD] Failed to read message from tessd"));
        QVERIFY2(kiosk.stop(), kiosk.output().constData());
    }

    // The configuration file replaced by garbage while the program runs: a warning, and the
    // configuration in force stays. Proof: after the daemon drops the connection the program
    // reconnects to the daemon's port at once (the defaults would send it to port 20020).
    void garbageConfigurationKeepsTheLastGoodOne()
    {
        QTemporaryDir dir;
        const quint16 port = freePort();
        QVERIFY(port != 0 && port != 20020);
        SimProcess sim(dir.path(), port);
        QVERIFY2(sim.start(), sim.output().constData());
        KioskProcess kiosk(dir.filePath(QStringLiteral("kiosk")), sim.configPath());
        kiosk.start();
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.connections() == 1 && sim.kioskConnections() == 1, kTimeout);

        QFile file(sim.configPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        static const char garbage[] = "\x00\x01garbage, not a property list\xFF";
        QCOMPARE(file.write(garbage, sizeof garbage - 1), qint64(sizeof garbage - 1));
        file.close();
        QTRY_VERIFY_WITH_TIMEOUT(
            kiosk.log().contains(" WARNING Kiosk - [config] the changed configuration file cannot be used, keeping the last good configuration"),
            kTimeout);

        sim.command("drop");
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.connections() == 2 && sim.kioskConnections() == 2, kTimeout);
        QVERIFY(!kiosk.log().contains(":20020"));
        QVERIFY2(kiosk.stop(), kiosk.output().constData());
    }
};

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_fault_injection.moc"
