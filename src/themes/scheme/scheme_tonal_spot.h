// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/color_scheme.h"
#include "themes/scheme/dynamic_scheme.h"

#include <QColor>

namespace kiosk {

// The tonal-spot scheme: a calm scheme of the seed's hue. Primary at chroma 36, secondary at
// 16, tertiary 60 degrees further round at 24, neutrals at 6 and 8; error is a fixed red.
DynamicScheme schemeTonalSpot(const hct::Hct &sourceColorHct, bool isDark, double contrastLevel);

// Every role of the light tonal-spot scheme at standard contrast, generated from `seed`
// (its alpha is ignored; every role comes out opaque).
ColorScheme lightTonalSpotColorScheme(const QColor &seed);

} // namespace kiosk
