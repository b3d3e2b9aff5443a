// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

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

bool MissingCategoryReports::firstReport(const QString &message)
{
    const bool known = m_current.contains(message);
    m_current.insert(message);
    return !known && !m_last.contains(message);
}

FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 LogWriter &log)
{
    MissingCategoryReports everyTime;
    return trimCategories(categories, filesets, everyTime, log);
}

FilesetCategories trimCategories(const QList<FilesetCategoryPtr> &categories, const QList<FilesetModel> &filesets,
                                 MissingCategoryReports &reports, LogWriter &log)
{
    reports.beginPass();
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
                const QString message =
                    u"Category ID " + QString::number(current) + u" referenced in filesets is missing from categories list.";
                if (reports.firstReport(message))
                    log.e(message);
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
                const QString message = u"Parent categories of category " + QString::number(current)
                    + u" form a cycle through " + QString::number(parent) + u", using root instead";
                if (reports.firstReport(message))
                    log.e(message);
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
            const QString message = u"Missing parent category " + QString::number(parentId) + u", using root instead";
            if (reports.firstReport(message))
                log.e(message);
            result.rootCategories.insert(id, category);
        }
    }
    reports.endPass();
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
    // A stable sort keeps equal names in the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return QStringView(a.key).compare(QStringView(b.key), Qt::CaseSensitive) < 0;
    });
    FilesetCategoryMap sorted;
    // The map keeps insertion order, so filling it in sorted order is what orders it.
    for (const Keyed &entry : keyed)
        sorted.insert(entry.id, entry.category);
    return sorted;
}

} // namespace kiosk
