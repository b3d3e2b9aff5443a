// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/text_ids.h"

#include <QString>

#include <initializer_list>

namespace kiosk {

// Replaces %1 ... %9 in pattern by the matching argument in one pass, so an argument that
// itself contains "%2" is left as it is. A placeholder without an argument stays; an
// argument the pattern does not use is simply not shown (one French text drops the title).
QString fillParameters(const QString &pattern, std::initializer_list<QString> arguments);

// Every text the user sees, by key: one accessor per text of the table
// (l10n/kiosk_texts.txt), generated into text_accessors.inc. Implementations differ only in
// where `text` looks the key up: one language's texts (TranslateEn, TranslateDe,
// TranslateFr) or whichever language is current (the Translate singleton that QML binds to).
class TranslateTexts {
public:
    // Objects are destroyed through base pointers, as with the unique_ptr<TranslateLanguage> that
    // lookupTranslate returns for a TranslateDe, so the destructor has to be virtual.
    virtual ~TranslateTexts() = default;

    // "de", "en" or "fr".
    virtual QString localeName() const = 0;
    // The text of a key in this language.
    virtual QString text(TextId id) const = 0;

    // A whole number as this language writes it ("10,000", "10.000").
    QString formatCount(qint64 count) const;

#include "l10n/text_accessors.inc"
};

} // namespace kiosk
