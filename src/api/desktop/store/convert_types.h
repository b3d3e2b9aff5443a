// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_protocol_types.h"
#include "api/fileset_records.h"
#include "models/fileset_enums.h"
#include "models/fileset_request.h"
#include "models/fileset_model.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

namespace kiosk {

// The daemon's enumerations in the user interface's terms. Made once, shared.
const QMap<KioskFilesetStatus, FilesetStatus> &filesetStatusMap();
// normalFileset has no entry: getFilesetType decides.
const QMap<KioskInfoFilesetType, FilesetType> &filesetTypeMap();
const QMap<KioskFilesetRebootMode, FilesetRebootMode> &filesetRebootModeMap();
const QMap<KioskFilesetInstallability, FilesetInstallability> &filesetInstallabilityMap();

// The display status of a daemon status; one without an entry counts as not installed.
FilesetStatus toFilesetStatus(KioskFilesetStatus status);

// The kiosk info's own type when it has one; otherwise an update by the update flag, a
// profile when some model profile names the revision, and an app in all other cases.
FilesetType getFilesetType(const KioskFileset &fileset, const QSet<qint64> &profileIds);

// The name `categoryNames` gives the fileset's category; none without a category or a name.
std::optional<QString> filesetCategoryName(const KioskFileset &fileset, const QHash<qint64, QString> &categoryNames);

// A catalog entry. `profileIds` are the revision ids that carry profiles; `categoryNames`
// names the categories by id. Throws FormatError for icon text that is neither a web
// address nor valid Base64.
FilesetModel kioskFilesetAndStatusToFilesetModel(const KioskFileset &fileset,
                                                 std::shared_ptr<FilesetRequest> statusModel,
                                                 const QSet<qint64> &profileIds,
                                                 const QHash<qint64, QString> &categoryNames);

// The details screen's model. No profile ids are known there, so a fileset that is a profile
// only by the model profiles shows as an app. Throws FormatError for a bad icon or a
// release date that is not ISO 8601.
FilesetDetailsModel kioskFilesetAndStatusToDetailsModel(const KioskFileset &fileset,
                                                        std::shared_ptr<FilesetRequest> statusModel);

// An ISO 8601 date and time (extended or basic format) as local time. Throws FormatError
// when it cannot be read.
QDateTime parseReleaseDate(const QString &text);

} // namespace kiosk
