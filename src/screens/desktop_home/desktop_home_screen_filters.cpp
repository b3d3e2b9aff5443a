// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen's search and filters: the values the controls show, and what the controls
// set (the catalog rebuilds its list once per change).

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "catalog/search_and_filter/category_utils.h"
#include "catalog/search_and_filter/fileset_matching.h"
#include "catalog/search_and_filter/type_filter_options.h"
#include "l10n/translate.h"

namespace kiosk {

Wording DesktopHomeScreenState::itemCountText() const
{
    return Wording::composed([count = itemCount()](const TranslateTexts &texts) { return texts.formatCount(count); });
}

QString DesktopHomeScreenState::selectedCategoryName() const
{
    const auto &category = searchAndFilter().category.value();
    return category ? category->name : QString();
}

Wording DesktopHomeScreenState::resultsHint() const
{
    const auto &category = searchAndFilter().category.value();
    if (!category || !hasSearchTerm())
        return {};
    return Wording::composed([name = category->name](const TranslateTexts &texts) { return texts.resultsInCategory(name); });
}

void DesktopHomeScreenState::searchAllCategories()
{
    if (m_catalog.isMounted())
        searchAndFilter().category.reset();
}

QString DesktopHomeScreenState::searchTerm() const
{
    return searchAndFilter().search.value().value_or(QString());
}

int DesktopHomeScreenState::typeFilter() const
{
    return int(searchAndFilter().type.value().value_or(FilesetType::all));
}

int DesktopHomeScreenState::statusFilter() const
{
    const auto &status = searchAndFilter().status.value();
    return status ? int(*status) : -1;
}

QVariantList DesktopHomeScreenState::typeFilterOptions() const
{
    QVariantList options;
    const TranslateFilterLabels labels(*Translate::instance());
    for (const TypeFilterMap &option : typeFilterMenu(searchAndFilter().type, labels)) {
        // The label in whichever language shows it.
        const Wording label = Wording::composed([type = option.type](const TranslateTexts &texts) {
            return getTypeFilterOption(type, TranslateFilterLabels(texts)).label;
        });
        options.append(QVariantMap{{QStringLiteral("label"), QVariant::fromValue(label)},
                                   {QStringLiteral("icon"), option.icon},
                                   {QStringLiteral("type"), int(option.type)}});
    }
    return options;
}

void DesktopHomeScreenState::setSearchTerm(const QString &term)
{
    if (m_catalog.isMounted())
        searchAndFilter().search.set(term);
}

void DesktopHomeScreenState::setTypeFilter(int type)
{
    if (!m_catalog.isMounted())
        return;
    if (type <= int(FilesetType::all) || type > int(FilesetType::update))
        searchAndFilter().type.reset();
    else
        searchAndFilter().type.set(FilesetType(type));
}

void DesktopHomeScreenState::setStatusFilter(int status)
{
    if (!m_catalog.isMounted())
        return;
    if (status == int(FilterStatus::installed) || status == int(FilterStatus::notInstalled))
        searchAndFilter().status.set(FilterStatus(status));
    else
        searchAndFilter().status.reset();
}

void DesktopHomeScreenState::selectCategory(int row)
{
    const FilesetCategoryPtr category = m_catalog.categoriesModel()->categoryAt(row);
    if (!category || !m_catalog.isMounted())
        return;
    CategoryUtils(*category, searchAndFilter()).setCategory();
}

bool DesktopHomeScreenState::toggleCategory(int row)
{
    const FilesetCategoryPtr category = m_catalog.categoriesModel()->categoryAt(row);
    if (!category || category->children.isEmpty())
        return false;
    syncHorizontalScrollWidth();
    return m_catalog.categoriesModel()->toggleExpanded(row);
}

bool DesktopHomeScreenState::setCategoryExpanded(int row, bool expanded)
{
    const FilesetCategoryPtr category = m_catalog.categoriesModel()->categoryAt(row);
    if (!category || category->children.isEmpty())
        return false;
    const CategoryTreeModel &model = *m_catalog.categoriesModel();
    if (model.data(model.index(row), CategoryTreeModel::ExpandedRole).toBool() != expanded)
        return toggleCategory(row);
    return true;
}

} // namespace kiosk
