// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/color_math.h"

namespace kiosk::hct {

// The CAM16 viewing conditions: the environment a colour is seen in. The HCT space uses one
// fixed set (sRGB's D65 white point, an adapting luminance of a mid grey at 200 / pi lux, an
// L* 50 background, an average surround, the illuminant not discounted).
struct ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    Vec3 rgbD{};
    double fl = 0;
    double fLRoot = 0;
    double z = 0;

    static ViewingConditions make(const Vec3 &whitePoint, double adaptingLuminance, double backgroundLstar,
                                  double surround, bool discountingIlluminant);
    // The conditions of the HCT space, computed once.
    static const ViewingConditions &standard();
};

} // namespace kiosk::hct
