// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace kiosk {

// An ISO 8601 date and time in the extended ("2024-03-01T12:00:00Z") or the basic format
// ("20240301T120000Z"), with an optional fraction of a second ('.' or ','), cut (never
// rounded) to milliseconds so that a time never moves past the instant it names, and an
// optional offset (Z, ±hh:mm / ±hhmm, ±hh; none means local time). Nothing when the text is
// no such date and time.
std::optional<QDateTime> parseIso8601DateTime(QStringView text);

} // namespace kiosk
