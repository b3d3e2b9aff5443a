#pragma once

#include <QColor>

namespace kiosk {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on
// white); the order does not matter. A translucent foreground counts as drawn over
// `background`.
double contrastRatio(const QColor &foreground, const QColor &background);

// Text and icons below this contrast against their background are hard to make out.
inline constexpr double minimumTextContrast = 3.0;

// The colour in which to draw text or an icon meant to be `color` on `background`: `color`
// itself when it reaches `minimum` contrast there; otherwise the first tone of the colour's
// own tonal palette (its HCT hue and chroma) that does, going darker from the tone it shows
// with on a light background (lighter on a dark one, and the other way when that direction
// cannot reach the contrast). The result is opaque.
QColor legibleOn(const QColor &color, const QColor &background, double minimum = minimumTextContrast);

} // namespace kiosk
