// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// When the toolkit will run on Wayland, so that the input method is decided before it does.

#include "app/wayland_input_method.h"

#include <QtTest>

using namespace kiosk;

class TestWaylandInputMethod : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformRequested_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("asked for") << "wayland" << "" << true;
        QTest::newRow("EGL variant") << "wayland-egl" << "x11" << true;
        QTest::newRow("first of a list") << "wayland;xcb" << "" << true;
        QTest::newRow("second of a list") << "xcb;wayland" << "wayland" << false;
        QTest::newRow("X11 asked for on Wayland") << "xcb" << "wayland" << false;
        QTest::newRow("offscreen") << "offscreen" << "wayland" << false;
        QTest::newRow("session default") << "" << "wayland" << true;
        QTest::newRow("X11 session") << "" << "x11" << false;
        QTest::newRow("nothing known") << "" << "" << false;
    }
    void platformRequested()
    {
        QFETCH(QString, platform);
        QFETCH(QString, session);
        QFETCH(bool, wayland);
        QCOMPARE(waylandPlatformRequested(platform, session), wayland);
    }

    void userChoiceIsKept()
    {
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv("QT_IM_MODULE", "ibus");
        QCOMPARE(applyWaylandInputMethodDefault(), WaylandInputMethod::givenByUser);
        QCOMPARE(qgetenv("QT_IM_MODULE"), QByteArray("ibus"));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_IM_MODULE");
        QCOMPARE(applyWaylandInputMethodDefault(), WaylandInputMethod::notWayland);
        QVERIFY(!qEnvironmentVariableIsSet("QT_IM_MODULE"));
    }
};

QTEST_GUILESS_MAIN(TestWaylandInputMethod)
#include "tst_wayland_input_method.moc"
