// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"
#include "catalog/search_and_filter/filter.h"
#include "l10n/translate_texts.h"

#include <QList>
#include <QString>

namespace kiosk {

// The texts of the type drop-down. The screens hand in their localized texts, so this
// logic needs no part of the user interface.
class FilterLabels {
public:
    virtual ~FilterLabels() = default;
    virtual QString allTypes() const = 0;
    virtual QString typeUpdates() const = 0;
    virtual QString typeApps() const = 0;
    virtual QString typeBooks() const = 0;
    virtual QString typeProfiles() const = 0;
};

// The labels from a set of texts (usually Translate::instance(), so they follow the current
// language at the moment they are asked for).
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

// One option of the type drop-down.
struct TypeFilterMap {
    QString label;
    // Asset path of the option's icon.
    QString icon;
    FilesetType type = FilesetType::all;

    bool operator==(const TypeFilterMap &) const = default;
};

TypeFilterMap getTypeFilterOption(FilesetType type, const FilterLabels &labels);

// Menu order: by member name (app, book, profile, update).
QList<FilesetType> sortTypes(const QList<FilesetType> &types);

// The drop-down's options: all first, then the available types in menu order.
QList<TypeFilterMap> typeFilterMenu(const FilterWithOptions<FilesetType> &typeFilter, const FilterLabels &labels);

} // namespace kiosk
