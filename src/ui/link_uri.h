// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// What kind of contact a link opens.
enum class LinkType {
    tel,  // a phone number
    mail, // an e-mail address
};

// The text form of the link that opens `text` with the system's handler: the scheme "tel"
// or "mailto" and the text as the path. The path is percent-encoded, so a phone number
// written with blanks or an address holding "?", "#" or "%" still makes one valid address
// whose path reads back as the text (the address opener parses strictly).
QString linkUri(LinkType type, const QString &text);

} // namespace kiosk
