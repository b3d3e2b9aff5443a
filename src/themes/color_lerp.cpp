// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/color_lerp.h"

#include <algorithm>

namespace kiosk {

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    // The ends exactly, so an animation lands on the very colours it was heading for.
    if (t == 0.0)
        return a;
    if (t == 1.0)
        return b;
    const auto channel = [t](float from, float to) {
        return std::clamp(from + (to - from) * float(t), 0.0f, 1.0f);
    };
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

} // namespace kiosk
