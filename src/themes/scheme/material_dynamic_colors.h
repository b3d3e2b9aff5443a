// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/scheme/dynamic_color.h"

namespace kiosk {

// The colour roles of a Material Design 3 scheme in the 2021 edition of the colour rules,
// with the tones of the variants that neither follow the seed's own tone (fidelity, content)
// nor drop chroma (monochrome): the tones the tonal-spot scheme uses.
//
// The colour code under src/themes follows the published algorithms of the open-source
// Material Color Utilities (Apache License 2.0), release 0.4.0, and is checked against that
// release's output (tests/fixtures/theme).
struct MaterialDynamicColors {
    static const DynamicColor &background();
    static const DynamicColor &onBackground();
    static const DynamicColor &surface();
    static const DynamicColor &surfaceDim();
    static const DynamicColor &surfaceBright();
    static const DynamicColor &surfaceContainerLowest();
    static const DynamicColor &surfaceContainerLow();
    static const DynamicColor &surfaceContainer();
    static const DynamicColor &surfaceContainerHigh();
    static const DynamicColor &surfaceContainerHighest();
    static const DynamicColor &onSurface();
    static const DynamicColor &surfaceVariant();
    static const DynamicColor &onSurfaceVariant();
    static const DynamicColor &inverseSurface();
    static const DynamicColor &inverseOnSurface();
    static const DynamicColor &outline();
    static const DynamicColor &outlineVariant();
    static const DynamicColor &shadow();
    static const DynamicColor &scrim();
    static const DynamicColor &surfaceTint();

    static const DynamicColor &primary();
    static const DynamicColor &onPrimary();
    static const DynamicColor &primaryContainer();
    static const DynamicColor &onPrimaryContainer();
    static const DynamicColor &inversePrimary();

    static const DynamicColor &secondary();
    static const DynamicColor &onSecondary();
    static const DynamicColor &secondaryContainer();
    static const DynamicColor &onSecondaryContainer();

    static const DynamicColor &tertiary();
    static const DynamicColor &onTertiary();
    static const DynamicColor &tertiaryContainer();
    static const DynamicColor &onTertiaryContainer();

    static const DynamicColor &error();
    static const DynamicColor &onError();
    static const DynamicColor &errorContainer();
    static const DynamicColor &onErrorContainer();

    static const DynamicColor &primaryFixed();
    static const DynamicColor &primaryFixedDim();
    static const DynamicColor &onPrimaryFixed();
    static const DynamicColor &onPrimaryFixedVariant();
    static const DynamicColor &secondaryFixed();
    static const DynamicColor &secondaryFixedDim();
    static const DynamicColor &onSecondaryFixed();
    static const DynamicColor &onSecondaryFixedVariant();
    static const DynamicColor &tertiaryFixed();
    static const DynamicColor &tertiaryFixedDim();
    static const DynamicColor &onTertiaryFixed();
    static const DynamicColor &onTertiaryFixedVariant();

    // What text on "the surface" must read against: the dimmest surface in light schemes,
    // the brightest in dark ones.
    static const DynamicColor &highestSurface(const DynamicScheme &scheme);
};

} // namespace kiosk
