// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>

namespace kiosk {

enum class Brightness { light, dark };

// Relative luminance as WCAG 2 defines it: 0 for black, 1 for white. Alpha is ignored.
double relativeLuminance(const QColor &color);

// Whether black (light) or white (dark) text reads better on the colour. A colour counts as
// light when (L + 0.05)^2 > 0.15, with L its relative luminance: the threshold sits where
// black and white text have about the same contrast against it.
Brightness estimateBrightnessForColor(const QColor &color);

} // namespace kiosk
