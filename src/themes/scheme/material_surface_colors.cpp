// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/scheme/material_dynamic_colors.h"

#include "themes/scheme/dynamic_scheme.h"

// The neutral roles: surfaces and containers, text on them, outlines, shadow, scrim.
// Tones are written dark ? x : y; a ContrastCurve tone moves with the contrast level.

namespace kiosk {

namespace {

using CC = ContrastCurve;

// The result refers into the scheme passed in, so it must not outlive that scheme.
const TonalPalette &primaryPalette(const DynamicScheme &s) { return s.primaryPalette; }
const TonalPalette &neutralPalette(const DynamicScheme &s) { return s.neutralPalette; }
const TonalPalette &neutralVariantPalette(const DynamicScheme &s) { return s.neutralVariantPalette; }

} // namespace

// Text is dark in light schemes, so the dimmest surface is its hardest case; in dark schemes the
// brightest one is. At standard contrast surfaceDim is 87 in light, below the 90 of
// surfaceContainerHighest, and surfaceBright is 24 in dark, above its 22. A container tone moved
// past these limits would no longer be covered by the contrast that text asks for here.
const DynamicColor &MaterialDynamicColors::highestSurface(const DynamicScheme &scheme)
{
    return scheme.isDark ? surfaceBright() : surfaceDim();
}

const DynamicColor &MaterialDynamicColors::background()
{
    static const DynamicColor color{
        .name = "background",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 6.0 : 98.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::onBackground()
{
    // The background lambda ignores its scheme because the answer is background() in light and
    // dark alike. Tone 10 on 98 already gives about 16:1, well above the 3 to 7 on the curve.
    static const DynamicColor color{
        .name = "on_background",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 10.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::background(); },
        .contrastCurve = ContrastCurve{3, 3, 4.5, 7}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surface()
{
    static const DynamicColor color{
        .name = "surface",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 6.0 : 98.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceDim()
{
    // The four numbers of a curve belong to contrast levels -1, 0, 0.5 and 1, with straight lines
    // between them. In light, level 0 gives 87 and 0.5 gives 80, so 0.25 falls halfway, at 83.5.
    static const DynamicColor color{
        .name = "surface_dim",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 6.0 : CC{87, 87, 80, 75}.get(s.contrastLevel); },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceBright()
{
    static const DynamicColor color{
        .name = "surface_bright",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{24, 24, 29, 34}.get(s.contrastLevel) : 98.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceContainerLowest()
{
    // Lies on the far side of the plain surface from the other containers: 100 against 98 in
    // light, 4 against 6 in dark. The others step the opposite way, from 96 to 90 in light and
    // from 10 to 22 in dark at standard contrast; keep that order in all four columns when
    // changing a curve.
    static const DynamicColor color{
        .name = "surface_container_lowest",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{4, 4, 2, 0}.get(s.contrastLevel) : 100.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceContainerLow()
{
    static const DynamicColor color{
        .name = "surface_container_low",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{10, 10, 11, 12}.get(s.contrastLevel) : CC{96, 96, 96, 95}.get(s.contrastLevel); },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceContainer()
{
    static const DynamicColor color{
        .name = "surface_container",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{12, 12, 16, 20}.get(s.contrastLevel) : CC{94, 94, 92, 90}.get(s.contrastLevel); },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceContainerHigh()
{
    static const DynamicColor color{
        .name = "surface_container_high",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{17, 17, 21, 25}.get(s.contrastLevel) : CC{92, 92, 88, 85}.get(s.contrastLevel); },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceContainerHighest()
{
    static const DynamicColor color{
        .name = "surface_container_highest",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? CC{22, 22, 26, 30}.get(s.contrastLevel) : CC{90, 90, 84, 80}.get(s.contrastLevel); },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::onSurface()
{
    // highestSurface is passed as a function because the surface to measure against changes with
    // the scheme. The last value, 21, is the ratio of black on white, so at full contrast it asks
    // for more than any tone can give on a surfaceDim of 75.
    static const DynamicColor color{
        .name = "on_surface",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 10.0; },
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceVariant()
{
    static const DynamicColor color{
        .name = "surface_variant",
        .palette = neutralVariantPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 90.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::onSurfaceVariant()
{
    static const DynamicColor color{
        .name = "on_surface_variant",
        .palette = neutralVariantPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 30.0; },
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{3, 4.5, 7, 11}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::inverseSurface()
{
    static const DynamicColor color{
        .name = "inverse_surface",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 90.0 : 20.0; },
        .isBackground = true
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::inverseOnSurface()
{
    // Measured against inverseSurface, not highestSurface, since it is drawn where light and dark
    // are swapped. In light, 95 on 20 gives about 11.6:1, above the 7 asked at standard contrast.
    static const DynamicColor color{
        .name = "inverse_on_surface",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 20.0 : 95.0; },
        .background = [](const DynamicScheme &) -> const DynamicColor & { return MaterialDynamicColors::inverseSurface(); },
        .contrastCurve = ContrastCurve{4.5, 7, 11, 21}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::outline()
{
    // Tone 50 on a surfaceDim of 87 gives about 3.2:1, only just over the 3 asked at standard
    // contrast, so there is little room to lighten it.
    static const DynamicColor color{
        .name = "outline",
        .palette = neutralVariantPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 60.0 : 50.0; },
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1.5, 3, 4.5, 7}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::outlineVariant()
{
    // A ratio of 1 is met by any pair of tones, so the curve asks nothing up to standard contrast
    // and begins to bite only above it.
    static const DynamicColor color{
        .name = "outline_variant",
        .palette = neutralVariantPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 30.0 : 80.0; },
        .background = MaterialDynamicColors::highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5}
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::shadow()
{
    // Tone 0 is black whatever the hue and chroma, so the choice of palette does not show.
    static const DynamicColor color{
        .name = "shadow",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &) { return 0.0; }
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::scrim()
{
    static const DynamicColor color{
        .name = "scrim",
        .palette = neutralPalette,
        .tone = [](const DynamicScheme &) { return 0.0; }
    };
    return color;
}

const DynamicColor &MaterialDynamicColors::surfaceTint()
{
    static const DynamicColor color{
        .name = "surface_tint",
        .palette = primaryPalette,
        .tone = [](const DynamicScheme &s) { return s.isDark ? 80.0 : 40.0; },
        .isBackground = true
    };
    return color;
}

} // namespace kiosk
