// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "window/window_options.h"

class QWindow;

namespace kiosk {

// Prepares the main window with `options`, in this order: the platform window is made;
// full-screen, maximised and minimised states are left; the size is set; the window is
// centred on its display; the minimum size and the transparent background are set; it is
// taken out of the task bar; the title is set. The window is not shown.
//
// The task-bar entry is only dropped when `systemTrayAvailable`: without a tray icon the
// task bar is the only way back to a window that was put behind others.
void prepareMainWindow(QWindow &window, const WindowOptions &options, bool systemTrayAvailable);
// The same, asking the platform whether it has a system tray.
void prepareMainWindow(QWindow &window, const WindowOptions &options);

} // namespace kiosk
