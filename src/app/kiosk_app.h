// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/kiosk_app_state.h"
#include "window/desktop_window_manager.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QQmlApplicationEngine;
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
class KioskApp : public QObject {
    Q_OBJECT
public:
    explicit KioskApp(QObject *parent = nullptr);
    // With another tray service (tests).
    explicit KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, QObject *parent = nullptr);
    ~KioskApp() override;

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
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<DesktopWindowManager> m_windowManager;
    std::unique_ptr<KioskAppState> m_state;
    bool m_running = false;
};

} // namespace kiosk
