#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kiosk {

// An ISO 8601 date and time ("2024-05-01T10:00:00Z", "...+02:00", or without an offset,
// which is taken as local time), converted to local time; nothing when the text is none.
// Digits finer than milliseconds are cut rather than rounded, so a time never moves past
// the instant it names.
std::optional<QDateTime> parseIsoDateTime(const QString &text);

} // namespace kiosk
