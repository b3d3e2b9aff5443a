// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_frame.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace kiosk;
using namespace kiosk::test;

// What the home screen decides for the frame: the branding handed on, on the tray icon and in
// the window title, and when the tray icon is there.
class TestHomeFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uiSettingsReachTheFrameTrayAndWindowTitle()
    {
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Acme Apps");
        HomeFrame frame;
        QSignalSpy handedOn(&frame, &HomeFrame::uiSettingsReceived);
        // Without a tray or a window (yet) the frame is still told.
        frame.applyUiSettings(settings);
        QCOMPARE(handedOn.count(), 1);

        QList<FakeTrayIconBackend::Call> calls;
        DesktopSystemTray tray(std::make_unique<FakeTrayIconBackend>(&calls), nullptr);
        QWindow window;
        DesktopWindowManager windowManager(&window);
        QVERIFY(frame.setTray(&tray));
        QVERIFY(!frame.setTray(&tray));
        QVERIFY(frame.setWindowManager(&windowManager));
        frame.applyUiSettings(settings);
        QCOMPARE(handedOn.count(), 2);
        QCOMPARE(handedOn.last().first().value<UiSettingsModel>().kioskAppName, QStringLiteral("Acme Apps"));
        QVERIFY(tray.uiSettings());
        QCOMPARE(tray.uiSettings()->kioskAppName, QStringLiteral("Acme Apps"));
        QCOMPARE(window.title(), QStringLiteral("Acme Apps"));
    }

    void trayIconVisibility_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("catalogIsEmpty");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("visible");

        QTest::newRow("catalog") << true << true << false << false << false << true;
        QTest::newRow("zero filesets") << true << true << true << false << false << false;
        QTest::newRow("zero filesets, locked") << true << true << true << true << false << true;
        QTest::newRow("zero filesets, missing") << true << true << true << false << true << true;
        QTest::newRow("not enrolled, catalog") << true << false << false << false << false << false;
        QTest::newRow("not enrolled, locked") << true << false << true << true << false << false;
        QTest::newRow("no state yet, catalog") << false << false << false << false << false << true;
        QTest::newRow("no state yet, zero filesets") << false << false << true << false << false << false;
    }

    void trayIconVisibility()
    {
        QFETCH(bool, hasState);
        QFETCH(bool, enrolled);
        QFETCH(bool, catalogIsEmpty);
        QFETCH(bool, locked);
        QFETCH(bool, missing);
        QFETCH(bool, visible);

        FakeServerApi api;
        ControllerState state = FakeServerApi::stateWith(true, true);
        state.trackingState = missing ? TrackingState::missing : TrackingState::tracked;
        state.enrolled = enrolled;
        api.setControllerState(hasState ? std::optional<ControllerState>(state) : std::nullopt);
        api.deviceLockedState().setLocked(locked);

        QList<FakeTrayIconBackend::Call> calls;
        DesktopSystemTray tray(std::make_unique<FakeTrayIconBackend>(&calls), nullptr);
        tray.setVisible(!visible);
        HomeFrame frame;
        // No tray: nothing to do.
        frame.updateTrayIcon(api, catalogIsEmpty);
        QCOMPARE(tray.isVisible(), !visible);
        frame.setTray(&tray);
        frame.updateTrayIcon(api, catalogIsEmpty);
        QCOMPARE(tray.isVisible(), visible);
    }
};

QTEST_MAIN(TestHomeFrame)
#include "tst_home_frame.moc"
