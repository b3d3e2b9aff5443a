// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/prepare_window.h"

#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QSystemTrayIcon>

#include <algorithm>

namespace kiosk {

namespace {

// Where the frame's top left corner goes for the frame to sit in the middle of the display's
// free area (frame margins are usually only known once the window is shown, and then 0 here).
QPoint centredFramePosition(const QWindow &window, QSize clientSize)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return window.framePosition();
    const QMargins margins = window.frameMargins();
    const QSize size = clientSize.grownBy(margins);
    const QRect available = screen->availableGeometry();
    // A window larger than the free area keeps its top left corner (and title bar) on it.
    const int x = available.x() + std::max(0, (available.width() - size.width()) / 2);
    const int y = available.y() + std::max(0, (available.height() - size.height()) / 2);
    return QPoint(x, y);
}

} // namespace

void prepareMainWindow(QWindow &window, const WindowOptions &options, bool systemTrayAvailable)
{
    if (!window.handle()) {
        // A see-through background needs an alpha channel, which can only be asked for
        // before the platform window exists.
        if (options.transparentBackground) {
            QSurfaceFormat format = window.format();
            format.setAlphaBufferSize(8);
            window.setFormat(format);
        }
        window.create();
    }
    if (window.windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        window.setWindowStates(Qt::WindowNoState);
    window.resize(options.size);
    if (options.centred)
        window.setFramePosition(centredFramePosition(window, options.size));
    window.setMinimumSize(options.minimumSize);
    if (options.transparentBackground) {
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(&window))
            quickWindow->setColor(Qt::transparent);
    }
    if (options.skipTaskbar && systemTrayAvailable)
        window.setFlag(Qt::Tool, true);
    window.setTitle(options.title);
}

void prepareMainWindow(QWindow &window, const WindowOptions &options)
{
    prepareMainWindow(window, options, QSystemTrayIcon::isSystemTrayAvailable());
}

} // namespace kiosk
