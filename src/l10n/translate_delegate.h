// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/locale.h"
#include "l10n/translate_language.h"
#include "utils/error.h"

#include <memory>

namespace kiosk {

// Raised by lookupTranslate for a language the program has no catalogue for. It means the
// catalogues and the list of supported locales have drifted apart: the delegate never asks
// for such a locale.
class UnsupportedLocaleError : public Error {
public:
    explicit UnsupportedLocaleError(Locale locale) : m_locale(std::move(locale)) {}
    QString typeName() const override { return QStringLiteral("UnsupportedLocaleError"); }
    QString toString() const override;
    const Locale &locale() const { return m_locale; }

private:
    Locale m_locale;
};

// A new TranslateDe, TranslateEn or TranslateFr for the locale's normalised language code.
// Throws UnsupportedLocaleError for any other language.
std::unique_ptr<TranslateLanguage> lookupTranslate(const Locale &locale);

// Loads the texts for a resolved locale.
class TranslateDelegate {
public:
    // True when the locale's normalised language code is "de", "en" or "fr".
    bool isSupported(const Locale &locale) const;
    // The texts for the locale, at once: loading needs no asynchronous work.
    std::unique_ptr<TranslateLanguage> load(const Locale &locale) const { return lookupTranslate(locale); }
    // Texts never change while the program runs.
    bool shouldReload(const TranslateDelegate &) const { return false; }
};

} // namespace kiosk
