// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_category_model.h"
#include "catalog/search_and_filter/search_and_filter.h"

#include <optional>

namespace kiosk {

// The selection behaviour of one category row of the sidebar. The SearchAndFilter must
// outlive it.
class CategoryUtils {
public:
    CategoryUtils(FilesetCategoryModel category, SearchAndFilter &searchAndFilter)
        : m_category(std::move(category)), m_searchAndFilter(searchAndFilter)
    {
    }

    const FilesetCategoryModel &category() const { return m_category; }
    bool isGlobalCategory() const;
    // The category filter's value; none for all categories.
    const std::optional<FilesetCategoryModel> &selectedCategory() const;
    // The row equals the selected category; the global row also when none is selected.
    bool isSelected() const;
    // The global row selects all categories, any other row its own category.
    void setCategory();

private:
    FilesetCategoryModel m_category;
    SearchAndFilter &m_searchAndFilter;
};

} // namespace kiosk
