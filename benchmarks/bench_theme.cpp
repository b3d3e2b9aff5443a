// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Prints what a change of branding colour costs: building the light theme (which generates
// the whole colour scheme) and one frame of the 200 ms theme animation (interpolating every
// colour). The theme is rebuilt on the event loop, so both must stay far below a frame.
#include "themes/light_theme.h"

#include <QColor>
#include <QElapsedTimer>

#include <cstdio>

int main()
{
    const QRgb seeds[] = {0xFF0465DA, 0xFFFFEB3B, 0xFF6750A4, 0xFFB3261E, 0xFF00FF00, 0xFF808080};
    constexpr int rounds = 50;

    QElapsedTimer clock;
    clock.start();
    QRgb sink = 0;
    for (int i = 0; i < rounds; ++i) {
        for (const QRgb seed : seeds)
            sink += kiosk::LightTheme(QColor::fromRgba(seed)).theme().colorScheme.onSurface.rgba();
    }
    const double buildUs = double(clock.nsecsElapsed()) / 1000.0 / (rounds * int(std::size(seeds)));

    const kiosk::ThemeData from = kiosk::LightTheme(QColor::fromRgba(seeds[0])).theme();
    const kiosk::ThemeData to = kiosk::LightTheme(QColor::fromRgba(seeds[1])).theme();
    constexpr int frames = 20000;
    clock.restart();
    for (int i = 0; i < frames; ++i)
        sink += from.lerp(to, double(i % 100) / 100.0).colorScheme.primary.rgba();
    const double frameUs = double(clock.nsecsElapsed()) / 1000.0 / frames;

    std::printf("LightTheme (scheme generation included): %.1f us per theme\n", buildUs);
    std::printf("animation frame (ThemeData::lerp):         %.2f us per frame\n", frameUs);
    std::printf("(checksum %08x)\n", unsigned(sink));
    return 0;
}
