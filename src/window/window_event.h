// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// What a receiver registered with DesktopWindowManager may be told about the main window.
enum class WindowEvent {
    close,
    focus,
    blur,
    maximize,
    unmaximize,
    minimize,
    restore,
    resize,
    resized,
    move,
    moved,
    enterFullScreen,
    leaveFullScreen,
    // Only some platforms dock windows; never reported here.
    docked,
    undocked,
};

// "close", "focus", …, "enter-full-screen", "leave-full-screen", "docked", "undocked".
QString windowEventName(WindowEvent event);

class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onWindowEvent(WindowEvent event) = 0;
};

} // namespace kiosk
