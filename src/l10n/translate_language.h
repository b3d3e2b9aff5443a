// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/translate_texts.h"

#include <QTranslator>

namespace kiosk {

// The texts of one language, read from its compiled catalogue ":/i18n/kiosk_<code>.qm".
// Each object owns its own QTranslator and is never installed on the application, so
// several languages can be asked side by side.
class TranslateLanguage : public TranslateTexts {
public:
    QString localeName() const override { return m_localeName; }
    QString text(const char *key) const override;

    // False when the catalogue could not be loaded; every text is then its key.
    bool isLoaded() const { return m_loaded; }

protected:
    explicit TranslateLanguage(const QString &localeName);

private:
    QString m_localeName;
    QTranslator m_translator;
    bool m_loaded = false;
};

class TranslateEn final : public TranslateLanguage {
public:
    TranslateEn() : TranslateLanguage(QStringLiteral("en")) {}
};

class TranslateDe final : public TranslateLanguage {
public:
    TranslateDe() : TranslateLanguage(QStringLiteral("de")) {}
};

class TranslateFr final : public TranslateLanguage {
public:
    TranslateFr() : TranslateLanguage(QStringLiteral("fr")) {}
};

// Where the compiled catalogue of a language lives in the resources.
QString catalogueResourcePath(const QString &localeName);

} // namespace kiosk
