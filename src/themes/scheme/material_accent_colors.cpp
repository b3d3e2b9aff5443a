// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/scheme/material_dynamic_colors.h"

#include "themes/scheme/dynamic_scheme.h"

// The accent roles: primary, secondary, tertiary and error with their containers, and the fixed
// accents that keep their tones in light and dark schemes.
// Tones are written dark ? x : y; a ContrastCurve tone moves with the contrast level.

namespace kiosk {

namespace {

// These give DynamicColor::palette the plain function pointer it needs. The returned reference
// points into the scheme, which must outlive its use.
const TonalPalette &primaryPalette(const DynamicScheme &s) { return s.primaryPalette; }
const TonalPalette &secondaryPalette(const DynamicScheme &s) { return s.secondaryPalette; }
const TonalPalette &tertiaryPalette(const DynamicScheme &s) { return s.tertiaryPalette; }
const TonalPalette &errorPalette(const DynamicScheme &s) { return s.errorPalette; }

} // namespace

// Polarity `nearer` makes roleA, the container, the one closer to the surface in both modes. The
// preferred tones are 50 apart (40 and 90, or 80 and 30), so the delta of 10 matters only after
// contrast has moved them. The curve is flat at 7 from level 0.5 up.
const DynamicColor &MaterialDynamicColors::primary()
{
    static const DynamicColor color{
        .name = "primary",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 40.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{3, 4.5, 7, 7},
        .toneDeltaPair = ToneDeltaPair{primaryContainer, primary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// With primary at tone 40, white reaches a ratio of about 6.5, short of the 7 asked at level 0.
// foregroundTone() still answers 100, because black would reach only about 3.3. The lambda is
// needed because a Background receives the scheme, while primary() takes no argument.
const DynamicColor &MaterialDynamicColors::onPrimary()
{
    static const DynamicColor color{
        .name = "on_primary",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 20.0 : 100.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primary(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// A ratio of 1 is met by any two tones, so at level 0 contrast leaves the preferred tone alone;
// only above 0 does the curve begin to push the container away from the surface.
const DynamicColor &MaterialDynamicColors::primaryContainer()
{
    static const DynamicColor color{
        .name = "primary_container",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{primaryContainer, primary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// Tones 30 and 90 give a ratio of about 7.2 whichever is the text, so the preferred tone passes
// the 4.5 of level 0 in both modes.
const DynamicColor &MaterialDynamicColors::onPrimaryContainer()
{
    static const DynamicColor color{
        .name = "on_primary_container",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primaryContainer(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// Mirrors the preferred tones of primary(), because it is drawn on the inverse surface. It has no
// partner, so getTone() solves it against that one background alone.
const DynamicColor &MaterialDynamicColors::inversePrimary()
{
    static const DynamicColor color{
        .name = "inverse_primary",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 40.0 : 80.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::inverseSurface(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 7}
    };
    return color;
}

// getTone() handles this role in its pair branch, which itself keeps background tones out of
// 50..59 and returns before isBackground is looked at.
const DynamicColor &MaterialDynamicColors::secondary()
{
    static const DynamicColor color{
        .name = "secondary",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 40.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{3, 4.5, 7, 7},
        .toneDeltaPair = ToneDeltaPair{secondaryContainer, secondary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// In a dark scheme tone 20 on 80 gives about 7.7 and is kept at level 0. Level 0.5 asks for 11,
// which against a background still at 80 moves the text down to about tone 5.1.
const DynamicColor &MaterialDynamicColors::onSecondary()
{
    static const DynamicColor color{
        .name = "on_secondary",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 20.0 : 100.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondary(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// As roleA of a `nearer` pair the container holds its place while secondary is pushed away from
// it; it gives way only when secondary reaches the end of the scale. Swapping the two roles in the
// pair would reverse that.
const DynamicColor &MaterialDynamicColors::secondaryContainer()
{
    static const DynamicColor color{
        .name = "secondary_container",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{secondaryContainer, secondary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// Against a container at tone 90, the ratio of 11 at level 1 moves the text from tone 30 to about
// 17.
const DynamicColor &MaterialDynamicColors::onSecondaryContainer()
{
    static const DynamicColor color{
        .name = "on_secondary_container",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondaryContainer(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// Solving a tone never looks at the palette, so within one scheme this role gets the same tone as
// primary, secondary and error. Changing a tone or curve here alone would end that match.
const DynamicColor &MaterialDynamicColors::tertiary()
{
    static const DynamicColor color{
        .name = "tertiary",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 40.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{3, 4.5, 7, 7},
        .toneDeltaPair = ToneDeltaPair{tertiaryContainer, tertiary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// A ratio of 21 exists only between black and white, and the 0.4 nudge puts it out of reach for
// the solver. At level 1 the tone is therefore 0 or 100, whatever the background.
const DynamicColor &MaterialDynamicColors::onTertiary()
{
    static const DynamicColor color{
        .name = "on_tertiary",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 20.0 : 100.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiary(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// At level 0.25 the curve gives 2, halfway between 1 and 3. If the surface is closer than that,
// the container moves first and the distance to tertiary is restored afterwards.
const DynamicColor &MaterialDynamicColors::tertiaryContainer()
{
    static const DynamicColor color{
        .name = "tertiary_container",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{tertiaryContainer, tertiary, 10, TonePolarity::nearer, false}
    };
    return color;
}

// The background is itself half of a pair, so resolving this text first solves tertiary and its
// container together. A change to either can therefore shift this tone.
const DynamicColor &MaterialDynamicColors::onTertiaryContainer()
{
    static const DynamicColor color{
        .name = "on_tertiary_container",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiaryContainer(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// The kiosk's light theme assigns its own fixed red to the scheme's error colour, so a change of
// tone here does not alter that colour.
const DynamicColor &MaterialDynamicColors::error()
{
    static const DynamicColor color{
        .name = "error",
        .palette = errorPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 40.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{3, 4.5, 7, 7},
        .toneDeltaPair = ToneDeltaPair{errorContainer, error, 10, TonePolarity::nearer, false}
    };
    return color;
}

// Against an error tone of 40, level -1 asks for only 4.5 and the text is solved again, coming
// down from white to about tone 86.5.
const DynamicColor &MaterialDynamicColors::onError()
{
    static const DynamicColor color{
        .name = "on_error",
        .palette = errorPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 20.0 : 100.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::error(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// Below level 0 the required ratio stays 1 and the tone is solved afresh, which places the
// container just 0.4 of a tone from the surface before the pair's distance is applied.
const DynamicColor &MaterialDynamicColors::errorContainer()
{
    static const DynamicColor color{
        .name = "error_container",
        .palette = errorPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{errorContainer, error, 10, TonePolarity::nearer, false}
    };
    return color;
}

// Not marked as a background, so it may rest in the tones 50..59: against a container at 90, the
// ratio of 3 at level -1 gives about tone 53.7.
const DynamicColor &MaterialDynamicColors::onErrorContainer()
{
    static const DynamicColor color{
        .name = "on_error_container",
        .palette = errorPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::errorContainer(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// The tone ignores the scheme's mode. With polarity `lighter` this role is the nearer one in a
// light scheme and the farther one in a dark scheme, but 90 and 80 are exactly 10 apart, so the
// distance check moves neither.
const DynamicColor &MaterialDynamicColors::primaryFixed()
{
    static const DynamicColor color{
        .name = "primary_fixed",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &) { return 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{primaryFixed, primaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// stayTogether keeps the two fixed tones a matching set. In a light scheme, if this role came to
// 55 with primaryFixed at 65, they would move to 39 and 49, not just this one to 49.
const DynamicColor &MaterialDynamicColors::primaryFixedDim()
{
    static const DynamicColor color{
        .name = "primary_fixed_dim",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &) { return 80.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{primaryFixed, primaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// Dark text has less contrast on the dim variant, so that is the first background, the one
// getTone() solves against; the second is then checked. Tone 10 reaches about 10.1 on tone 80 and
// 13.3 on 90, both above the 7 of level 0.
const DynamicColor &MaterialDynamicColors::onPrimaryFixed()
{
    static const DynamicColor color{
        .name = "on_primary_fixed",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &) { return 10.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primaryFixed(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// Tone 30 reaches about 5.5 on tone 80, enough for 4.5 at level 0. At level 0.5 the ratio of 7
// would take it to about tone 22.6 on the same background.
const DynamicColor &MaterialDynamicColors::onPrimaryFixedVariant()
{
    static const DynamicColor color{
        .name = "on_primary_fixed_variant",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &) { return 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::primaryFixed(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// Fixed holds for the preferred tone only. Above level 0 the contrast is measured against the
// highest surface and the pair expands in the direction of the mode, so light and dark schemes can
// then differ.
const DynamicColor &MaterialDynamicColors::secondaryFixed()
{
    static const DynamicColor color{
        .name = "secondary_fixed",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &) { return 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{secondaryFixed, secondaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// `lighter` describes roleA, so secondaryFixed has to come first here too. With the order reversed
// in this copy, the solver would take the dim role for the lighter one and push the tones the
// wrong way.
const DynamicColor &MaterialDynamicColors::secondaryFixedDim()
{
    static const DynamicColor color{
        .name = "secondary_fixed_dim",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &) { return 80.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{secondaryFixed, secondaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// At level 1 neither direction can reach 21. With both backgrounds at tone 60 or above, getTone()
// then falls through to its last line and returns black.
const DynamicColor &MaterialDynamicColors::onSecondaryFixed()
{
    static const DynamicColor color{
        .name = "on_secondary_fixed",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &) { return 10.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondaryFixed(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// The lower curve is what allows the softer tone 30: its ratio of about 5.5 on tone 80 would fail
// the 7 that onSecondaryFixed asks for at level 0.
const DynamicColor &MaterialDynamicColors::onSecondaryFixedVariant()
{
    static const DynamicColor color{
        .name = "on_secondary_fixed_variant",
        .palette = secondaryPalette,
        .tone = [](const DynamicScheme &) { return 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::secondaryFixed(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

// Shares its tones, curve and pair settings with primaryFixed and secondaryFixed, so the three
// resolve to equal tones in a given scheme and differ only in palette.
const DynamicColor &MaterialDynamicColors::tertiaryFixed()
{
    static const DynamicColor color{
        .name = "tertiary_fixed",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &) { return 90.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{tertiaryFixed, tertiaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// In a dark scheme this is the nearer role, and tertiaryFixed is pushed up from it when they come
// too close; in a light scheme this role is the one pushed down.
const DynamicColor &MaterialDynamicColors::tertiaryFixedDim()
{
    static const DynamicColor color{
        .name = "tertiary_fixed_dim",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &) { return 80.0; },
        .isBackground = true,
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
        .toneDeltaPair = ToneDeltaPair{tertiaryFixed, tertiaryFixedDim, 10, TonePolarity::lighter, true}
    };
    return color;
}

// Having no pair of its own, this text does not affect the two fixed tones; they are solved first
// and it adapts to them.
const DynamicColor &MaterialDynamicColors::onTertiaryFixed()
{
    static const DynamicColor color{
        .name = "on_tertiary_fixed",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &) { return 10.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiaryFixed(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

// While both backgrounds are light, a dark tone that passes on the dim one passes on the lighter
// one as well, so the check against the second background leaves the answer unchanged.
const DynamicColor &MaterialDynamicColors::onTertiaryFixedVariant()
{
    static const DynamicColor color{
        .name = "on_tertiary_fixed_variant",
        .palette = tertiaryPalette,
        .tone = [](const DynamicScheme &) { return 30.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiaryFixedDim(); },
        .secondBackground = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::tertiaryFixed(); },
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

} // namespace kiosk
