// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/hct/color_math.h"

namespace kiosk::hct {

// Rows give X, Y and Z. Linear white (100, 100, 100) yields 95.047, 100 and 108.883, the white
// point below.
const Mat3 srgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

const Vec3 whitePointD65 = {95.047, 100.0, 108.883};

namespace {

// Where the cube root gives way to a straight line. Both branches give 24/116 here, which is L* 8,
// so the curve has no jump.
constexpr double labE = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > labE ? std::pow(t, 1.0 / 3.0) : (labKappa * t + 16) / 116;
}

double labInvf(double ft)
{
    const double ft3 = ft * ft * ft;
    return ft3 > labE ? ft3 : (116 * ft - 16) / labKappa;
}

} // namespace

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -370 becomes -10, then 350.
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}

Vec3 matrixMultiply(const Vec3 &row, const Mat3 &m)
{
    // Each result is the dot product of the vector with one row of m, so the vector acts as a
    // column.
    return {row[0] * m[0][0] + row[1] * m[0][1] + row[2] * m[0][2],
            row[0] * m[1][0] + row[1] * m[1][1] + row[2] * m[1][2],
            row[0] * m[2][0] + row[1] * m[2][1] + row[2] * m[2][2]};
}

double linearized(double rgbComponent)
{
    const double normalized = rgbComponent / 255.0;
    // The same joint as 0.0031308 in trueDelinearized, seen from the other side: 0.040449936 /
    // 12.92 = 0.0031308.
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double linearComponent)
{
    const double normalized = linearComponent / 100.0;
    const double delinearized = normalized <= 0.0031308 ? normalized * 12.92
                                                        : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return delinearized * 255.0;
}

int delinearized(double linearComponent)
{
    const double value = roundHalfUp(trueDelinearized(linearComponent));
    // Colours outside the gamut are clipped per channel here, which can shift their hue.
    return value < 0 ? 0 : (value > 255 ? 255 : int(value));
}

Argb argbFromLinrgb(const Vec3 &linrgb)
{
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(Argb argb)
{
    return matrixMultiply({linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))},
                          srgbToXyz);
}

Argb argbFromLstar(double lstar)
{
    // L* 50 gives Y of about 18.4 and a channel value of 118.9, so the grey is 119.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

double lstarFromArgb(Argb argb)
{
    return 116.0 * labF(xyzFromArgb(argb)[1] / 100.0) - 16.0;
}

double yFromLstar(double lstar)
{
    return 100.0 * labInvf((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

} // namespace kiosk::hct
