#pragma once

#include "models/fileset_category_model.h"
#include "models/fileset_model.h"
#include "utils/logging.h"

#include <QList>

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

// Keeps the categories that hold at least one fileset, with all their ancestors, and links
// them into a tree. The children of the given category objects are filled in place, so pass
// freshly made ones.
FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 LogWriter &log = logger());

// The same entries ordered by name, compared case-insensitively (lower-cased, by character
// code). Keys stay the category ids.
FilesetCategoryMap sortCategories(const FilesetCategoryMap &categories);

// The sidebar's list: the global category, then the roots sorted by name.
QList<FilesetCategoryPtr> sidebarCategories(const FilesetCategoryPtr &global, const FilesetCategories &categories);

} // namespace kiosk
