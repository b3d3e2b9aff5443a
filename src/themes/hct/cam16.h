// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/color_math.h"

namespace kiosk::hct {

struct ViewingConditions;

// A colour's appearance in CAM16 under given viewing conditions: hue angle in degrees,
// chroma, lightness J and the rest of the model's correlates. HCT takes its hue and chroma
// from here (its tone is CIE L*).
struct Cam16 {
    double hue = 0;
    double chroma = 0;
    double j = 0;
    double q = 0;
    double m = 0;
    double s = 0;

    static Cam16 fromArgb(Argb argb);
    static Cam16 fromArgb(Argb argb, const ViewingConditions &conditions);
};

} // namespace kiosk::hct
