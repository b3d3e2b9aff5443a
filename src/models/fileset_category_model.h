#pragma once

#include "utils/insertion_ordered_map.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace kiosk {

struct FilesetCategoryModel;
// Category nodes are shared: the tree and the flat list of used categories hold the same
// objects, and the tree is filled in place.
using FilesetCategoryPtr = std::shared_ptr<FilesetCategoryModel>;
using FilesetCategoryMap = InsertionOrderedMap<qint64, FilesetCategoryPtr>;

// One category node of the sidebar's tree.
struct FilesetCategoryModel {
    qint64 id = -1;
    QString name;
    // The daemon's UTF-8 text as received (an asset path for the global category).
    QByteArray iconData;
    // None for a root category.
    std::optional<qint64> parentId;
    // Filled by trimCategories; empty when made.
    FilesetCategoryMap children;

    // Value equality over all fields, children compared by value (in any order).
    bool operator==(const FilesetCategoryModel &other) const;
};

} // namespace kiosk
