// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace kiosk {

// A link into the kiosk, as a mail or a web page carries it and the desktop hands it over:
//   tessaro-kiosk://fileset/<filesetId>   the fileset's details (its current revision)
//   tessaro-kiosk://category/<categoryId> the home screen with that category selected
//   tessaro-kiosk://information           the information screen
struct DeepLink {
    enum class Kind { fileset, category, information };

    Kind kind = Kind::information;
    // The fileset's or category's id; 0 for the information screen.
    qint64 id = 0;

    static constexpr auto scheme = "tessaro-kiosk";
    // Ids are JSON numbers on the wire: above 2^53 they no longer name one integer.
    static constexpr qint64 largestId = qint64(1) << 53;

    bool operator==(const DeepLink &) const = default;
};

// Whether a command-line argument is meant as a link (it starts with "tessaro-kiosk:" in any
// case), so that it is not taken for an ordinary ignored argument. Whether the kiosk opens
// it is parseDeepLink's decision.
bool looksLikeDeepLink(QStringView argument);

// The link's target, or none for anything not exactly of the three forms: the scheme in
// lower case, "//", the host, and for filesets and categories one path segment of decimal
// digits without leading zeros whose value is 1 to 2^53. No user, port, percent-escapes,
// dot segments, empty segments, trailing slash, query or fragment; no blanks or controls.
std::optional<DeepLink> parseDeepLink(QStringView text);

// `text` for a log line: in double quotes, at most 200 characters (longer ones end in
// "..."), with quotes, backslashes and every character outside printable ASCII written as
// \uXXXX, so a hostile link can neither break the line nor fake another entry.
QString quotedForLog(QStringView text);

} // namespace kiosk
