// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/device_size.h"

#include "utils/logging.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace kiosk {

namespace {

QSizeF fallBack(const QString &error)
{
    getPrefixLogger(QStringLiteral("[main]"))
        ->e(QStringLiteral("Could not determine screen size, defaulting to 1024.0x600.0: ") + error);
    return fallbackDeviceSize;
}

} // namespace

QSizeF getDeviceSizeOfScreen(const QScreen *screen)
{
    if (!screen)
        return fallBack(QStringLiteral("no display is available"));
    const QSizeF size = QSizeF(screen->size()) * screen->devicePixelRatio();
    if (size.width() <= 0 || size.height() <= 0)
        return fallBack(QStringLiteral("the display \"%1\" reports no size").arg(screen->name()));
    return size;
}

QSizeF getDeviceSize(const QWindow *view)
{
    const QScreen *screen = view ? view->screen() : nullptr;
    if (!screen && qGuiApp)
        screen = QGuiApplication::primaryScreen();
    return getDeviceSizeOfScreen(screen);
}

} // namespace kiosk
