// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/catalog_fixtures.h"

namespace kiosk::test {

FilesetModel makeFileset(qint64 revisionId, const QString &title, FilesetType type, FilesetStatus status,
                         std::optional<qint64> categoryId)
{
    FilesetModel model;
    model.filesetRevisionId = revisionId;
    model.title = title;
    model.type = type;
    model.categoryId = categoryId;
    model.statusModel = std::make_shared<FilesetRequest>();
    if (status != FilesetStatus::uninitialized)
        model.statusModel->updateStatus(status, std::nullopt);
    return model;
}

FilesetCategoryModel makeCategory(qint64 id, const QString &name, std::optional<qint64> parentId)
{
    FilesetCategoryModel category;
    category.id = id;
    category.name = name;
    category.iconData = QByteArrayLiteral("assets/icons/grid.svg");
    category.parentId = parentId;
    return category;
}

QStringList titlesOf(const QList<FilesetModel> &filesets)
{
    QStringList titles;
    for (const FilesetModel &fileset : filesets)
        titles.append(fileset.title);
    return titles;
}

} // namespace kiosk::test
