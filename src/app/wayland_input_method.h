// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// Qt 6.4's Wayland input context dereferences the compositor's seat without checking for
// one: on a compositor that offers none (a headless or kiosk compositor, a remote session
// without input) the first empty text crashes the program. Without a seat there is no
// keyboard to type with either, so the input method is not needed there; everywhere else
// the toolkit's own choice stays.
enum class WaylandInputMethod {
    notWayland,  // the session does not use the Wayland platform
    givenByUser, // QT_IM_MODULE is set: left as it is
    seatPresent, // the toolkit's choice
    noSeat,      // QT_IM_MODULE set to "none" for this process
    unreachable, // the compositor could not be asked; left to the toolkit
};

// Whether the toolkit will use its Wayland platform, from QT_QPA_PLATFORM and
// XDG_SESSION_TYPE as they are (the toolkit takes the first of a list).
bool waylandPlatformRequested(const QString &qpaPlatform, const QString &sessionType);

// Asks the compositor (WAYLAND_DISPLAY) for its globals, through the Wayland client
// library loaded at run time (none linked: the program also runs where it is missing), and
// sets QT_IM_MODULE=none when it offers no seat. Call before the application object exists.
WaylandInputMethod applyWaylandInputMethodDefault();
// What the last applyWaylandInputMethodDefault() decided (notWayland before).
WaylandInputMethod waylandInputMethodDecision();

// The decision as a log line (empty for notWayland and givenByUser).
QString describeWaylandInputMethod(WaylandInputMethod decision);

} // namespace kiosk
