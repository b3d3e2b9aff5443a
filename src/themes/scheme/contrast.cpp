// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/scheme/contrast.h"

#include "themes/hct/color_math.h"

namespace kiosk::contrast {

using hct::clampDouble;
using hct::lstarFromY;
using hct::yFromLstar;

double ratioOfTones(double toneA, double toneB)
{
    toneA = clampDouble(0.0, 100.0, toneA);
    toneB = clampDouble(0.0, 100.0, toneB);
    return ratioOfYs(yFromLstar(toneA), yFromLstar(toneB));
}

double ratioOfYs(double y1, double y2)
{
    const double lighterY = y1 > y2 ? y1 : y2;
    const double darkerY = lighterY == y2 ? y1 : y2;
    return (lighterY + 5.0) / (darkerY + 5.0);
}

double lighter(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yFromLstar(tone);
    // From tone 0 at ratio 21 this gives 21 * 5 - 5 = 100, tone 100; the nudge makes that 100.4,
    // so the result is -1.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04)
        return -1;
    const double value = lstarFromY(lightY) + 0.4;
    return value < 0 || value > 100 ? -1 : value;
}

double darker(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yFromLstar(tone);
    // Turns negative when even black falls short: from Y 100 at ratio 30 it is 105 / 30 - 5 =
    // -1.5, which ends as -1 below.
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04)
        return -1;
    const double value = lstarFromY(darkY) - 0.4;
    return value < 0 || value > 100 ? -1 : value;
}

double lighterUnsafe(double tone, double ratio)
{
    const double safe = lighter(tone, ratio);
    return safe < 0.0 ? 100.0 : safe;
}

double darkerUnsafe(double tone, double ratio)
{
    const double safe = darker(tone, ratio);
    return safe < 0.0 ? 0.0 : safe;
}

} // namespace kiosk::contrast
