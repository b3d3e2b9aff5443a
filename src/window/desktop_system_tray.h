// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/ui_settings_model.h"
#include "window/tray_icon_backend.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace kiosk {

class DesktopWindowManager;

// The kiosk's icon in the system tray. It appears once UI settings are known and the icon
// is wanted; its tooltip is the app's name; a click shows the main window and focuses it.
// Made once by the application frame; lives as long as the application.
class DesktopSystemTray : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tray is made by the application frame")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)

public:
    DesktopSystemTray(std::unique_ptr<TrayIconBackend> backend, DesktopWindowManager *windowManager,
                      QObject *parent = nullptr);
    ~DesktopSystemTray() override;

    // Whether the icon is wanted.
    bool isVisible() const { return m_visible; }
    // Whether the icon exists on the platform.
    bool isInitialized() const { return m_initialized; }
    const std::optional<UiSettingsModel> &uiSettings() const { return m_uiSettings; }

    // Stores the settings and updates the icon when they differ from the stored ones
    // (settings that differ only in useColorTrayIcon count as equal).
    void setUiSettings(const UiSettingsModel &settings);
    // Stores the wish and updates the icon when it differs from the stored one.
    void setVisible(bool visible);

    void setWindowManager(DesktopWindowManager *windowManager);

Q_SIGNALS:
    void visibleChanged();
    void initializedChanged();

private:
    void updateTrayIcon();
    TrayIconLook look() const;
    void setInitialized(bool initialized);

    std::unique_ptr<TrayIconBackend> m_backend;
    QPointer<DesktopWindowManager> m_windowManager;
    bool m_visible = true;
    bool m_initialized = false;
    std::optional<UiSettingsModel> m_uiSettings;
    // Counts removals asked for; a removal waiting for its event-loop turn goes ahead only
    // if no later update came in meanwhile.
    quint64 m_removalGeneration = 0;
    bool m_removalPending = false;
};

} // namespace kiosk
