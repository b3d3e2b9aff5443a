// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// WCAG contrast ratios between tones (CIE L*), and the tones that reach a given ratio.
namespace kiosk::contrast {

// 1 to 21; the order of the tones does not matter.
double ratioOfTones(double toneA, double toneB);
double ratioOfYs(double y1, double y2);
// The lightest tone above / darkest below `tone` with at least `ratio`, nudged 0.4 further to
// survive rounding, or -1 when the ratio cannot be reached in that direction.
double lighter(double tone, double ratio);
double darker(double tone, double ratio);
// The same, falling back to 100 / 0 when the ratio cannot be reached.
double lighterUnsafe(double tone, double ratio);
double darkerUnsafe(double tone, double ratio);

} // namespace kiosk::contrast
