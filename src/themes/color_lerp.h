// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>

namespace kiosk {

// The colour t of the way from a to b, channel by channel (alpha too), in sRGB. t outside
// 0..1 (an overshooting curve) is allowed; the channels are clamped to their range.
QColor lerpColor(const QColor &a, const QColor &b, double t);

} // namespace kiosk
