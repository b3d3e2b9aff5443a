// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/tonal_palette.h"

namespace kiosk {

namespace {

bool isYellow(double hue)
{
    return hue >= 105 && hue < 125;
}

hct::Argb averageArgb(hct::Argb a, hct::Argb b)
{
    const auto mean = [](int x, int y) { return int(hct::roundHalfUp((x + y) / 2.0)); };
    return hct::argbFromRgb(mean(hct::redOf(a), hct::redOf(b)), mean(hct::greenOf(a), hct::greenOf(b)),
                            mean(hct::blueOf(a), hct::blueOf(b)));
}

} // namespace

TonalPalette::TonalPalette(double hue, double chroma)
    : m_hue(hue)
    , m_chroma(chroma)
{
}

hct::Argb TonalPalette::tone(double tone) const
{
    if (const auto it = m_cache.find(tone); it != m_cache.end())
        return it->second;
    hct::Argb argb;
    // At tone 99 no yellow fits in the gamut and the solver lands on a faintly violet white;
    // the midpoint of tones 98 and 100 keeps the yellow.
    if (tone == 99 && isYellow(m_hue))
        argb = averageArgb(this->tone(98), this->tone(100));
    else
        argb = hct::Hct::from(m_hue, m_chroma, tone).argb;
    m_cache.emplace(tone, argb);
    return argb;
}

} // namespace kiosk
