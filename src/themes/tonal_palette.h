// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/hct/hct.h"

#include <map>

namespace kiosk {

// All tones (0 black .. 100 white) of one hue at one chroma. Where a tone cannot hold that
// chroma, its colour has the most chroma the tone allows at that hue.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }

    // The colour of a tone; computed once per tone and then remembered.
    hct::Argb tone(double tone) const;

private:
    double m_hue;
    double m_chroma;
    mutable std::map<double, hct::Argb> m_cache;
};

} // namespace kiosk
