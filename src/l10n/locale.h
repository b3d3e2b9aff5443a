// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kiosk {

// A user-interface locale as the language resolution sees it: a language code with an
// optional script and country. Unlike QLocale it keeps what it was given, so "de" and
// "de_Latn" stay apart, and an unknown language stays what it is instead of becoming "C".
struct Locale {
    QString languageCode; // lower case, as given (not normalised)
    QString scriptCode;   // title case ("Latn") or empty
    QString countryCode;  // upper case or digits ("AT", "419") or empty

    // Reads "de", "de_AT", "de-AT", "de_Latn_DE", "de-Latn-DE", and POSIX names such as
    // "de_DE.UTF-8" or "de_DE@euro" (encoding and modifier dropped). Variants and
    // extensions after the country are ignored. None for an empty or malformed name and for
    // the "C" and "POSIX" locales, which name no language.
    static std::optional<Locale> fromString(const QString &name);

    // The language code with deprecated codes replaced ("iw" -> "he").
    QString normalizedLanguageCode() const;

    // "de", "de_AT", "de_Latn_DE": the parts joined by underscores.
    QString toString() const;

    bool operator==(const Locale &) const = default;
};

// The locales the program has texts for, in this order: "de", "en", "fr".
QList<Locale> supportedLocales();

// Picks the locale to show: the supported locale with the preferred locale's normalised
// language, or English when there is none. The country is always dropped; a script of the
// preferred locale is kept (with the normalised language).
Locale localeResolutionCallback(const std::optional<Locale> &preferred,
                                const QList<Locale> &supported);

// The user's preferred user-interface locale as the system reports it (on Linux from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG), or none when it names no language.
std::optional<Locale> systemPreferredLocale();

} // namespace kiosk
