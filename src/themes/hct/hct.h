// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/color_math.h"

namespace kiosk::hct {

// A colour in HCT: CAM16 hue and chroma with CIE L* as tone. Always holds a real sRGB colour:
// from() solves for the nearest one, and hue, chroma and tone are then those of that colour.
struct Hct {
    double hue = 0;
    double chroma = 0;
    double tone = 0;
    Argb argb = 0xFF000000u;

    static Hct from(double hue, double chroma, double tone);
    // The alpha of argb is kept but takes no part in hue, chroma or tone.
    static Hct fromArgb(Argb argb);
};

} // namespace kiosk::hct
