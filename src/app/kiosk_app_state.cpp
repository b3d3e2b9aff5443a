// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app_state.h"

#include "themes/theme.h"

namespace kiosk {

KioskAppState::KioskAppState(std::unique_ptr<TrayIconBackend> trayBackend, DesktopWindowManager *windowManager,
                             Theme *theme, QObject *parent)
    : QObject(parent), m_tray(std::move(trayBackend), windowManager), m_theme(theme),
      m_uiSettings(defaultUiSettings())
{
    if (m_theme)
        m_theme->setPrimaryColor(m_uiSettings.primaryColor);
}

KioskAppState::~KioskAppState() = default;

void KioskAppState::onChangeUiSettings(const UiSettingsModel &settings)
{
    // useColorTrayIcon takes no part in equality, so compare it too: the frame's own copy
    // should always be the settings last supplied.
    const bool same = settings == m_uiSettings && settings.useColorTrayIcon == m_uiSettings.useColorTrayIcon;
    m_uiSettings = settings;
    if (m_theme)
        m_theme->setPrimaryColor(settings.primaryColor);
    if (!same)
        Q_EMIT uiSettingsChanged();
}

} // namespace kiosk
