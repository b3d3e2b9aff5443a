// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// The language code in its current form: a code the IANA language subtag registry marks as
// deprecated is replaced by its preferred value ("iw" -> "he", "in" -> "id", "mo" -> "ro");
// any other code is returned as it is. Codes are expected in lower case, as `Locale`
// keeps them. Deprecated codes without a preferred value (split or retired languages) stay.
QString normalizeLanguageCode(const QString &languageCode);

} // namespace kiosk
