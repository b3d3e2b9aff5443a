// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/window_options.h"

#include "window/device_size.h"

#include <cmath>

namespace kiosk {

QSize defaultWindowSize(QSizeF deviceSize)
{
    QSizeF size = deviceSize;
    if (deviceSize.width() >= 1280 && deviceSize.height() >= 682)
        size = QSizeF(1280, 682);
    if (size.width() < 1024 || size.height() < 600)
        size = QSizeF(1024, 600);
    // Displays report whole pixels; a fractional scale could leave a fraction, which is dropped.
    return QSize(int(std::floor(size.width())), int(std::floor(size.height())));
}

WindowOptions getDefaultWindowOptions(const UiSettingsModel &uiSettings, QSizeF deviceSize)
{
    WindowOptions options;
    options.size = defaultWindowSize(deviceSize);
    options.title = uiSettings.kioskAppName;
    return options;
}

WindowOptions getDefaultWindowOptions(const UiSettingsModel &uiSettings)
{
    return getDefaultWindowOptions(uiSettings, getDeviceSize());
}

} // namespace kiosk
