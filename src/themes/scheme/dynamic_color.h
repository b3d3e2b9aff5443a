// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/color_math.h"

#include <optional>
#include <string_view>

namespace kiosk {

class TonalPalette;
struct DynamicScheme;

// A tone requirement that moves with the contrast level: the values at -1, 0, 0.5 and 1, and
// straight lines between them.
struct ContrastCurve {
    double low = 0;
    double normal = 0;
    double medium = 0;
    double high = 0;

    double get(double contrastLevel) const;
};

struct DynamicColor;

// Which of a ToneDeltaPair's two roles sits nearer the background (or the lighter or darker
// one, whatever the background).
enum class TonePolarity { darker, lighter, nearer };

// Two roles whose tones must stay at least `delta` apart, such as a colour and its container.
struct ToneDeltaPair {
    const DynamicColor &(*roleA)() = nullptr;
    const DynamicColor &(*roleB)() = nullptr;
    double delta = 0;
    TonePolarity polarity = TonePolarity::nearer;
    // When the farther role falls into the tones 50..59, move both out of it together.
    bool stayTogether = false;
};

// One colour role of a scheme: which palette it takes its colour from and how its tone is
// chosen: a preferred tone, then moved until it has the contrast its curve asks for against
// its background(s) and keeps its distance from its pair partner. This is the 2021 edition
// of the dynamic colour rules.
struct DynamicColor {
    using Background = const DynamicColor &(*)(const DynamicScheme &);

    std::string_view name;
    const TonalPalette &(*palette)(const DynamicScheme &) = nullptr;
    double (*tone)(const DynamicScheme &) = nullptr;
    // Backgrounds avoid the tones 50..59, where neither black nor white text reads well.
    bool isBackground = false;
    Background background = nullptr;
    Background secondBackground = nullptr;
    std::optional<ContrastCurve> contrastCurve = std::nullopt;
    std::optional<ToneDeltaPair> toneDeltaPair = std::nullopt;

    double getTone(const DynamicScheme &scheme) const;
    hct::Argb getArgb(const DynamicScheme &scheme) const;

    // The tone with the given contrast against bgTone, lighter or darker, whichever suits
    // the background better.
    static double foregroundTone(double bgTone, double ratio);
    static bool tonePrefersLightForeground(double tone);
};

} // namespace kiosk
