// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/iso8601.h"

#include <QRegularExpression>

namespace kiosk {

namespace {

// Digits beyond milliseconds are dropped: QDateTime would round them.
QString fractionInMilliseconds(QStringView digits)
{
    return digits.isEmpty() ? QString() : u'.' + digits.left(3).toString();
}

// The basic format rewritten in the extended one, which QDateTime reads; the text itself
// when it is not in the basic format.
QString toExtendedFormat(QStringView text)
{
    // Date, then optionally "T", hours, minutes, seconds and fraction, and an offset.
    static const QRegularExpression basic(QStringLiteral(
        "^(\\d{4})(\\d{2})(\\d{2})(?:T(\\d{2})(\\d{2})(?:(\\d{2})(?:[.,](\\d+))?)?(Z|[+-]\\d{2}(?:\\d{2})?)?)?$"));
    static const QRegularExpression extendedFraction(QStringLiteral("^([^.,]*T[^.,]*)[.,](\\d+)(.*)$"));
    const QRegularExpressionMatch match = basic.match(text);
    if (!match.hasMatch()) {
        const QRegularExpressionMatch fraction = extendedFraction.match(text);
        if (!fraction.hasMatch())
            return text.toString();
        return fraction.captured(1) + fractionInMilliseconds(fraction.capturedView(2)) + fraction.captured(3);
    }
    QString extended = match.captured(1) + u'-' + match.captured(2) + u'-' + match.captured(3);
    if (match.capturedView(4).isEmpty())
        return extended;
    extended += u'T' + match.captured(4) + u':' + match.captured(5);
    if (!match.capturedView(6).isEmpty())
        extended += u':' + match.captured(6) + fractionInMilliseconds(match.capturedView(7));
    const QStringView zone = match.capturedView(8);
    if (zone.size() == 5)
        extended += zone.left(3) + u':' + zone.mid(3);
    else if (zone.size() == 3)
        extended += zone + u":00";
    else
        extended += zone;
    return extended;
}

} // namespace

std::optional<QDateTime> parseIso8601DateTime(QStringView text)
{
    const QDateTime parsed = QDateTime::fromString(toExtendedFormat(text), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

} // namespace kiosk
