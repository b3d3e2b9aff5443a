// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/ui_settings_model.h"

#include <QSize>
#include <QSizeF>
#include <QString>

namespace kiosk {

// What the main window is prepared with before it is first shown.
struct WindowOptions {
    QSize size;
    QSize minimumSize{1024, 600};
    bool centred = true;
    bool transparentBackground = true;
    // No task-bar or Dock entry; the tray icon is the way back to the window.
    bool skipTaskbar = true;
    QString title;

    bool operator==(const WindowOptions &) const = default;
};

// The window size for a display of `deviceSize`: 1280 × 682 on a display at least that
// large, the display's own size on a smaller one, and never below 1024 × 600.
QSize defaultWindowSize(QSizeF deviceSize);

// The options for the application's first view on a display of `deviceSize`.
WindowOptions getDefaultWindowOptions(const UiSettingsModel &uiSettings, QSizeF deviceSize);
// The same for the display getDeviceSize finds for the first view.
WindowOptions getDefaultWindowOptions(const UiSettingsModel &uiSettings);

} // namespace kiosk
