// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/desktop_window_manager.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace kiosk {

DesktopWindowManager::DesktopWindowManager(QWindow *window, QObject *parent)
    : QObject(parent), m_window(window)
{
    if (m_window)
        m_window->installEventFilter(this);
}

DesktopWindowManager::~DesktopWindowManager()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void DesktopWindowManager::show()
{
    if (!m_window)
        return;
    // QWindow::show() would also leave a maximised or full-screen state; only minimised goes.
    const Qt::WindowStates states = m_window->windowStates() & ~Qt::WindowMinimized;
    m_window->setVisible(true);
    // Maximised plus minimised goes back to maximised; minimised alone goes back to the normal
    // state.
    if (states != m_window->windowStates())
        m_window->setWindowStates(states == Qt::WindowStates() ? Qt::WindowNoState : states);
}

void DesktopWindowManager::focus()
{
    if (!m_window)
        return;
    m_window->raise();
    m_window->requestActivate();
}

void DesktopWindowManager::close()
{
    if (m_window)
        m_window->close();
}

void DesktopWindowManager::hide()
{
    if (m_window)
        m_window->hide();
}

void DesktopWindowManager::setTitle(const QString &title)
{
    if (m_window)
        m_window->setTitle(title);
}

QCoro::Task<bool> DesktopWindowManager::isVisible() const
{
    // There is nothing to wait for, and a destroyed window counts as not visible.
    co_return m_window && m_window->isVisible();
}

void DesktopWindowManager::addListener(WindowListener *listener)
{
    // Keeping null out of the list lets notify() call each listener without a check.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void DesktopWindowManager::removeListener(WindowListener *listener)
{
    std::erase(m_listeners, listener);
}

void DesktopWindowManager::notify(WindowEvent event)
{
    // A receiver may remove itself (or another) while being told.
    const std::vector<WindowListener *> listeners = m_listeners;
    for (WindowListener *listener : listeners) {
        // The copy keeps the loop valid, and this look at the live list skips a listener removed
        // during the round, which may already be destroyed. One added during the round is not in
        // the copy and hears from the next event on.
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->onWindowEvent(event);
    }
}

void DesktopWindowManager::onStateChange(Qt::WindowStates old, Qt::WindowStates now)
{
    // Compares single flags, so one change can give several events: going from maximised to full
    // screen gives enterFullScreen, then unmaximize.
    const auto entered = [&](Qt::WindowState s) { return !(old & s) && (now & s); };
    const auto left = [&](Qt::WindowState s) { return (old & s) && !(now & s); };
    if (entered(Qt::WindowFullScreen))
        notify(WindowEvent::enterFullScreen);
    if (left(Qt::WindowFullScreen))
        notify(WindowEvent::leaveFullScreen);
    if (entered(Qt::WindowMaximized))
        notify(WindowEvent::maximize);
    if (left(Qt::WindowMaximized))
        notify(WindowEvent::unmaximize);
    if (entered(Qt::WindowMinimized))
        notify(WindowEvent::minimize);
    if (left(Qt::WindowMinimized))
        notify(WindowEvent::restore);
}

bool DesktopWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_listeners.empty())
        return false;
    switch (event->type()) {
    case QEvent::Close:
        notify(WindowEvent::close);
        break;
    case QEvent::FocusIn:
        notify(WindowEvent::focus);
        break;
    case QEvent::FocusOut:
        notify(WindowEvent::blur);
        break;
    case QEvent::WindowStateChange:
        // The event carries only the old states; the new ones are read from the window.
        onStateChange(static_cast<QWindowStateChangeEvent *>(event)->oldState(), m_window->windowStates());
        break;
    case QEvent::Resize:
        // The platform reports a finished resize only; both events are given for it.
        notify(WindowEvent::resize);
        notify(WindowEvent::resized);
        break;
    case QEvent::Move:
        notify(WindowEvent::move);
        notify(WindowEvent::moved);
        break;
    default:
        break;
    }
    // Returning false lets the window handle the event as usual, so listeners can watch a close
    // but not stop it from here.
    return false;
}

} // namespace kiosk
