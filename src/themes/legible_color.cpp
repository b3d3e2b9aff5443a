// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/legible_color.h"

#include "themes/brightness.h"
#include "themes/hct/hct.h"
#include "themes/tonal_palette.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kiosk {

namespace {

QColor over(const QColor &foreground, const QColor &background)
{
    const double a = foreground.alphaF();
    if (a >= 1.0)
        return foreground;
    const auto mix = [a](int top, int bottom) { return int(std::lround(top * a + bottom * (1.0 - a))); };
    return QColor(mix(foreground.red(), background.red()), mix(foreground.green(), background.green()),
                  mix(foreground.blue(), background.blue()));
}

} // namespace

double minimumContrastForText(double pixelSize, bool bold)
{
    const bool large = pixelSize >= 24.0 || (bold && pixelSize >= 18.66);
    return large ? minimumTextContrast : minimumBodyTextContrast;
}

QColor flattenedOver(const QColor &foreground, const QColor &background)
{
    return over(foreground, background);
}

double contrastRatio(const QColor &foreground, const QColor &background)
{
    const double a = relativeLuminance(over(foreground, background));
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor legibleOn(const QColor &color, const QColor &background, double minimum)
{
    if (contrastRatio(color, background) >= minimum)
        return color;
    // The palette of the colour itself (a translucent one without its alpha), searched from
    // the tone it shows with over the background.
    const hct::Hct own = hct::Hct::fromArgb(color.rgba() | 0xFF000000u);
    const hct::Hct shown = hct::Hct::fromArgb(over(color, background).rgba());
    const TonalPalette palette(own.hue, own.chroma);
    const auto search = [&](bool darker) -> std::optional<QColor> {
        // Whole tones, one step at a time: the nearest legible relative.
        const int start = darker ? int(std::floor(shown.tone)) : int(std::ceil(shown.tone));
        for (int tone = start; darker ? tone >= 0 : tone <= 100; tone += darker ? -1 : 1) {
            const QColor candidate = QColor::fromRgba(palette.tone(tone));
            if (contrastRatio(candidate, background) >= minimum)
                return candidate;
        }
        return std::nullopt;
    };
    // Darker on a light background, lighter on a dark one; the other way when that cannot
    // reach the contrast (white text on a near-white surface).
    const bool lightBackground = relativeLuminance(background) >= 0.18;
    if (const auto found = search(lightBackground))
        return *found;
    if (const auto found = search(!lightBackground))
        return *found;
    return QColor::fromRgba(palette.tone(lightBackground ? 0 : 100));
}

} // namespace kiosk
