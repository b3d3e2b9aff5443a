// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/hct.h"
#include "themes/tonal_palette.h"

namespace kiosk {

// The inputs every dynamic colour is computed from: the seed, light or dark, the contrast
// level (-1 reduced .. 0 standard .. 1 high) and the six key palettes.
struct DynamicScheme {
    hct::Hct sourceColorHct;
    bool isDark = false;
    double contrastLevel = 0.0;
    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette;
};

} // namespace kiosk
