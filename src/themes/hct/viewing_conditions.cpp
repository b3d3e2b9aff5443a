// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/hct/viewing_conditions.h"

#include <numbers>

namespace kiosk::hct {

ViewingConditions ViewingConditions::make(const Vec3 &xyz, double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant)
{
    // The white point in the CAM16 cone space.
    const double rW = xyz[0] * 0.401288 + xyz[1] * 0.650173 + xyz[2] * -0.051461;
    const double gW = xyz[0] * -0.250268 + xyz[1] * 1.204414 + xyz[2] * 0.045854;
    const double bW = xyz[0] * -0.002079 + xyz[1] * 0.048952 + xyz[2] * 0.953127;

    const double f = 0.8 + surround / 10.0;
    // A surround of 2 gives f = 1.0 and c = 0.69; a surround of 0 gives f = 0.8 and c = 0.525.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // Degree of adaptation to the white point.
    double d = discountingIlluminant ? 1.0
                                     : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    // d is a blending weight in rgbD, so it has to stay within 0..1 whatever the luminance and
    // surround.
    d = d > 1.0 ? 1.0 : (d < 0.0 ? 0.0 : d);

    ViewingConditions vc;
    vc.nc = f;
    vc.c = c;
    // At d = 1 each factor scales the white's cone response to 100; at d = 0 it is 1 and nothing
    // adapts.
    vc.rgbD = {d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d};

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    vc.fLRoot = std::pow(vc.fl, 0.25);

    // Must be above zero, because nbb divides by a power of it. For the standard L* 50 background
    // it is about 0.184.
    vc.n = yFromLstar(backgroundLstar) / xyz[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;

    const Vec3 rgbAFactors = {std::pow((vc.fl * vc.rgbD[0] * rW) / 100.0, 0.42),
                              std::pow((vc.fl * vc.rgbD[1] * gW) / 100.0, 0.42),
                              std::pow((vc.fl * vc.rgbD[2] * bW) / 100.0, 0.42)};
    const Vec3 rgbA = {(400.0 * rgbAFactors[0]) / (rgbAFactors[0] + 27.13),
                       (400.0 * rgbAFactors[1]) / (rgbAFactors[1] + 27.13),
                       (400.0 * rgbAFactors[2]) / (rgbAFactors[2] + 27.13)};
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    return vc;
}

const ViewingConditions &ViewingConditions::standard()
{
    // Y of L* 50 is about 18.4, so the adapting luminance comes to about 11.7.
    static const ViewingConditions conditions =
        make(whitePointD65, (200.0 / std::numbers::pi) * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

} // namespace kiosk::hct
