// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_api_records.h"
#include "data/ui_settings_model.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kiosk {

class DesktopSystemTray;
class DesktopWindowManager;
class ServerApi;

// What the home screen decides for the frame around it: the branding read from the daemon
// (handed on to the frame, put on the tray icon and into the window title) and whether the
// tray icon is there. The frame's objects come from the view, possibly after this object was
// made, and either may be missing (tests, platforms without a tray).
class HomeFrame : public QObject {
    Q_OBJECT

public:
    explicit HomeFrame(QObject *parent = nullptr);

    DesktopSystemTray *tray() const { return m_tray; }
    // False when it is the tray held already.
    bool setTray(DesktopSystemTray *tray);
    DesktopWindowManager *windowManager() const { return m_windowManager; }
    bool setWindowManager(DesktopWindowManager *windowManager);

    // The UI settings the daemon gave: told to the frame (uiSettingsReceived), then put on the
    // tray icon and into the window title.
    void applyUiSettings(const UiSettingsModel &settings);

    // A device that is not enrolled has no tray icon; otherwise the icon is there while there
    // is something to show: a catalog, or the locked/missing notice.
    static bool trayIconVisible(const std::optional<ControllerState> &state, bool catalogIsEmpty, bool deviceLocked);
    // The same decision put in force on the tray, from the daemon API's state.
    void updateTrayIcon(ServerApi &api, bool catalogIsEmpty);

Q_SIGNALS:
    // The UI settings read from the daemon, for the frame to put in force (theme, logo).
    void uiSettingsReceived(const kiosk::UiSettingsModel &settings);

private:
    QPointer<DesktopSystemTray> m_tray;
    QPointer<DesktopWindowManager> m_windowManager;
};

} // namespace kiosk
