// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/bidi_text.h"

namespace kiosk {

namespace {

constexpr bool isBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool hasRightToLeft(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        // Every right-to-left letter lies at U+0590 or above.
        if (code < 0x0590)
            continue;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace

QString withoutBidiControls(const QString &text)
{
    // Nearly every text has none: it is returned as it is, without a copy.
    qsizetype first = 0;
    while (first < text.size() && !isBidiControl(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;
    QString result;
    result.reserve(text.size() - 1);
    result.append(QStringView(text).first(first));
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isBidiControl(c.unicode()))
            result.append(c);
    }
    return result;
}

std::optional<QString> withoutBidiControls(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return withoutBidiControls(*text);
}

QString bidiIsolated(const QString &text)
{
    QString clean = withoutBidiControls(text);
    if (!hasRightToLeft(clean))
        return clean;
    return QChar(0x2068) + clean + QChar(0x2069);
}

} // namespace kiosk
