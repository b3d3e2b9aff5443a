// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QSizeF>

class QScreen;
class QWindow;

namespace kiosk {

// The size used when the platform cannot tell the display's size.
inline constexpr QSizeF fallbackDeviceSize{1024.0, 600.0};

// The size of the display that shows `view` (the primary display when `view` is null or
// not yet on a display), in the display's physical pixels. When no display can be found
// or it reports no size, logs a SEVERE line through "[main]" and answers 1024 × 600.
QSizeF getDeviceSize(const QWindow *view = nullptr);

// The same for a given display; null stands for "no display".
QSizeF getDeviceSizeOfScreen(const QScreen *screen);

} // namespace kiosk
