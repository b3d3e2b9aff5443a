// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/log_capture.h"
#include "window/device_size.h"
#include "window/prepare_window.h"
#include "window/window_options.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace kiosk;

class TestWindowOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows follow three cases. A display of at least 1280x682 in both directions gives
    // 1280x682; otherwise one of at least 1024x600 in both gives its own size; anything else gives
    // 1024x600. Both directions count together: 1920x681 misses the first case by one pixel and
    // stays 1920x681, while 1000x900 is too narrow and gets 1024x600, not 1024x900.
    void sizeFollowsTheDisplay_data()
    {
        QTest::addColumn<QSizeF>("display");
        QTest::addColumn<QSize>("window");
        QTest::newRow("large display") << QSizeF(2880, 1800) << QSize(1280, 682);
        QTest::newRow("between the bounds") << QSizeF(1200, 800) << QSize(1200, 800);
        QTest::newRow("wide but low") << QSizeF(1366, 600) << QSize(1366, 600);
        QTest::newRow("small display") << QSizeF(800, 600) << QSize(1024, 600);
        QTest::newRow("exactly the large size") << QSizeF(1280, 682) << QSize(1280, 682);
        QTest::newRow("wide enough, one pixel too low") << QSizeF(1920, 681) << QSize(1920, 681);
        QTest::newRow("high enough, too narrow") << QSizeF(1000, 900) << QSize(1024, 600);
        QTest::newRow("fallback size") << fallbackDeviceSize << QSize(1024, 600);
    }
    void sizeFollowsTheDisplay()
    {
        QFETCH(QSizeF, display);
        QFETCH(QSize, window);
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        const WindowOptions options = getDefaultWindowOptions(settings, display);
        QCOMPARE(options.size, window);
        // The minimum does not depend on the display, so on an 800x600 display the window is wider
        // than the screen.
        QCOMPARE(options.minimumSize, QSize(1024, 600));
        QCOMPARE(options.title, QStringLiteral("Acme Apps"));
        QVERIFY(options.centred);
        QVERIFY(options.transparentBackground);
        QVERIFY(options.skipTaskbar);
    }

    void deviceSizeIsInPhysicalPixels()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // QScreen gives its size in device-independent pixels. A screen of 1440x900 with a ratio
        // of 2 must therefore be reported as 2880x1800.
        QCOMPARE(getDeviceSize(), QSizeF(screen->size()) * screen->devicePixelRatio());
    }

    void missingDisplayFallsBackWithSevereLine()
    {
        // Has to exist before the call below, so that the line logged by it is captured.
        test::LogCapture capture;
        QCOMPARE(getDeviceSizeOfScreen(nullptr), QSizeF(1024, 600));
        const QStringList severe = capture.messages(LogLevel::Severe);
        QCOMPARE(severe.size(), 1);
        QCOMPARE(severe.first(), QStringLiteral("[main]Could not determine screen size, defaulting to 1024.0x600.0: "
                                                "no display is available"));
    }

    void preparesWithoutShowing_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<bool>("toolWindow");
        QTest::newRow("tray available: no task-bar entry") << true << true;
        // Without a tray icon the task bar is the only way back to the window.
        QTest::newRow("no tray: keeps its task-bar entry") << false << false;
    }
    void preparesWithoutShowing()
    {
        QFETCH(bool, trayAvailable);
        QFETCH(bool, toolWindow);
        QQuickWindow window;
        // Starts maximised so that the check for no window state further down proves a reset and
        // not just the default.
        window.setWindowStates(Qt::WindowMaximized);
        WindowOptions options = getDefaultWindowOptions(defaultUiSettings(), QSizeF(1200, 800));
        options.title = QStringLiteral("Kiosk Title");

        prepareMainWindow(window, options, trayAvailable);

        // handle() is null until the platform window exists, so this shows that it was created
        // although the window has not been shown.
        QVERIFY(window.handle());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowStates(), Qt::WindowNoState);
        QCOMPARE(window.size(), QSize(1200, 800));
        QCOMPARE(window.minimumSize(), QSize(1024, 600));
        QCOMPARE(window.color(), QColor(Qt::transparent));
        QCOMPARE(window.title(), QStringLiteral("Kiosk Title"));
        // The default options ask to skip the task bar in both rows, so the availability of the
        // tray alone decides here.
        QCOMPARE(window.flags().testFlag(Qt::Tool), toolWindow);

        // Centred on the free area, and never pushed off its top left corner.
        const QRect available = window.screen()->availableGeometry();
        const QSize frame = window.frameGeometry().size();
        // The frame is centred, decorations included, but a negative offset is cut to 0. With 800
        // available and a frame of 1200 the offset would be -200, so the window starts at the left
        // edge and its top left corner stays reachable.
        const int expectedX = available.x() + std::max(0, (available.width() - frame.width()) / 2);
        const int expectedY = available.y() + std::max(0, (available.height() - frame.height()) / 2);
        QCOMPARE(window.framePosition(), QPoint(expectedX, expectedY));
    }

    void centresOnAWideDisplay()
    {
        QQuickWindow window;
        const QRect available = window.screen()->availableGeometry();
        WindowOptions options;
        options.size = QSize(available.width() / 2, available.height() / 2);
        // Kept small so that the minimum does not enlarge the half-size window, which fits
        // whatever display the test runs on.
        options.minimumSize = QSize(100, 100);
        prepareMainWindow(window, options, true);
        QCOMPARE(window.frameGeometry().center(), available.center());
    }
};

QTEST_MAIN(TestWindowOptions)
#include "tst_window_options.moc"
