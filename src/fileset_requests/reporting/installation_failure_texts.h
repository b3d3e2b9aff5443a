// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace kiosk {

class TranslateTexts;
struct FilesetModelBase;

// The texts of the installation-failed and VPP-licence dialogs for one fileset.
struct InstallationFailureTexts {
    QString title;
    QString description;
    // Only for the three VPP user statuses.
    std::optional<QString> note;

    // {"title": ..., "description": ..., "note": ...} ("note" only when there is one).
    QVariantMap toMap() const;
    bool operator==(const InstallationFailureTexts &) const = default;
};

// The dialog texts for a fileset, in the language of `texts`: its dependencies first, then
// its status. None for a status the dialogs are never opened for (installed, pending, ...).
std::optional<InstallationFailureTexts> getErrorMessage(FilesetStatus status,
                                                        std::optional<FilesetInstallability> installability,
                                                        std::optional<FilesetInstallability> uninstallability,
                                                        const TranslateTexts &texts);
std::optional<InstallationFailureTexts> getErrorMessage(const FilesetModelBase &fileset, const TranslateTexts &texts);

// Whether the installation-failed dialog offers "Try Again": for installationError, invalid
// and appStoreFatalError, unless a dependency cannot be installed or a dependent fileset
// is still installed (trying again cannot help then).
bool isRetryStatus(FilesetStatus status, std::optional<FilesetInstallability> installability,
                   std::optional<FilesetInstallability> uninstallability);
bool isRetryStatus(const FilesetModelBase &fileset);

// The statuses reported by each dialog.
bool opensInstallationFailedModal(FilesetStatus status);
bool opensVppLicenseNeededModal(FilesetStatus status);

} // namespace kiosk
