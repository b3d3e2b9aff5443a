// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/brightness.h"

#include <cmath>

namespace kiosk {

namespace {

double linearizeChannel(double component)
{
    return component <= 0.03928 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // The 8-bit channels, as the colour is stored and drawn.
    return 0.2126 * linearizeChannel(rgb.red() / 255.0) + 0.7152 * linearizeChannel(rgb.green() / 255.0)
        + 0.0722 * linearizeChannel(rgb.blue() / 255.0);
}

Brightness estimateBrightnessForColor(const QColor &color)
{
    // The cut falls at L of about 0.337. Grey 128 has L = 0.216, and 0.266 squared is 0.071, so it
    // is dark.
    constexpr double threshold = 0.15;
    const double l = relativeLuminance(color);
    return (l + 0.05) * (l + 0.05) > threshold ? Brightness::light : Brightness::dark;
}

} // namespace kiosk
