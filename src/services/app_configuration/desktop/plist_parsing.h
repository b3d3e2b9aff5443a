// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/desktop/tessd_configuration_service.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace kiosk {

using ConfigValueMap = QHash<QString, ConfigValue>;

// Owns a libplist node tree.
struct PlistFree {
    void operator()(void *node) const;
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Parses a binary property list. On failure gives nothing and sets *error to the reason.
PlistPtr parseBinaryPlist(const QByteArray &bytes, QString *error);

// Parses an XML property list from text that is already known to be UTF-8. libplist's own
// XML reading is lenient where the values matter to us (it takes "12abc" as 12, an empty
// <integer> as 0, "010" as octal 8, and lets numbers past 64 bits wrap), so the document is
// first checked for well-formedness and its integers are rewritten in plain decimal; an
// integer that is not a decimal number within 64 bits makes the document invalid.
PlistPtr parseXmlPlist(const QByteArray &utf8, QString *error);

// The dictionary's entries as reader values, or nothing when the node is not a dictionary.
std::optional<ConfigValueMap> plistDictionaryToMap(void *node);

} // namespace kiosk
