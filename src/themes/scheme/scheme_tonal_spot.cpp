// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/scheme/scheme_tonal_spot.h"

#include "themes/scheme/material_dynamic_colors.h"

namespace kiosk {

// Only the hue of the source shapes the palettes; its chroma and tone do not, so even a greyish
// seed gets a primary palette of chroma 36. The tertiary hue is wrapped back into the circle after
// the shift: 330 + 60 = 390 becomes 30. The error palette takes nothing from the source.
DynamicScheme schemeTonalSpot(const hct::Hct &source, bool isDark, double contrastLevel)
{
    return DynamicScheme{
        .sourceColorHct = source,
        .isDark = isDark,
        .contrastLevel = contrastLevel,
        .primaryPalette = TonalPalette(source.hue, 36.0),
        .secondaryPalette = TonalPalette(source.hue, 16.0),
        .tertiaryPalette = TonalPalette(hct::sanitizeDegrees(source.hue + 60.0), 24.0),
        .neutralPalette = TonalPalette(source.hue, 6.0),
        .neutralVariantPalette = TonalPalette(source.hue, 8.0),
        .errorPalette = TonalPalette(25.0, 84.0),
    };
}

ColorScheme lightTonalSpotColorScheme(const QColor &seed)
{
    using M = MaterialDynamicColors;
    // Pairs a field of ColorScheme with the accessor of its recipe, so that one loop can fill all
    // fields.
    struct Entry {
        QColor ColorScheme::*color;
        const DynamicColor &(*dynamicColor)();
    };
    // Rows may stand in any order, as each role is resolved from the scheme and not from another
    // row's result.
    static const Entry entries[] = {
        {&ColorScheme::primary, M::primary},
        {&ColorScheme::onPrimary, M::onPrimary},
        {&ColorScheme::primaryContainer, M::primaryContainer},
        {&ColorScheme::onPrimaryContainer, M::onPrimaryContainer},
        {&ColorScheme::primaryFixed, M::primaryFixed},
        {&ColorScheme::primaryFixedDim, M::primaryFixedDim},
        {&ColorScheme::onPrimaryFixed, M::onPrimaryFixed},
        {&ColorScheme::onPrimaryFixedVariant, M::onPrimaryFixedVariant},
        {&ColorScheme::inversePrimary, M::inversePrimary},
        {&ColorScheme::secondary, M::secondary},
        {&ColorScheme::onSecondary, M::onSecondary},
        {&ColorScheme::secondaryContainer, M::secondaryContainer},
        {&ColorScheme::onSecondaryContainer, M::onSecondaryContainer},
        {&ColorScheme::secondaryFixed, M::secondaryFixed},
        {&ColorScheme::secondaryFixedDim, M::secondaryFixedDim},
        {&ColorScheme::onSecondaryFixed, M::onSecondaryFixed},
        {&ColorScheme::onSecondaryFixedVariant, M::onSecondaryFixedVariant},
        {&ColorScheme::tertiary, M::tertiary},
        {&ColorScheme::onTertiary, M::onTertiary},
        {&ColorScheme::tertiaryContainer, M::tertiaryContainer},
        {&ColorScheme::onTertiaryContainer, M::onTertiaryContainer},
        {&ColorScheme::tertiaryFixed, M::tertiaryFixed},
        {&ColorScheme::tertiaryFixedDim, M::tertiaryFixedDim},
        {&ColorScheme::onTertiaryFixed, M::onTertiaryFixed},
        {&ColorScheme::onTertiaryFixedVariant, M::onTertiaryFixedVariant},
        {&ColorScheme::error, M::error},
        {&ColorScheme::onError, M::onError},
        {&ColorScheme::errorContainer, M::errorContainer},
        {&ColorScheme::onErrorContainer, M::onErrorContainer},
        {&ColorScheme::background, M::background},
        {&ColorScheme::onBackground, M::onBackground},
        {&ColorScheme::surface, M::surface},
        {&ColorScheme::onSurface, M::onSurface},
        {&ColorScheme::surfaceVariant, M::surfaceVariant},
        {&ColorScheme::onSurfaceVariant, M::onSurfaceVariant},
        {&ColorScheme::surfaceDim, M::surfaceDim},
        {&ColorScheme::surfaceBright, M::surfaceBright},
        {&ColorScheme::surfaceContainerLowest, M::surfaceContainerLowest},
        {&ColorScheme::surfaceContainerLow, M::surfaceContainerLow},
        {&ColorScheme::surfaceContainer, M::surfaceContainer},
        {&ColorScheme::surfaceContainerHigh, M::surfaceContainerHigh},
        {&ColorScheme::surfaceContainerHighest, M::surfaceContainerHighest},
        {&ColorScheme::inverseSurface, M::inverseSurface},
        {&ColorScheme::inverseOnSurface, M::inverseOnSurface},
        {&ColorScheme::outline, M::outline},
        {&ColorScheme::outlineVariant, M::outlineVariant},
        {&ColorScheme::shadow, M::shadow},
        {&ColorScheme::scrim, M::scrim},
        {&ColorScheme::surfaceTint, M::surfaceTint},
    };
    // Compares counts only: a new role in ColorScheme needs its row here before this compiles, and
    // both halves of a row must name the same role.
    static_assert(std::size(entries) == ColorScheme::roleCount, "every role is generated");

    // Level 0.0 selects the second number of each contrast curve, for example 87 for surfaceDim.
    const DynamicScheme scheme = schemeTonalSpot(hct::Hct::fromArgb(seed.rgba()), false, 0.0);
    ColorScheme result;
    // The member access on entry binds before the .* operator, so this writes the field of result
    // that the row points to.
    for (const Entry &entry : entries)
        result.*entry.color = QColor::fromRgba(entry.dynamicColor().getArgb(scheme));
    return result;
}

} // namespace kiosk
