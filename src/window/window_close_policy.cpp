// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/window_close_policy.h"

#include "window/desktop_system_tray.h"

#include <QCloseEvent>
#include <QSystemTrayIcon>

namespace kiosk {

WindowClosePolicy::WindowClosePolicy(QWindow *window, bool background, DesktopSystemTray *tray, TrayHostProbe trayHost,
                                     QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_background(background)
    , m_tray(tray)
    , m_trayHost(trayHost ? std::move(trayHost) : TrayHostProbe([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
{
    if (m_window)
        m_window->installEventFilter(this);
}

WindowClosePolicy::~WindowClosePolicy()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool WindowClosePolicy::closingHides() const
{
    return m_background || (m_tray && m_tray->isInitialized() && m_trayHost());
}

bool WindowClosePolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Close || !closingHides())
        return false;
    // Refused as a close (so the toolkit does not end the program for its last window),
    // done as hiding.
    event->ignore();
    m_window->hide();
    Q_EMIT hidden();
    return true;
}

} // namespace kiosk
