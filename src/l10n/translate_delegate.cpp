// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_delegate.h"

namespace kiosk {

QString UnsupportedLocaleError::toString() const
{
    return QStringLiteral("Translate.delegate failed to load unsupported locale \"") + m_locale.toString()
           + QStringLiteral("\". This is most likely a fault of the localization generator: the compiled"
                            " text catalogues do not match the list of supported locales.");
}

std::unique_ptr<TranslateLanguage> lookupTranslate(const Locale &locale)
{
    const QString language = locale.normalizedLanguageCode();
    if (language == QLatin1String("de"))
        return std::make_unique<TranslateDe>();
    if (language == QLatin1String("en"))
        return std::make_unique<TranslateEn>();
    if (language == QLatin1String("fr"))
        return std::make_unique<TranslateFr>();
    throw UnsupportedLocaleError(locale);
}

bool TranslateDelegate::isSupported(const Locale &locale) const
{
    const QString language = locale.normalizedLanguageCode();
    // The list checked here and the chain of ifs in lookupTranslate are separate, so a new
    // language has to be added to both.
    for (const Locale &supported : supportedLocales()) {
        if (supported.languageCode == language)
            return true;
    }
    return false;
}

} // namespace kiosk
