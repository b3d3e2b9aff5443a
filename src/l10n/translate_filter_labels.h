#pragma once

#include "l10n/translate_texts.h"
#include "catalog/search_and_filter/type_filter_options.h"

namespace kiosk {

// The type drop-down's labels from a set of texts (usually Translate::instance(), so they
// follow the current language at the moment they are asked for).
class TranslateFilterLabels final : public FilterLabels {
public:
    explicit TranslateFilterLabels(const TranslateTexts &texts) : m_texts(texts) {}

    QString allTypes() const override { return m_texts.allTypes(); }
    QString typeUpdates() const override { return m_texts.typeUpdates(); }
    QString typeApps() const override { return m_texts.typeApps(); }
    QString typeBooks() const override { return m_texts.typeBooks(); }
    QString typeProfiles() const override { return m_texts.typeProfiles(); }

private:
    const TranslateTexts &m_texts;
};

} // namespace kiosk
