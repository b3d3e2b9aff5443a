// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/locale.h"

#include "l10n/language_codes.h"

#include <QLocale>
#include <QRegularExpression>

namespace kiosk {

namespace {

bool isAlpha(const QString &s)
{
    for (const QChar c : s) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    // An empty string is not alphabetic, so a part that is missing from the name never passes as a
    // language or script.
    return !s.isEmpty();
}

bool isDigits(const QString &s)
{
    for (const QChar c : s) {
        if (!(c >= u'0' && c <= u'9'))
            return false;
    }
    return !s.isEmpty();
}

} // namespace

std::optional<Locale> Locale::fromString(const QString &name)
{
    QString text = name.trimmed();
    // POSIX form: language[_territory][.codeset][@modifier]
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        text.truncate(cut);
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[-_]")));
    const QString language = parts.value(0);
    if (!isAlpha(language) || language.size() < 2 || language.size() > 8)
        return std::nullopt;
    // "C" has already failed the two-letter minimum, but "POSIX" has five letters and would pass
    // as a language.
    if (language.compare(QLatin1String("posix"), Qt::CaseInsensitive) == 0)
        return std::nullopt;

    Locale locale;
    locale.languageCode = language.toLower();
    qsizetype next = 1;
    // value() gives an empty string past the end of the list, so short names need no bounds check.
    const QString script = parts.value(next);
    if (script.size() == 4 && isAlpha(script)) {
        locale.scriptCode = script.left(1).toUpper() + script.mid(1).toLower();
        // Only a script moves the position on: the country is part 1 in "de_AT" but part 2 in
        // "de_Latn_DE".
        ++next;
    }
    const QString country = parts.value(next);
    if ((country.size() == 2 && isAlpha(country)) || (country.size() == 3 && isDigits(country)))
        locale.countryCode = country.toUpper();
    return locale;
}

QString Locale::normalizedLanguageCode() const
{
    return normalizeLanguageCode(languageCode);
}

QString Locale::toString() const
{
    QString out = languageCode;
    if (!scriptCode.isEmpty())
        out += u'_' + scriptCode;
    if (!countryCode.isEmpty())
        out += u'_' + countryCode;
    return out;
}

QList<Locale> supportedLocales()
{
    return {Locale{QStringLiteral("de"), {}, {}}, Locale{QStringLiteral("en"), {}, {}},
            Locale{QStringLiteral("fr"), {}, {}}};
}

Locale localeResolutionCallback(const std::optional<Locale> &preferred, const QList<Locale> &supported)
{
    const Locale english{QStringLiteral("en"), {}, {}};
    if (!preferred)
        return english;
    const QString language = preferred->normalizedLanguageCode();
    for (const Locale &candidate : supported) {
        // toString() includes script and country, so a supported "de_AT" never matches the
        // language "de"; only bare-language entries can.
        if (candidate.toString() != language)
            continue;
        if (preferred->scriptCode.isEmpty())
            return Locale{candidate.languageCode, {}, {}};
        return Locale{language, preferred->scriptCode, {}};
    }
    return english;
}

std::optional<Locale> systemPreferredLocale()
{
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return std::nullopt;
    return Locale::fromString(languages.constFirst());
}

} // namespace kiosk

