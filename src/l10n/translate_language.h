// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/translate_texts.h"

#include <string_view>

namespace kiosk {

// The texts of one language: a column of the table of texts, compiled into the program, so
// several languages can be asked side by side and loading one costs nothing.
class TranslateLanguage : public TranslateTexts {
public:
    QString localeName() const override { return m_localeName; }
    QString text(TextId id) const override;

protected:
    TranslateLanguage(const QString &localeName, const std::u16string_view *column)
        : m_localeName(localeName), m_column(column)
    {
    }

private:
    QString m_localeName;
    const std::u16string_view *m_column;
};

class TranslateEn final : public TranslateLanguage {
public:
    TranslateEn() : TranslateLanguage(QStringLiteral("en"), englishTexts) {}
};

class TranslateDe final : public TranslateLanguage {
public:
    TranslateDe() : TranslateLanguage(QStringLiteral("de"), germanTexts) {}
};

class TranslateFr final : public TranslateLanguage {
public:
    TranslateFr() : TranslateLanguage(QStringLiteral("fr"), frenchTexts) {}
};

} // namespace kiosk
