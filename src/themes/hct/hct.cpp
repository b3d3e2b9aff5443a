// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/hct/hct.h"

#include "themes/hct/cam16.h"
#include "themes/hct/hct_solver.h"

namespace kiosk::hct {

Hct Hct::from(double hue, double chroma, double tone)
{
    return fromArgb(solveToArgb(hue, chroma, tone));
}

Hct Hct::fromArgb(Argb argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    return Hct{cam.hue, cam.chroma, lstarFromArgb(argb), argb};
}

} // namespace kiosk::hct
