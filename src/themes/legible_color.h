// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>

namespace kiosk {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on
// white); the order does not matter. A translucent foreground counts as drawn over
// `background`.
double contrastRatio(const QColor &foreground, const QColor &background);

// Icons, and large or bold text (at least 24 px, or 18.66 px bold), below this contrast
// against their background are hard to make out.
inline constexpr double minimumTextContrast = 3.0;
// Body text needs more: below 4.5:1 it is hard to read.
inline constexpr double minimumBodyTextContrast = 4.5;

// The contrast a text of that size and weight needs: 3:1 when it is large (24 px and more,
// or 18.66 px and more in bold), else 4.5:1.
double minimumContrastForText(double pixelSize, bool bold);

// `foreground` as it shows over the opaque `background` (itself when opaque).
QColor flattenedOver(const QColor &foreground, const QColor &background);

// The colour in which to draw text or an icon meant to be `color` on `background`: `color`
// itself when it reaches `minimum` contrast there; otherwise the first tone of the colour's
// own tonal palette (its HCT hue and chroma) that does, going darker from the tone it shows
// with on a light background (lighter on a dark one, and the other way when that direction
// cannot reach the contrast). The result is opaque.
QColor legibleOn(const QColor &color, const QColor &background, double minimum = minimumTextContrast);

} // namespace kiosk
