// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/kiosk_app_state.h"
#include "window/desktop_window_manager.h"

#include "utils/async/completer.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;
class QQmlIncubator;
class QQuickWindow;

namespace kiosk {

class TrayIconBackend;

// The root of the user interface. Making it loads the fonts, the QML engine and the main
// window (hidden, for start-up to prepare with prepareMainWindow) and makes the frame's
// state with the tray icon. run() then builds the frame: the language from the system's
// locale, and the navigation stack with the home screen as its first page.
//
// Needs a QApplication (the tray icon uses widgets where the desktop has no tray service);
// the Basic style is chosen here unless an engine already exists.
//
// Made with WindowLoading::inSlices, the window's QML is compiled on the engine's loader thread
// and its objects are made a few milliseconds per turn of the event loop, so that what the
// daemon sends meanwhile is read and parsed while the window is made rather than after it;
// window(), state() and windowManager() are there once windowLoaded() has completed.
class KioskApp : public QObject {
    Q_OBJECT
public:
    enum class WindowLoading { atOnce, inSlices };

    explicit KioskApp(QObject *parent = nullptr);
    explicit KioskApp(WindowLoading loading, QObject *parent = nullptr);
    // With another tray service (tests).
    explicit KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, QObject *parent = nullptr);
    KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, WindowLoading loading, QObject *parent = nullptr);
    ~KioskApp() override;

    // Completes once the main window is made (or could not be: window() is then null); at
    // once when it was made by the constructor.
    Awaitable<void> windowLoaded() const { return m_windowLoaded.awaitable(); }

    // The first page; the home screen's view.
    static QUrl homePageUrl();

    QQmlApplicationEngine &engine() { return *m_engine; }
    // The main window; null when the QML could not be loaded (logged).
    QQuickWindow *window() const { return m_window; }
    KioskAppState &state() { return *m_state; }
    DesktopWindowManager &windowManager() { return *m_windowManager; }

    void run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadWindowInSlices();
    void componentStatusChanged();
    void incubationFinished();
    void finishWindow(QQuickWindow *window);

    std::unique_ptr<TrayIconBackend> m_trayBackend;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // Only when made in slices: the engine did not make the window, so it does not delete it.
    std::unique_ptr<QQuickWindow> m_ownedWindow;
    QQmlComponent *m_component = nullptr;
    QQmlComponent *m_homePageTypes = nullptr;
    std::unique_ptr<QQmlIncubator> m_incubator;
    std::unique_ptr<QObject> m_incubationController;
    Completer<void> m_windowLoaded;
    std::unique_ptr<DesktopWindowManager> m_windowManager;
    std::unique_ptr<KioskAppState> m_state;
    bool m_running = false;
};

} // namespace kiosk
