// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// What closing the main window does: hide it where the kiosk should keep running (started
// in the background, or its tray icon shown by a tray host), else close it as before.

#include "support/event_counter.h"
#include "support/fake_tray_icon_backend.h"
#include "data/ui_settings_model.h"
#include "window/desktop_system_tray.h"
#include "window/window_close_policy.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

class TestWindowClosePolicy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void close_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("trayIcon");   // the tray made its icon
        QTest::addColumn<bool>("trayHost");   // a tray host shows it
        QTest::addColumn<bool>("hides");
        QTest::newRow("ordinary, no tray host") << false << true << false << false;
        QTest::newRow("ordinary, no icon wanted") << false << false << true << false;
        QTest::newRow("ordinary, icon shown") << false << true << true << true;
        QTest::newRow("background, no tray host") << true << true << false << true;
        QTest::newRow("background, no icon") << true << false << false << true;
    }
    void close()
    {
        QFETCH(bool, background);
        QFETCH(bool, trayIcon);
        QFETCH(bool, trayHost);
        QFETCH(bool, hides);

        QList<FakeTrayIconBackend::Call> calls;
        DesktopSystemTray tray(std::make_unique<FakeTrayIconBackend>(&calls), nullptr);
        tray.setVisible(trayIcon);
        tray.setUiSettings(defaultUiSettings());
        QCOMPARE(tray.isInitialized(), trayIcon);

        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowClosePolicy policy(&window, background, &tray, [trayHost] { return trayHost; });
        int closes = 0; // filters run latest first: this one sees every close event
        EventCounter counter(&window, QEvent::Close, &closes);
        QSignalSpy hidden(&policy, &WindowClosePolicy::hidden);
        QCOMPARE(policy.closingHides(), hides);

        // Both the window manager's close button and close() send the window a close event.
        const bool closed = window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(closed, !hides);
        QCOMPARE(hidden.count(), hides ? 1 : 0);
        // A hidden window keeps its platform window; a closed one has none left.
        QCOMPARE(window.handle() != nullptr, hides);
        QCOMPARE(closes, 1);

        // Shown again (the tray's click, a notification), it closes the same way again.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.close(), !hides);
    }

    void trayIconAppearingLaterCounts()
    {
        QList<FakeTrayIconBackend::Call> calls;
        DesktopSystemTray tray(std::make_unique<FakeTrayIconBackend>(&calls), nullptr);
        QWindow window;
        WindowClosePolicy policy(&window, false, &tray, [] { return true; });
        QVERIFY(!policy.closingHides()); // no UI settings yet: no icon
        tray.setUiSettings(defaultUiSettings());
        QVERIFY(policy.closingHides());
        tray.setVisible(false); // removed a turn of the event loop later
        QTRY_VERIFY(!policy.closingHides());
    }
};

QTEST_MAIN(TestWindowClosePolicy)
#include "tst_window_close_policy.moc"
