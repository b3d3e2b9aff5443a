// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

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

class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onWindowEvent(WindowEvent event) = 0;
};

} // namespace kiosk
