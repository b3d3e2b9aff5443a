// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_categories.h"
#include "models/fileset_model.h"
#include "catalog/search_and_filter/search_and_filter.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kiosk {

// True when there is no search text or the title contains it literally, ignoring case.
bool matchesSearch(const FilesetModel &fileset, const std::optional<QString> &search);
// False while the fileset's status has not been reported; "not installed" covers every
// status other than installed (pending, requested and failed ones too).
bool matchesStatus(const FilesetModel &fileset, const std::optional<FilterStatus> &status);
// True when nothing is selected, there is no tree, or the fileset is in the selected
// category's subtree.
bool matchesCategory(const FilesetModel &fileset, const std::optional<FilesetCategoryModel> &selected,
                     const FilesetCategories *categories);

// The ids of a category and of its whole subtree.
QSet<qint64> subtreeIds(const FilesetCategoryModel &category);

// The filesets to list, in their order.
QList<FilesetModel> getFilteredFilesets(const QList<FilesetModel> &filesets, const SearchAndFilter &searchAndFilter,
                                        const FilesetCategories *categories);

} // namespace kiosk
