// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen's search and filters: the list shown (one filter pass per change), the
// values the controls show, and what the controls set.

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "catalog/search_and_filter/category_utils.h"
#include "catalog/search_and_filter/fileset_matching.h"
#include "catalog/search_and_filter/type_filter_options.h"
#include "l10n/translate.h"

namespace kiosk {

void DesktopHomeScreenState::rerender()
{
    const std::optional<FilesetCategories> &tree = categories();
    HomeSections sections =
        homeSections(filesets(), searchAndFilter(), tree ? &*tree : nullptr, m_featuredIds, m_searchIndex);
    m_searchIndex.keepOnly(filesets());
    // Told once for each set of ids that is not in the catalog.
    const bool hasCatalog = !filesets().isEmpty();
    if (hasCatalog && !sections.unknownFeaturedIds.isEmpty()
        && sections.unknownFeaturedIds != m_reportedUnknownFeatured) {
        QStringList ids;
        for (const qint64 id : std::as_const(sections.unknownFeaturedIds))
            ids.append(QString::number(id));
        m_logger->i(u"Featured fileset ids not in the catalog, left out: " + ids.join(QStringLiteral(", ")));
    }
    if (hasCatalog && (!sections.featured.isEmpty() || !sections.unknownFeaturedIds.isEmpty()))
        m_reportedUnknownFeatured = sections.unknownFeaturedIds;
    m_alsoFoundStart = sections.alsoFoundStart;
    m_featuredModel.setFilesets(std::move(sections.featured));
    m_filesetsModel.setFilesets(std::move(sections.listed));
    m_categoriesModel.setSelectedCategory(searchAndFilter().category.value());
    Q_EMIT filtersChanged();
}

void DesktopHomeScreenState::setFeaturedFilesetIds(QList<qint64> ids)
{
    if (ids == m_featuredIds)
        return;
    m_featuredIds = std::move(ids);
    m_reportedUnknownFeatured.clear();
    rerender();
}

QString DesktopHomeScreenState::itemCountText() const
{
    return Translate::instance()->formatCount(itemCount());
}

QString DesktopHomeScreenState::selectedCategoryName() const
{
    const auto &category = searchAndFilter().category.value();
    return category ? category->name : QString();
}

QString DesktopHomeScreenState::resultsHint() const
{
    const auto &category = searchAndFilter().category.value();
    if (!category || !hasSearchTerm())
        return {};
    return Translate::instance()->resultsInCategory(category->name);
}

void DesktopHomeScreenState::searchAllCategories()
{
    if (isMounted())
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
        options.append(QVariantMap{{QStringLiteral("label"), option.label},
                                   {QStringLiteral("icon"), option.icon},
                                   {QStringLiteral("type"), int(option.type)}});
    }
    return options;
}

void DesktopHomeScreenState::setSearchTerm(const QString &term)
{
    if (isMounted())
        searchAndFilter().search.set(term);
}

void DesktopHomeScreenState::setTypeFilter(int type)
{
    if (!isMounted())
        return;
    if (type <= int(FilesetType::all) || type > int(FilesetType::update))
        searchAndFilter().type.reset();
    else
        searchAndFilter().type.set(FilesetType(type));
}

void DesktopHomeScreenState::setStatusFilter(int status)
{
    if (!isMounted())
        return;
    if (status == int(FilterStatus::installed) || status == int(FilterStatus::notInstalled))
        searchAndFilter().status.set(FilterStatus(status));
    else
        searchAndFilter().status.reset();
}

void DesktopHomeScreenState::selectCategory(int row)
{
    const FilesetCategoryPtr category = m_categoriesModel.categoryAt(row);
    if (!category || !isMounted())
        return;
    CategoryUtils(*category, searchAndFilter()).setCategory();
}

bool DesktopHomeScreenState::toggleCategory(int row)
{
    const FilesetCategoryPtr category = m_categoriesModel.categoryAt(row);
    if (!category || category->children.isEmpty())
        return false;
    syncHorizontalScrollWidth();
    return m_categoriesModel.toggleExpanded(row);
}

bool DesktopHomeScreenState::setCategoryExpanded(int row, bool expanded)
{
    const FilesetCategoryPtr category = m_categoriesModel.categoryAt(row);
    if (!category || category->children.isEmpty())
        return false;
    if (m_categoriesModel.data(m_categoriesModel.index(row), CategoryTreeModel::ExpandedRole).toBool() != expanded)
        return toggleCategory(row);
    return true;
}

} // namespace kiosk
