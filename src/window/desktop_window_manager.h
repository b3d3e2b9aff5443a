// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "window/window_event.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kiosk {

// A thin wrapper of the main window for the screens: show, focus, close, title, and the
// window's events for registered receivers. It registers no handling of its own for
// closing: what closing does is the host's business.
class DesktopWindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window manager is made by the application frame")

public:
    explicit DesktopWindowManager(QWindow *window, QObject *parent = nullptr);
    ~DesktopWindowManager() override;

    QWindow *window() const { return m_window; }

    // Makes the window visible, restoring it when minimised; a maximised or full-screen
    // window stays so.
    Q_INVOKABLE void show();
    // Brings it to the front and gives it the keyboard focus.
    Q_INVOKABLE void focus();
    Q_INVOKABLE void close();
    // Hides the window without closing it: the program goes on whatever closing would do.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void setTitle(const QString &title);
    QCoro::Task<bool> isVisible() const;

    // A receiver is told each event once, however often it was added; it must be removed
    // before it is destroyed.
    void addListener(WindowListener *listener);
    void removeListener(WindowListener *listener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void notify(WindowEvent event);
    void onStateChange(Qt::WindowStates old, Qt::WindowStates now);

    QPointer<QWindow> m_window;
    std::vector<WindowListener *> m_listeners;
};

} // namespace kiosk
