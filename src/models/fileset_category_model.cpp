/*
 * Compares two category nodes by value, descending through their children and matching these by
 * id, so their order plays no part.
 */
#include "models/fileset_category_model.h"

namespace kiosk {

bool FilesetCategoryModel::operator==(const FilesetCategoryModel &other) const
{
    if (id != other.id || name != other.name || iconData != other.iconData || parentId != other.parentId
        || children.size() != other.children.size())
        return false;
    for (const auto &[childId, child] : children) {
        const FilesetCategoryPtr *theirs = other.children.find(childId);
        if (!theirs)
            return false;
        // The same node, or null on both sides, is equal without descending.
        if (child == *theirs)
            continue;
        if (!child || !*theirs || !(*child == **theirs))
            return false;
    }
    return true;
}

} // namespace kiosk
