// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/hex_color.h"

namespace kiosk {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

bool isValidHex(QStringView text)
{
    if (!text.startsWith(u'#'))
        return false;
    // The check for "#" proves there is at least one character, which sliced(1) requires.
    const QStringView digits = text.sliced(1);
    const qsizetype count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
        return false;
    for (QChar c : digits) {
        if (!isHexDigit(c))
            return false;
    }
    return true;
}

QString shortToFullHexColor(QStringView text)
{
    QString rest = text.toString();
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0)
        rest.remove(hash, 1);
    if (rest.size() == 3 || rest.size() == 4) {
        QString doubled;
        doubled.reserve(rest.size() * 2);
        for (QChar c : std::as_const(rest)) {
            doubled.append(c);
            doubled.append(c);
        }
        rest = doubled;
    }
    return u'#' + rest;
}

QColor hexToColor(QStringView text)
{
    if (!isValidHex(text))
        return {};
    // Six or eight digits from here on: "#abcd" gives "aabbccdd", reordered below to "ddaabbcc";
    // "#abc" gives "aabbcc" and becomes the opaque "ffaabbcc".
    const QString digits = shortToFullHexColor(text).sliced(1);
    // RRGGBBAA in the file, read as one AARRGGBB number.
    const QString argb = digits.size() == 8 ? digits.sliced(6, 2) + digits.first(6) : QStringLiteral("ff") + digits;
    bool ok = false;
    const uint value = argb.toUInt(&ok, 16);
    return ok ? QColor::fromRgba(value) : QColor();
}

} // namespace kiosk
