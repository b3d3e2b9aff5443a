// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_model.h"

namespace kiosk {

bool isWebAddress(QByteArrayView icon)
{
    // A colon is no Base64 character, so encoded image text can't match either prefix.
    return icon.startsWith("http://") || icon.startsWith("https://");
}

std::optional<QString> FilesetModelBase::iconUrl() const
{
    if (!icon || !isWebAddress(icon->view()))
        return std::nullopt;
    return QString::fromUtf8(icon->view());
}

bool FilesetModel::operator==(const FilesetModel &other) const
{
    // Status is read live, so models sharing one tracker agree on it here.
    return filesetRevisionId == other.filesetRevisionId && title == other.title && status() == other.status()
        && type == other.type && icon == other.icon && categoryName == other.categoryName;
}

bool FilesetDetailsModel::operator==(const FilesetDetailsModel &other) const
{
    return filesetRevisionId == other.filesetRevisionId && title == other.title && status() == other.status()
        && description == other.description && icon == other.icon;
}

} // namespace kiosk
