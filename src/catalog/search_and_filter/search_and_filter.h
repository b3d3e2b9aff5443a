// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_categories.h"
#include "models/fileset_category_model.h"
#include "models/fileset_enums.h"
#include "models/fileset_model.h"
#include "catalog/search_and_filter/filter.h"

#include <QList>
#include <QString>

namespace kiosk {

enum class FilterStatus { installed, notInstalled };

// The four criteria by which the home screen narrows its list. One instance per home screen;
// every element that depends on the filters subscribes to it.
class SearchAndFilter {
public:
    SearchAndFilter();
    SearchAndFilter(const SearchAndFilter &) = delete;
    SearchAndFilter &operator=(const SearchAndFilter &) = delete;

    // A category of the trimmed tree, or none for all categories.
    Filter<FilesetCategoryModel> category;
    // A type other than all, or none for all types; options: the types in the catalog.
    FilterWithOptions<FilesetType> type;
    // Options installed and notInstalled, present from the start.
    FilterWithOptions<FilterStatus> status;
    Filter<QString> search;

    // On all four filters, in the order category, type, status, search.
    void addSubscriber(const Subscriber &subscriber);
    void removeSubscriber(const Subscriber &subscriber);

    // The type, category or status filter is set; the search text does not count.
    bool areNotEmpty() const;
    void resetAvailableOptions();
    void resetUnavailableFilters();
};

// After each successful catalog fetch: offer the types present in the catalog, and drop a
// type or category selection that no longer leads anywhere.
void syncFiltersWithCatalog(SearchAndFilter &searchAndFilter, const QList<FilesetModel> &filesets,
                            const FilesetCategories *categories);

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::FilterStatus)
