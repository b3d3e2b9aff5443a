// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_frame.h"

#include "api/server_api.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

namespace kiosk {

HomeFrame::HomeFrame(QObject *parent) : QObject(parent) {}

bool HomeFrame::setTray(DesktopSystemTray *tray)
{
    if (tray == m_tray)
        return false;
    m_tray = tray;
    return true;
}

bool HomeFrame::setWindowManager(DesktopWindowManager *windowManager)
{
    if (windowManager == m_windowManager)
        return false;
    m_windowManager = windowManager;
    return true;
}

void HomeFrame::applyUiSettings(const UiSettingsModel &settings)
{
    const QPointer<HomeFrame> self(this);
    Q_EMIT uiSettingsReceived(settings);
    if (!self)
        return;
    if (m_tray)
        m_tray->setUiSettings(settings);
    if (m_windowManager)
        m_windowManager->setTitle(settings.kioskAppName);
}

bool HomeFrame::trayIconVisible(const std::optional<ControllerState> &state, bool catalogIsEmpty, bool deviceLocked)
{
    if (state && state->enrolled != true)
        return false;
    return !catalogIsEmpty || deviceLocked || (state && state->trackingState == TrackingState::missing);
}

void HomeFrame::updateTrayIcon(ServerApi &api, bool catalogIsEmpty)
{
    if (m_tray)
        m_tray->setVisible(trayIconVisible(api.controllerState(), catalogIsEmpty, api.deviceLockedState().locked()));
}

} // namespace kiosk
