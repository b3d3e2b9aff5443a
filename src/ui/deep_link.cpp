// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/deep_link.h"

namespace kiosk {

namespace {

constexpr QStringView prefix = u"tessaro-kiosk://";
constexpr QStringView filesetPath = u"fileset/";
constexpr QStringView categoryPath = u"category/";

// Decimal digits (ASCII only: QChar::isDigit would take other scripts' digits), no leading
// zero, 1 to largestId.
std::optional<qint64> strictId(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 16 || digits.front() == u'0')
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > DeepLink::largestId)
        return std::nullopt;
    return value;
}

} // namespace

bool looksLikeDeepLink(QStringView argument)
{
    return argument.startsWith(QStringView(u"tessaro-kiosk:"), Qt::CaseInsensitive);
}

std::optional<DeepLink> parseDeepLink(QStringView text)
{
    // Everything after the exact prefix is compared character by character, so escapes,
    // queries, fragments, dot segments, ports and blanks all fail the same simple checks.
    if (!text.startsWith(prefix))
        return std::nullopt;
    const QStringView rest = text.mid(prefix.size());
    if (rest == u"information")
        return DeepLink{DeepLink::Kind::information, 0};
    if (rest.startsWith(filesetPath)) {
        if (const std::optional<qint64> id = strictId(rest.mid(filesetPath.size())))
            return DeepLink{DeepLink::Kind::fileset, *id};
        return std::nullopt;
    }
    if (rest.startsWith(categoryPath)) {
        if (const std::optional<qint64> id = strictId(rest.mid(categoryPath.size())))
            return DeepLink{DeepLink::Kind::category, *id};
    }
    return std::nullopt;
}

QString quotedForLog(QStringView text)
{
    constexpr qsizetype shownLength = 200;
    QString out;
    out.reserve(std::min(text.size(), shownLength) + 8);
    out += u'"';
    for (qsizetype i = 0; i < text.size() && i < shownLength; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\')
            out += QChar(c);
        else
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    out += u'"';
    if (text.size() > shownLength)
        out += QStringLiteral("...");
    return out;
}

} // namespace kiosk
