// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/fileset_value.h"

namespace kiosk {

FilesetValue::FilesetValue(FilesetModel model) : m_model(std::make_shared<const FilesetModel>(withOwnIconText(std::move(model)))) {}

FilesetValue FilesetValue::fromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<FilesetModel>())
        return FilesetValue(value.value<FilesetModel>());
    return {};
}

QString FilesetValue::categoryName() const
{
    return m_model ? m_model->categoryName.value_or(QString()) : QString();
}

bool FilesetValue::sameAs(const FilesetValue &other) const
{
    if (m_model == other.m_model)
        return true;
    if (!m_model || !other.m_model)
        return false;
    const FilesetModel &a = *m_model;
    const FilesetModel &b = *other.m_model;
    return a.filesetRevisionId == b.filesetRevisionId && a.statusModel == b.statusModel && a.title == b.title
        && a.type == b.type && a.icon == b.icon && a.publisher == b.publisher
        && a.itunesStoreUrl == b.itunesStoreUrl && a.installability == b.installability
        && a.uninstallability == b.uninstallability && a.rebootMode == b.rebootMode
        && a.description == b.description && a.isVpp == b.isVpp && a.categoryName == b.categoryName
        && a.categoryId == b.categoryId;
}

} // namespace kiosk
