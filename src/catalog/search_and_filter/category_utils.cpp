// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/category_utils.h"

#include "models/fileset_categories.h"

namespace kiosk {

bool CategoryUtils::isGlobalCategory() const
{
    return m_category.id == globalCategoryId;
}

const std::optional<FilesetCategoryModel> &CategoryUtils::selectedCategory() const
{
    return m_searchAndFilter.category.value();
}

bool CategoryUtils::isSelected() const
{
    const auto &selected = selectedCategory();
    if (!selected)
        return isGlobalCategory();
    return *selected == m_category;
}

void CategoryUtils::setCategory()
{
    if (isGlobalCategory())
        m_searchAndFilter.category.reset();
    else
        m_searchAndFilter.category.set(m_category);
}

} // namespace kiosk
