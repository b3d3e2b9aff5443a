// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/window_event.h"

namespace kiosk {

QString windowEventName(WindowEvent event)
{
    switch (event) {
    case WindowEvent::close: return QStringLiteral("close");
    case WindowEvent::focus: return QStringLiteral("focus");
    case WindowEvent::blur: return QStringLiteral("blur");
    case WindowEvent::maximize: return QStringLiteral("maximize");
    case WindowEvent::unmaximize: return QStringLiteral("unmaximize");
    case WindowEvent::minimize: return QStringLiteral("minimize");
    case WindowEvent::restore: return QStringLiteral("restore");
    case WindowEvent::resize: return QStringLiteral("resize");
    case WindowEvent::resized: return QStringLiteral("resized");
    case WindowEvent::move: return QStringLiteral("move");
    case WindowEvent::moved: return QStringLiteral("moved");
    case WindowEvent::enterFullScreen: return QStringLiteral("enter-full-screen");
    case WindowEvent::leaveFullScreen: return QStringLiteral("leave-full-screen");
    case WindowEvent::docked: return QStringLiteral("docked");
    case WindowEvent::undocked: return QStringLiteral("undocked");
    }
    return {};
}

} // namespace kiosk
