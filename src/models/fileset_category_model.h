// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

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

    FilesetCategoryModel() = default;
    FilesetCategoryModel(const FilesetCategoryModel &) = default;
    FilesetCategoryModel(FilesetCategoryModel &&) noexcept = default;
    FilesetCategoryModel &operator=(const FilesetCategoryModel &other);
    FilesetCategoryModel &operator=(FilesetCategoryModel &&other) noexcept;
    // Lets go of the subtree without recursing: a chain of categories may be far deeper
    // than the stack (the daemon's parent links are not bounded).
    ~FilesetCategoryModel();

    // Value equality over all fields, children compared by value (in any order). Walks the
    // trees without recursing.
    bool operator==(const FilesetCategoryModel &other) const;
};

// Empties `children`, destroying the nodes no one else holds one level at a time.
void releaseCategoryChildren(FilesetCategoryMap &children) noexcept;

} // namespace kiosk
