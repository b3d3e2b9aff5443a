// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/desktop_window_manager.h"

#include "support/task_observer.h"

#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;

namespace {

struct RecordingListener : WindowListener {
    QList<WindowEvent> events;
    void onWindowEvent(WindowEvent event) override { events.append(event); }
};

} // namespace

class TestDesktopWindowManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operationsReachTheWindow()
    {
        QQuickWindow window;
        DesktopWindowManager manager(&window);
        manager.setTitle(QStringLiteral("Acme Apps"));
        QCOMPARE(window.title(), QStringLiteral("Acme Apps"));

        // The value may be dereferenced only once finished is true, hence the polling in between.
        auto hidden = test::observe(manager.isVisible());
        QTRY_VERIFY(hidden->finished);
        QCOMPARE(*hidden->value, false);

        manager.show();
        // Comes after show, as a hidden window cannot become the active one.
        manager.focus();
        QVERIFY(window.isVisible());
        QTRY_VERIFY(window.isActive());
        auto shown = test::observe(manager.isVisible());
        QTRY_VERIFY(shown->finished);
        QCOMPARE(*shown->value, true);

        manager.close();
        QVERIFY(!window.isVisible());
    }

    // show must take away the minimised state and nothing else: minimised plus maximised becomes
    // maximised, and full screen stays full screen.
    void showRestoresAMinimisedWindow_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximised, then minimised")
            << Qt::WindowStates(Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowFullScreen);
    }
    void showRestoresAMinimisedWindow()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(Qt::WindowStates, after);
        QQuickWindow window;
        DesktopWindowManager manager(&window);
        // Set while the window is still hidden, so show is what brings it up in the expected
        // state.
        window.setWindowStates(before);
        manager.show();
        QVERIFY(window.isVisible());
        QTRY_COMPARE(window.windowStates(), after);
    }

    void listenersHearWindowEvents()
    {
        QQuickWindow window;
        DesktopWindowManager manager(&window);
        RecordingListener listener;
        manager.addListener(&listener);
        manager.addListener(&listener); // once is enough
        window.resize(400, 300);
        window.show();
        QTRY_VERIFY(window.isExposed());

        listener.events.clear();
        window.resize(500, 350);
        QTRY_COMPARE(listener.events, (QList<WindowEvent>{WindowEvent::resize, WindowEvent::resized}));

        listener.events.clear();
        window.setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(listener.events.contains(WindowEvent::maximize));
        listener.events.clear();
        window.setWindowStates(Qt::WindowFullScreen);
        QTRY_VERIFY(listener.events.contains(WindowEvent::enterFullScreen));
        QVERIFY(listener.events.contains(WindowEvent::unmaximize));
        listener.events.clear();
        window.setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(listener.events.contains(WindowEvent::leaveFullScreen));

        listener.events.clear();
        manager.close();
        QVERIFY(listener.events.contains(WindowEvent::close));

        manager.removeListener(&listener);
        listener.events.clear();
        window.show();
        window.resize(420, 320);
        QCoreApplication::processEvents();
        QVERIFY(listener.events.isEmpty());
    }

    void windowGoneFirst()
    {
        // Held by a pointer so that it can be destroyed while the manager is still alive.
        auto window = std::make_unique<QQuickWindow>();
        DesktopWindowManager manager(window.get());
        window.reset();
        // With the window gone these four calls must do nothing, and the visibility task must
        // still finish, with false.
        manager.show();
        manager.focus();
        manager.setTitle(QStringLiteral("x"));
        manager.close();
        auto visible = test::observe(manager.isVisible());
        QTRY_VERIFY(visible->finished);
        QCOMPARE(*visible->value, false);
    }
};

QTEST_MAIN(TestDesktopWindowManager)
#include "tst_desktop_window_manager.moc"
