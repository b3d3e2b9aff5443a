// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_category_model.h"

#include <utility>
#include <vector>

namespace kiosk {

void releaseCategoryChildren(FilesetCategoryMap &children) noexcept
{
    if (children.isEmpty())
        return;
    std::vector<FilesetCategoryPtr> pending;
    for (const auto &[id, child] : children)
        pending.push_back(child);
    children.clear();
    while (!pending.empty()) {
        FilesetCategoryPtr node = std::move(pending.back());
        pending.pop_back();
        // The last holder takes the node's children over before the node goes, so its
        // destructor finds none.
        if (node && node.use_count() == 1 && !node->children.isEmpty()) {
            for (const auto &[id, child] : node->children)
                pending.push_back(child);
            node->children.clear();
        }
    }
}

FilesetCategoryModel &FilesetCategoryModel::operator=(const FilesetCategoryModel &other)
{
    if (this == &other)
        return *this;
    FilesetCategoryMap theirs = other.children; // `other` may lie in this subtree
    FilesetCategoryModel copy;
    copy.id = other.id;
    copy.name = other.name;
    copy.iconData = other.iconData;
    copy.parentId = other.parentId;
    releaseCategoryChildren(children);
    id = copy.id;
    name = std::move(copy.name);
    iconData = std::move(copy.iconData);
    parentId = copy.parentId;
    children = std::move(theirs);
    return *this;
}

FilesetCategoryModel &FilesetCategoryModel::operator=(FilesetCategoryModel &&other) noexcept
{
    if (this == &other)
        return *this;
    FilesetCategoryMap theirs = std::move(other.children);
    releaseCategoryChildren(children);
    id = other.id;
    name = std::move(other.name);
    iconData = std::move(other.iconData);
    parentId = other.parentId;
    children = std::move(theirs);
    return *this;
}

FilesetCategoryModel::~FilesetCategoryModel()
{
    releaseCategoryChildren(children);
}

bool FilesetCategoryModel::operator==(const FilesetCategoryModel &other) const
{
    std::vector<std::pair<const FilesetCategoryModel *, const FilesetCategoryModel *>> pending{{this, &other}};
    while (!pending.empty()) {
        const auto [mine, theirs] = pending.back();
        pending.pop_back();
        if (mine->id != theirs->id || mine->name != theirs->name || mine->iconData != theirs->iconData
            || mine->parentId != theirs->parentId || mine->children.size() != theirs->children.size())
            return false;
        for (const auto &[childId, child] : mine->children) {
            const FilesetCategoryPtr *their = theirs->children.find(childId);
            if (!their)
                return false;
            if (child == *their)
                continue;
            if (!child || !*their)
                return false;
            pending.emplace_back(child.get(), their->get());
        }
    }
    return true;
}

} // namespace kiosk
