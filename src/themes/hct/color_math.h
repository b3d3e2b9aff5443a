// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <cmath>
#include <cstdint>

// The small numeric toolbox under the HCT colour space: sRGB transfer functions, CIE L*
// and Y, and the rounding and angle rules the published colour algorithms use. Every rule is
// kept bit for bit (including which side a tie rounds to), because the generated schemes
// must match the reference output exactly.
namespace kiosk::hct {

// 0xAARRGGBB.
using Argb = std::uint32_t;
using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr int redOf(Argb argb) { return int((argb >> 16) & 0xFFu); }
constexpr int greenOf(Argb argb) { return int((argb >> 8) & 0xFFu); }
constexpr int blueOf(Argb argb) { return int(argb & 0xFFu); }
constexpr Argb argbFromRgb(int red, int green, int blue)
{
    return 0xFF000000u | (Argb(red & 0xFF) << 16) | (Argb(green & 0xFF) << 8) | Argb(blue & 0xFF);
}

// Rounds half up (towards +infinity), as the reference code does; std::round would send
// -0.5 the other way.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

inline double signum(double x) { return x < 0 ? -1.0 : (x == 0 ? 0.0 : 1.0); }
inline double lerp(double start, double stop, double amount) { return (1.0 - amount) * start + amount * stop; }
inline double clampDouble(double min, double max, double x) { return x < min ? min : (x > max ? max : x); }
// Degrees into [0, 360).
double sanitizeDegrees(double degrees);

Vec3 matrixMultiply(const Vec3 &row, const Mat3 &matrix);

extern const Mat3 srgbToXyz;
extern const Vec3 whitePointD65;

// An 8-bit sRGB channel to linear light on a 0..100 scale.
double linearized(double rgbComponent);
// Linear light (0..100) to an 8-bit channel, rounded and clamped.
int delinearized(double linearComponent);
// The same without rounding or clamping (0..255 scale).
double trueDelinearized(double linearComponent);

Argb argbFromLinrgb(const Vec3 &linrgb);
Vec3 xyzFromArgb(Argb argb);
// The grey of the given L*.
Argb argbFromLstar(double lstar);
double lstarFromArgb(Argb argb);
double yFromLstar(double lstar);
double lstarFromY(double y);

} // namespace kiosk::hct
