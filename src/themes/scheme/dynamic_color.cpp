// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/scheme/dynamic_color.h"

#include "themes/scheme/contrast.h"
#include "themes/scheme/dynamic_scheme.h"
#include "themes/tonal_palette.h"

#include <algorithm>
#include <cmath>

namespace kiosk {

using hct::clampDouble;
using hct::lerp;

// Flat outside -1..1. For the curve 3, 4.5, 7, 7 a level of 0.25 lies halfway between normal and
// medium and gives 5.75.
double ContrastCurve::get(double contrastLevel) const
{
    if (contrastLevel <= -1.0)
        return low;
    if (contrastLevel < 0.0)
        return lerp(low, normal, (contrastLevel - (-1)) / 1);
    if (contrastLevel < 0.5)
        return lerp(normal, medium, (contrastLevel - 0) / 0.5);
    if (contrastLevel < 1.0)
        return lerp(medium, high, (contrastLevel - 0.5) / 0.5);
    return high;
}

// Rounding comes first, so 59.4 still prefers light while 59.5 counts as 60 and does not.
bool DynamicColor::tonePrefersLightForeground(double tone)
{
    return hct::roundHalfUp(tone) < 60.0;
}

// Measures both candidates, since either may be an end of the scale that misses the ratio. Tone 50
// at ratio 4.5 prefers light, but white reaches only about 4.48, so the dark candidate, about tone
// 1.4, wins.
double DynamicColor::foregroundTone(double bgTone, double ratio)
{
    const double lighterTone = contrast::lighterUnsafe(bgTone, ratio);
    const double darkerTone = contrast::darkerUnsafe(bgTone, ratio);
    const double lighterRatio = contrast::ratioOfTones(lighterTone, bgTone);
    const double darkerRatio = contrast::ratioOfTones(darkerTone, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // When neither direction reaches a very high ratio and both fall about equally short,
        // stay light rather than flip to dark.
        const bool negligibleDifference =
            std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighterTone
                                                                                            : darkerTone;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

hct::Argb DynamicColor::getArgb(const DynamicScheme &scheme) const
{
    return palette(scheme).tone(getTone(scheme));
}

double DynamicColor::getTone(const DynamicScheme &scheme) const
{
    // Below level 0 a tone is solved again even when it already passes, so that contrast really
    // drops to the lower ratio instead of staying at that of the preferred tone.
    const bool decreasingContrast = scheme.contrastLevel < 0;

    if (toneDeltaPair) {
        // A pair: solve both roles' tones together and answer with this role's.
        const DynamicColor &roleA = toneDeltaPair->roleA();
        const DynamicColor &roleB = toneDeltaPair->roleB();
        const double delta = toneDeltaPair->delta;
        const TonePolarity polarity = toneDeltaPair->polarity;
        // Surfaces are light in a light scheme, so there the lighter role is the nearer one; in a
        // dark scheme it is the darker one.
        const bool aIsNearer = polarity == TonePolarity::nearer
            || (polarity == TonePolarity::lighter && !scheme.isDark)
            || (polarity == TonePolarity::darker && scheme.isDark);
        const DynamicColor &nearer = aIsNearer ? roleA : roleB;
        const DynamicColor &farther = aIsNearer ? roleB : roleA;
        // Roles are matched by name, so the two partners need different names.
        const bool amNearer = name == nearer.name;
        // Away from the background is up the tone scale in a dark scheme and down in a light one.
        const double expansionDir = scheme.isDark ? 1 : -1;

        double nTone = nearer.tone(scheme);
        double fTone = farther.tone(scheme);

        // First each role on its own reaches its contrast (good enough is left alone).
        if (background && nearer.contrastCurve && farther.contrastCurve) {
            // This role's own background serves both partners, so partners need the same
            // background to get matching answers.
            const double bgTone = background(scheme).getTone(scheme);
            const double nContrast = nearer.contrastCurve->get(scheme.contrastLevel);
            const double fContrast = farther.contrastCurve->get(scheme.contrastLevel);
            if (contrast::ratioOfTones(bgTone, nTone) < nContrast)
                nTone = foregroundTone(bgTone, nContrast);
            if (contrast::ratioOfTones(bgTone, fTone) < fContrast)
                fTone = foregroundTone(bgTone, fContrast);
            if (decreasingContrast) {
                nTone = foregroundTone(bgTone, nContrast);
                fTone = foregroundTone(bgTone, fContrast);
            }
        }

        // Then the distance: push the farther role out, and if it hits the end of the
        // scale, pull the nearer one back.
        if ((fTone - nTone) * expansionDir < delta) {
            fTone = clampDouble(0, 100, nTone + delta * expansionDir);
            // In a dark scheme with nTone 95 and delta 10, fTone stops at 100, only 5 away, so
            // nTone goes back to 90.
            if ((fTone - nTone) * expansionDir < delta)
                nTone = clampDouble(0, 100, fTone - delta * expansionDir);
        }

        // Out of the awkward zone 50..59.
        if (50 <= nTone && nTone < 60) {
            // The farther tone moves along to keep the distance: with delta 10 a dark scheme ends
            // at 60 and at least 70, a light one at 49 and at most 39.
            if (expansionDir > 0) {
                nTone = 60;
                fTone = std::max(fTone, nTone + delta * expansionDir);
            } else {
                nTone = 49;
                fTone = std::min(fTone, nTone + delta * expansionDir);
            }
        } else if (50 <= fTone && fTone < 60) {
            if (toneDeltaPair->stayTogether) {
                if (expansionDir > 0) {
                    nTone = 60;
                    fTone = std::max(fTone, nTone + delta * expansionDir);
                } else {
                    nTone = 49;
                    fTone = std::min(fTone, nTone + delta * expansionDir);
                }
            } else {
                // Moving the farther tone alone takes it further from its partner, so the distance
                // cannot shrink.
                fTone = expansionDir > 0 ? 60 : 49;
            }
        }
        return amNearer ? nTone : fTone;
    }

    double answer = tone(scheme);
    if (!background || !contrastCurve)
        return answer;

    const double bgTone = background(scheme).getTone(scheme);
    const double desiredRatio = contrastCurve->get(scheme.contrastLevel);
    if (contrast::ratioOfTones(bgTone, answer) < desiredRatio)
        answer = foregroundTone(bgTone, desiredRatio);
    if (decreasingContrast)
        answer = foregroundTone(bgTone, desiredRatio);
    if (isBackground && 50 <= answer && answer < 60)
        answer = contrast::ratioOfTones(49, bgTone) >= desiredRatio ? 49 : 60;

    if (!secondBackground)
        return answer;

    // A foreground on two backgrounds must read on both.
    const double bgTone1 = background(scheme).getTone(scheme);
    const double bgTone2 = secondBackground(scheme).getTone(scheme);
    const double upper = std::max(bgTone1, bgTone2);
    const double lower = std::min(bgTone1, bgTone2);
    if (contrast::ratioOfTones(upper, answer) >= desiredRatio
        && contrast::ratioOfTones(lower, answer) >= desiredRatio)
        return answer;

    // A tone lighter than the lighter background contrasts even more with the darker one, and the
    // reverse holds for a darker tone, so one test per direction covers both backgrounds.
    const double lightOption = contrast::lighter(upper, desiredRatio);
    const double darkOption = contrast::darker(lower, desiredRatio);
    int available = 0;
    if (lightOption != -1)
        ++available;
    if (darkOption != -1)
        ++available;
    // One background that prefers light text is enough to choose the light side, with white as the
    // fallback.
    if (tonePrefersLightForeground(bgTone1) || tonePrefersLightForeground(bgTone2))
        return lightOption < 0 ? 100 : lightOption;
    if (available == 1)
        return lightOption != -1 ? lightOption : darkOption;
    // Reached with both options or with neither; dark is taken, and black when neither exists.
    return darkOption < 0 ? 0 : darkOption;
}

} // namespace kiosk
