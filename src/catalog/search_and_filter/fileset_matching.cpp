// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/fileset_matching.h"

#include <QSet>

#include <vector>

namespace kiosk {

namespace {

// The ids of a category and of its whole subtree, walked without recursing (a chain may be
// deeper than the stack). The visited set keeps a malformed tree that loops from hanging
// the walk.
void collectSubtreeIds(const FilesetCategoryModel &category, QSet<qint64> &ids)
{
    std::vector<const FilesetCategoryModel *> pending{&category};
    while (!pending.empty()) {
        const FilesetCategoryModel *node = pending.back();
        pending.pop_back();
        if (ids.contains(node->id))
            continue;
        ids.insert(node->id);
        for (const auto &[childId, child] : node->children) {
            if (child)
                pending.push_back(child.get());
        }
    }
}

bool inSubtree(const FilesetModel &fileset, const QSet<qint64> &ids)
{
    // A fileset without a category is in no subtree, so it disappears as soon as a category filter
    // applies.
    return fileset.categoryId && ids.contains(*fileset.categoryId);
}

bool matchesType(const FilesetModel &fileset, const std::optional<FilesetType> &type)
{
    return !type || *type == fileset.type;
}

} // namespace

QSet<qint64> subtreeIds(const FilesetCategoryModel &category)
{
    QSet<qint64> ids;
    collectSubtreeIds(category, ids);
    return ids;
}

bool matchesSearch(const FilesetModel &fileset, const std::optional<QString> &search)
{
    if (!search)
        return true;
    // An empty search text is contained in every title and so hides nothing.
    return fileset.title.contains(*search, Qt::CaseInsensitive);
}

bool matchesStatus(const FilesetModel &fileset, const std::optional<FilterStatus> &status)
{
    const FilesetStatus current = fileset.status();
    if (current == FilesetStatus::uninitialized)
        return false;
    if (!status)
        return true;
    switch (*status) {
    case FilterStatus::installed: return current == FilesetStatus::installed;
    // Everything but installed counts, including pending and failed installations.
    case FilterStatus::notInstalled: return current != FilesetStatus::installed;
    }
    return true;
}

bool matchesCategory(const FilesetModel &fileset, const std::optional<FilesetCategoryModel> &selected,
                     const FilesetCategories *categories)
{
    // Only the presence of `categories` matters: while it is null the filter is off. The subtree
    // comes from the children held by the selected category itself.
    if (!selected || !categories)
        return true;
    return inSubtree(fileset, subtreeIds(*selected));
}

QList<FilesetModel> getFilteredFilesets(const QList<FilesetModel> &filesets, const SearchAndFilter &searchAndFilter,
                                        const FilesetCategories *categories)
{
    // The tests of matchesCategory and the others, with the category subtree collected once
    // for the whole list rather than walked per fileset.
    const auto &selected = searchAndFilter.category.value();
    const bool filterByCategory = selected && categories;
    const QSet<qint64> ids = filterByCategory ? subtreeIds(*selected) : QSet<qint64>();
    const auto &status = searchAndFilter.status.value();
    const auto &search = searchAndFilter.search.value();
    const auto &type = searchAndFilter.type.value();

    // Room for all: growing a list of view models copies every model already in it, each
    // time. A list that kept few of them gives the room back.
    QList<FilesetModel> shown;
    shown.reserve(filesets.size());
    for (const FilesetModel &fileset : filesets) {
        if ((!filterByCategory || inSubtree(fileset, ids)) && matchesStatus(fileset, status)
            && matchesSearch(fileset, search) && matchesType(fileset, type))
            shown.append(fileset);
    }
    if (shown.size() < filesets.size() / 2)
        shown.squeeze();
    return shown;
}

} // namespace kiosk
