// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/color_math.h"

namespace kiosk::hct {

// Finds the sRGB colour of a given HCT hue, chroma and tone. Tone fixes the colour's Y, so
// the answer lies on one plane of the linear-RGB cube: first a few Newton steps on CAM16's
// lightness J try to hit the requested chroma exactly; when that colour lies outside the
// cube (the chroma is not reachable at that hue and tone), a bisection along the plane's
// edge and then across the 8-bit channel boundaries finds the in-gamut colour of that hue
// with the most chroma.
Argb solveToArgb(double hueDegrees, double chroma, double lstar);

} // namespace kiosk::hct
