// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

namespace kiosk {

// Colour texts of the branding file: "#" and 3, 4, 6 or 8 hexadecimal digits, read as RGB,
// RGBA, RRGGBB or RRGGBBAA (the alpha comes last).

// True for "#" followed by exactly 3, 4, 6 or 8 hexadecimal digits, in either case.
bool isValidHex(QStringView text);

// Drops the first "#" and doubles every character of a 3- or 4-character rest:
// "#abc" gives "#aabbcc", "#abcd" gives "#aabbccdd"; anything else keeps its digits.
QString shortToFullHexColor(QStringView text);

// The colour of a valid colour text; an invalid QColor for anything else.
QColor hexToColor(QStringView text);

} // namespace kiosk
