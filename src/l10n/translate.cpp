// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate.h"

#include "l10n/translate_delegate.h"

#include <QJSEngine>

namespace kiosk {

Translate::Translate()
    : m_language(std::make_unique<TranslateEn>()), m_resolvedLocale{QStringLiteral("en"), {}, {}}
{
}

Translate *Translate::instance()
{
    static Translate translate;
    return &translate;
}

Translate *Translate::create(QQmlEngine *, QJSEngine *)
{
    Translate *translate = instance();
    QJSEngine::setObjectOwnership(translate, QJSEngine::CppOwnership);
    return translate;
}

QString Translate::localeName() const
{
    return m_language->localeName();
}

QString Translate::text(TextId id) const
{
    return m_language->text(id);
}

void Translate::setLanguage(std::unique_ptr<TranslateLanguage> language)
{
    if (!language)
        return;
    // Compared before the move, which destroys the old language object. With equal names the texts
    // are still replaced, but silently.
    const bool changed = language->localeName() != m_language->localeName();
    m_language = std::move(language);
    if (changed) {
        m_toolkit.use(m_language->localeName());
        Q_EMIT languageChanged();
    }
}

Locale Translate::applyPreferredLocale(const std::optional<Locale> &preferred)
{
    const Locale resolved = localeResolutionCallback(preferred, supportedLocales());
    const TranslateDelegate delegate;
    // Stored before setLanguage emits languageChanged, so a slot that reads resolvedLocale() gets
    // the new one.
    m_resolvedLocale = resolved;
    setLanguage(delegate.load(resolved));
    return resolved;
}

void Translate::applySystemLocale()
{
    applyPreferredLocale(systemPreferredLocale());
}

} // namespace kiosk
