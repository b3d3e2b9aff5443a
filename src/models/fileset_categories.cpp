#include "models/fileset_categories.h"

#include <QSet>

#include <algorithm>

namespace kiosk {

FilesetCategoryModel globalCategory(const QString &allCategoriesName)
{
    FilesetCategoryModel global;
    global.id = globalCategoryId;
    global.name = allCategoriesName;
    global.iconData = QByteArray(globalCategoryIcon);
    return global;
}

FilesetCategoryPtr makeGlobalCategory(const QString &allCategoriesName)
{
    return std::make_shared<FilesetCategoryModel>(globalCategory(allCategoriesName));
}

FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 LogWriter &log)
{
    QHash<qint64, FilesetCategoryPtr> index;
    index.reserve(categories.size());
    for (const FilesetCategoryPtr &category : categories) {
        if (category)
            index.insert(category->id, category);
    }

    FilesetCategories result;
    // Categories whose parent link would close a cycle; they are treated as roots.
    QSet<qint64> cycleBreaks;
    QSet<qint64> walkedFrom;
    QSet<qint64> visited;

    for (const FilesetModel &fileset : filesets) {
        if (!fileset.categoryId || walkedFrom.contains(*fileset.categoryId))
            continue;
        walkedFrom.insert(*fileset.categoryId);

        visited.clear();
        qint64 current = *fileset.categoryId;
        while (true) {
            const FilesetCategoryPtr category = index.value(current);
            if (!category) {
                log.e(u"Category ID " + QString::number(current)
                      + u" referenced in filesets is missing from categories list.");
                break;
            }
            // An earlier walk went from here to the root (or to where it had to stop): the
            // rest of this one would only meet what it recorded.
            if (result.usedCategories.contains(current))
                break;
            category->children.clear();
            result.usedCategories.insert(current, category);
            visited.insert(current);
            if (!category->parentId || cycleBreaks.contains(current))
                break;
            const qint64 parent = *category->parentId;
            if (visited.contains(parent)) {
                cycleBreaks.insert(current);
                log.e(u"Parent categories of category " + QString::number(current) + u" form a cycle through "
                      + QString::number(parent) + u", using root instead");
                break;
            }
            current = parent;
        }
    }

    for (const auto &[id, category] : result.usedCategories) {
        if (!category->parentId || cycleBreaks.contains(id)) {
            result.rootCategories.insert(id, category);
            continue;
        }
        const qint64 parentId = *category->parentId;
        const FilesetCategoryPtr parent = index.value(parentId);
        if (parent) {
            parent->children.insert(id, category);
        } else {
            log.e(u"Missing parent category " + QString::number(parentId) + u", using root instead");
            result.rootCategories.insert(id, category);
        }
    }
    return result;
}

FilesetCategoryMap sortCategories(const FilesetCategoryMap &categories)
{
    struct Keyed {
        QString key;
        qint64 id;
        FilesetCategoryPtr category;
    };
    QList<Keyed> keyed;
    keyed.reserve(categories.size());
    for (const auto &[id, category] : categories)
        keyed.append({category ? category->name.toLower() : QString(), id, category});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return QStringView(a.key).compare(QStringView(b.key), Qt::CaseSensitive) < 0;
    });
    FilesetCategoryMap sorted;
    for (const Keyed &entry : keyed)
        sorted.insert(entry.id, entry.category);
    return sorted;
}

QList<FilesetCategoryPtr> sidebarCategories(const FilesetCategoryPtr &global, const FilesetCategories &categories)
{
    QList<FilesetCategoryPtr> list{global};
    list.append(sortCategories(categories.rootCategories).values());
    return list;
}

} // namespace kiosk
