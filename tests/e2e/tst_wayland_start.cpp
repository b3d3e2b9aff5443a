// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The real program on a Wayland session: weston's headless compositor, which offers no
// seat, and the toolkit's Wayland platform. Skipped where weston is not installed.

#include "support/fake_tessd.h"
#include "support/config_test_support.h"
#include "support/tessd_json.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kiosk::test;

namespace {

constexpr int kTimeout = 20'000;

bool finished(QProcess &process)
{
    return process.state() == QProcess::NotRunning;
}

void stop(QProcess &process)
{
    if (finished(process))
        return;
    process.terminate();
    if (!process.waitForFinished(kTimeout))
        process.kill();
}

} // namespace

class TestWaylandStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAndShowsTheCatalogWithoutASeat()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed (scripts/install-deps.sh installs it): no Wayland compositor to start under");
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QProcess weston;
        QProcessEnvironment westonEnv = QProcessEnvironment::systemEnvironment();
        westonEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        westonEnv.remove(QStringLiteral("WAYLAND_DISPLAY"));
        westonEnv.remove(QStringLiteral("DISPLAY"));
        weston.setProcessEnvironment(westonEnv);
        weston.start(QStringLiteral("weston"), {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                                                QStringLiteral("--idle-time=0"), QStringLiteral("--socket=kiosk-test")});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime + QStringLiteral("/kiosk-test")) || finished(weston), kTimeout);
        if (finished(weston))
            QSKIP(qPrintable(u"weston did not start here: " + QString::fromLocal8Bit(weston.readAllStandardError()).right(300)));

        FakeTessd tessd;
        QVERIFY(tessd.listen());
        tessd.setGreeting({controllerStateEnvelope({filesetJson(1, QStringLiteral("Editor")), filesetJson(2, QString())})});
        const QString config = dir.filePath(QStringLiteral("tessd.plist"));
        QVERIFY(writeFile(config, xmlPlistOf({{QStringLiteral("kioskPort"), qint64(tessd.port())}})));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("custom"))));

        QProcess kiosk;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(QStringLiteral("KIOSK_TESSD_CONFIG"), config);
        env.insert(QStringLiteral("KIOSK_CUSTOM_DIR"), dir.filePath(QStringLiteral("custom")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("kiosk-test"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // What a session without an explicit choice has: the toolkit would pick its Wayland
        // input method, which crashed on the first empty text without a seat.
        env.remove(QStringLiteral("QT_IM_MODULE"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        kiosk.setProcessEnvironment(env);
        kiosk.setProcessChannelMode(QProcess::MergedChannels);
        kiosk.start(QStringLiteral(KIOSK_BINARY_DIR) + QStringLiteral("/src/tessaro-kiosk"), {});

        QByteArray out;
        const auto said = [&](const char *text) { return (out += kiosk.readAll()).contains(text); };
        QTRY_VERIFY_WITH_TIMEOUT(said("offers no seat; no input method") || finished(kiosk), kTimeout);
        QVERIFY2(!finished(kiosk), out.constData());
        QTRY_COMPARE_WITH_TIMEOUT(tessd.acceptedCount(), 1, kTimeout);
        // The window with the catalog (its cards, an empty title among them) is up for a
        // while, and the program still runs.
        QTest::qWait(3000);
        QVERIFY2(!finished(kiosk), (out += kiosk.readAll()).constData());
        QVERIFY2(!out.contains("The main window could not be loaded"), out.constData());
        stop(kiosk);
        stop(weston);
    }
};

QTEST_GUILESS_MAIN(TestWaylandStart)
#include "tst_wayland_start.moc"
