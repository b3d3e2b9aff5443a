// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/command_line.h"

#include <QCoreApplication>

#include <memory>

namespace kiosk {

// The application object for the mode: verify mode opens no window and needs no display, so
// it gets a plain QCoreApplication; interactive mode gets a QApplication (the tray icon is a
// widget). Sets the program's name and version. `argc` and `argv` must outlive the object.
// Interactive mode without a display to open the window on prints noDisplayMessage to the
// standard error and returns null (the program then exits with status 1) instead of letting
// the platform plug-in abort.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, const CommandLineOptions &options);

inline constexpr auto noDisplayMessage =
    "tessaro-kiosk: no display to open the window on (DISPLAY / WAYLAND_DISPLAY); use --verify to verify "
    "the device without a window\n";

// Whether the window's platform can be opened: `platform` is what the program is told to use
// (QT_QPA_PLATFORM or -platform; empty when nothing is said), `display` and `waylandDisplay`
// the two variables. Only what surely fails is refused: the default platforms (X11, Wayland)
// with neither display named, or X11 alone without DISPLAY; any other platform
// (offscreen, minimal, eglfs, an explicit Wayland, ...) is left to Qt.
bool hasDisplayFor(const QString &platform, const QString &display, const QString &waylandDisplay);

// The name and version every application object of the program carries.
void applyApplicationInfo();

} // namespace kiosk
