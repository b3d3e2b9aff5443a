// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/ui_settings_model.h"
#include "window/desktop_system_tray.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kiosk {

class DesktopWindowManager;
class Theme;

// The state of the application frame: the tray icon (made once, lives as long as the
// application) and the UI settings in force, from which the theme is built.
class KioskAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application frame")
    Q_PROPERTY(kiosk::UiSettingsModel uiSettings READ uiSettings NOTIFY uiSettingsChanged)
    Q_PROPERTY(kiosk::DesktopSystemTray *tray READ tray CONSTANT)

public:
    // Starts with the default UI settings. `theme` follows the settings' primary colour.
    KioskAppState(std::unique_ptr<TrayIconBackend> trayBackend, DesktopWindowManager *windowManager,
                  Theme *theme, QObject *parent = nullptr);
    ~KioskAppState() override;

    const UiSettingsModel &uiSettings() const { return m_uiSettings; }
    DesktopSystemTray *tray() { return &m_tray; }

    // Puts `settings` in force and rebuilds what depends on them: the theme moves to the
    // new primary colour (animated).
    Q_INVOKABLE void onChangeUiSettings(const kiosk::UiSettingsModel &settings);

Q_SIGNALS:
    void uiSettingsChanged();

private:
    DesktopSystemTray m_tray;
    Theme *m_theme;
    UiSettingsModel m_uiSettings;
};

} // namespace kiosk
