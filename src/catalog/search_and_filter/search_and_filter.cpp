// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/search_and_filter.h"

namespace kiosk {

SearchAndFilter::SearchAndFilter()
{
    status.addAvailableOption(FilterStatus::installed);
    status.addAvailableOption(FilterStatus::notInstalled);
}

void SearchAndFilter::addSubscriber(const Subscriber &subscriber)
{
    category.addSubscriber(subscriber);
    type.addSubscriber(subscriber);
    status.addSubscriber(subscriber);
    search.addSubscriber(subscriber);
}

void SearchAndFilter::removeSubscriber(const Subscriber &subscriber)
{
    category.removeSubscriber(subscriber);
    type.removeSubscriber(subscriber);
    status.removeSubscriber(subscriber);
    search.removeSubscriber(subscriber);
}

bool SearchAndFilter::areNotEmpty() const
{
    return type.isNotEmpty() || category.isNotEmpty() || status.isNotEmpty();
}

void SearchAndFilter::resetAvailableOptions()
{
    type.resetAvailableOptions();
}

void SearchAndFilter::resetUnavailableFilters()
{
    type.resetIfUnavailable();
}

void syncFiltersWithCatalog(SearchAndFilter &searchAndFilter, const QList<FilesetModel> &filesets,
                            const FilesetCategories *categories)
{
    searchAndFilter.resetAvailableOptions();
    for (const FilesetModel &fileset : filesets)
        searchAndFilter.type.addAvailableOption(fileset.type);
    // Without a type, category or status selection nothing is reset, so subscribers are not
    // called, even if a search text is set.
    if (!searchAndFilter.areNotEmpty())
        return;
    // Also resets a type filter that has no value, so its subscribers run even when only a
    // category or status is selected.
    searchAndFilter.resetUnavailableFilters();
    const auto &selected = searchAndFilter.category.value();
    // Without a category tree no selection can be confirmed, so it is dropped.
    if (selected && (!categories || !categories->usedCategories.contains(selected->id)))
        searchAndFilter.category.reset();
}

} // namespace kiosk
