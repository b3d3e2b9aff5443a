// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_category_model.h"
#include "models/fileset_model.h"
#include "utils/logging.h"

#include <QList>
#include <QSet>

#include <utility>

namespace kiosk {

// The categories in use by the catalog, as a tree and flat. Both maps keep insertion order
// and hold the same node objects.
struct FilesetCategories {
    // The used categories without a parent, and those whose parent is missing.
    FilesetCategoryMap rootCategories;
    // Every used category.
    FilesetCategoryMap usedCategories;
};

// Id 0 is reserved for the made-up category that stands for all categories.
inline constexpr qint64 globalCategoryId = 0;
inline constexpr auto globalCategoryIcon = "assets/icons/grid.svg";

// The global category with its (localized) name.
FilesetCategoryModel globalCategory(const QString &allCategoriesName);
FilesetCategoryPtr makeGlobalCategory(const QString &allCategoriesName);

// Remembers what the last pass over a catalog told of its categories (a category the
// filesets name but the daemon does not list, a missing parent, a cycle), so that such a
// message is logged when it first applies, not again on every controller state while it
// still does; once it no longer applies, it is told again when it comes back.
class MissingCategoryReports {
public:
    void beginPass() { m_current.clear(); }
    // Whether to log `message` in this pass: the last pass did not (nor this one already).
    bool firstReport(const QString &message);
    void endPass() { m_last = std::exchange(m_current, {}); }

private:
    QSet<QString> m_last;
    QSet<QString> m_current;
};

// Keeps the categories that hold at least one fileset, with all their ancestors, and links
// them into a tree. The children of the given category objects are filled in place, so pass
// freshly made ones. A category id the filesets (or a parent link) name but the list does not
// hold is logged at SEVERE, as are parent links that close a cycle; with `reports` only
// when its last pass did not log the same.
FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 LogWriter &log = logger());
FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 MissingCategoryReports &reports, LogWriter &log = logger());

// The same entries ordered by name, compared case-insensitively (lower-cased, by character
// code). Keys stay the category ids.
FilesetCategoryMap sortCategories(const FilesetCategoryMap &categories);

} // namespace kiosk
