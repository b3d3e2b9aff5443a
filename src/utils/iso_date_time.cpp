/*
 * Trims surplus fraction digits with a regular expression, then lets Qt parse the text and shifts
 * a valid result to local time.
 */
#include "utils/iso_date_time.h"

#include <QRegularExpression>

namespace kiosk {

std::optional<QDateTime> parseIsoDateTime(const QString &text)
{
    // ".123987" becomes ".123"; three digits or fewer do not match.
    static const QRegularExpression finerThanMilliseconds(QStringLiteral("(\\.\\d{3})\\d+"));
    QString normalized = text;
    normalized.replace(finerThanMilliseconds, QStringLiteral("\\1"));
    const QDateTime parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toLocalTime();
}

} // namespace kiosk
