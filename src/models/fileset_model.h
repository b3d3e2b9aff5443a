// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"
#include "models/fileset_request.h"
#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace kiosk {

// What both fileset view models share. The status is never copied in: it is read live from
// the revision's shared request object (statusModel), so a model shows status changes
// without being rebuilt.
struct FilesetModelBase {
    qint64 filesetRevisionId = -1;
    // The fileset across its revisions (what the branding's featured list names).
    qint64 filesetId = -1;
    QString title;
    std::shared_ptr<FilesetRequest> statusModel;
    FilesetType type = FilesetType::app;
    // A web address or Base64 image bytes: the daemon's UTF-8 text as received (icons are
    // large and ASCII, so they are not widened to UTF-16). It shares the bytes of the record
    // it came from (which, for a controller state, owns them: see FilesetRecordReuse).
    // Base64 is kept as such, already checked: it is decoded only when a view shows the
    // icon (see iconSourceFor), so a card never shown costs no decoded copy.
    std::optional<SharedBytes> icon;
    std::optional<QString> publisher;
    std::optional<QString> itunesStoreUrl;
    std::optional<FilesetInstallability> installability;
    std::optional<FilesetInstallability> uninstallability;
    std::optional<FilesetRebootMode> rebootMode;
    QString description;
    bool isVpp = false;

    // The icon's web address, when `icon` is one.
    std::optional<QString> iconUrl() const;

    // The request object's tracked status (uninitialized when there is none).
    FilesetStatus status() const
    {
        return statusModel ? statusModel->status() : FilesetStatus::uninitialized;
    }
};

// True for a text that starts with "http://" or "https://" (in lower case).
bool isWebAddress(QByteArrayView icon);

// One entry of the catalog list.
struct FilesetModel : FilesetModelBase {
    std::optional<QString> categoryName;
    // None when the daemon names no category for the fileset.
    std::optional<qint64> categoryId;

    // Compared by revision id, title, current status, type, icon and category name only.
    bool operator==(const FilesetModel &other) const;
};

// The fileset as the details screen shows it.
struct FilesetDetailsModel : FilesetModelBase {
    std::optional<QString> version;
    std::optional<QString> size;
    // Local time.
    std::optional<QDateTime> releaseDate;

    // Compared by revision id, title, current status, description and icon only.
    bool operator==(const FilesetDetailsModel &other) const;
};

// A copy of a view model to hand to something that may keep it beyond the state it came
// from (a QML delegate's property, a page, a card's controller): its icon text takes its
// own bytes, so it does not keep the whole parsed state alive. Only a slice is copied.
template <typename Model>
Model withOwnIconText(Model model)
{
    if (model.icon && model.icon->isSlice())
        model.icon = model.icon->owned();
    return model;
}

} // namespace kiosk

// Carried in QVariants by the list model's fileset role and the routes that open a fileset.
Q_DECLARE_METATYPE(kiosk::FilesetModel)
