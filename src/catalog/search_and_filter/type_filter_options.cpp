// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/type_filter_options.h"

#include <algorithm>

namespace kiosk {

TypeFilterMap getTypeFilterOption(FilesetType type, const FilterLabels &labels)
{
    switch (type) {
    case FilesetType::all: return {labels.allTypes(), QStringLiteral("assets/icons/list--boxes.svg"), type};
    case FilesetType::update: return {labels.typeUpdates(), QStringLiteral("assets/icons/update-now.svg"), type};
    case FilesetType::app: return {labels.typeApps(), QStringLiteral("assets/icons/application.svg"), type};
    case FilesetType::book: return {labels.typeBooks(), QStringLiteral("assets/icons/notebook.svg"), type};
    case FilesetType::profile: return {labels.typeProfiles(), QStringLiteral("assets/icons/user--settings.svg"), type};
    }
    // Reached only by a value that matches no case above; it becomes the "all" option, type
    // included, instead of keeping the unknown value.
    return {labels.allTypes(), QStringLiteral("assets/icons/list--boxes.svg"), FilesetType::all};
}

QList<FilesetType> sortTypes(const QList<FilesetType> &types)
{
    QList<FilesetType> sorted = types;
    // Compares type names rather than localized labels, so the order does not depend on the
    // language: update, book, app becomes app, book, update.
    std::stable_sort(sorted.begin(), sorted.end(), [](FilesetType a, FilesetType b) {
        return filesetTypeName(a).toLower() < filesetTypeName(b).toLower();
    });
    return sorted;
}

QList<TypeFilterMap> typeFilterMenu(const FilterWithOptions<FilesetType> &typeFilter, const FilterLabels &labels)
{
    QList<TypeFilterMap> menu{getTypeFilterOption(FilesetType::all, labels)};
    for (FilesetType type : sortTypes(typeFilter.availableOptions()))
        menu.append(getTypeFilterOption(type, labels));
    return menu;
}

} // namespace kiosk
