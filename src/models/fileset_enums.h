// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMetaType>
#include <QString>

namespace kiosk {

// What the screens show for a fileset. The daemon's own statuses are translated into these
// (see filesetStatusMap); some members only ever come from the kiosk itself.
enum class FilesetStatus {
    uninitialized,
    notInstalled,
    pendingInstallation,
    installed,
    pendingUninstallation,
    installationRequestSent,
    uninstallationRequestSent,
    installationError,
    uninstallationError,
    timeout,
    invalid,
    mdmEnrollmentMissing,
    appStoreVppUserNotAssociated,
    appStoreFatalError,
    appStoreNotEnoughLicenses,
    appStoreNoVppUser,
    appStoreVppUserIsRetired,
    appStoreNoVppToken,
    appStoreAssetNotDeviceAssignable,
};

// `all` exists only for the type filter; no fileset has it.
enum class FilesetType { all, app, book, profile, update };

enum class FilesetRebootMode { none, soft, hard };

// The same members as the daemon's KioskFilesetInstallability, in another order: convert
// only through filesetInstallabilityMap, never by cast.
enum class FilesetInstallability {
    installable,
    uninstallable,
    deviceRequiresMDMEnrolment,
    dependencyIsNotInstallable,
    dependentIsInstalled,
    installed,
    notInstalled,
    notUninstallable,
    vppIsNotReinstallable,
    reinstallable,
};

enum class InstallMode { install, reinstall };

// Member names, as written in code ("pendingInstallation"), for logs and QML.
QString filesetStatusName(FilesetStatus status);
QString filesetTypeName(FilesetType type);
QString filesetRebootModeName(FilesetRebootMode mode);
QString filesetInstallabilityName(FilesetInstallability installability);

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::FilesetStatus)
Q_DECLARE_METATYPE(kiosk::FilesetType)
Q_DECLARE_METATYPE(kiosk::FilesetRebootMode)
Q_DECLARE_METATYPE(kiosk::FilesetInstallability)
Q_DECLARE_METATYPE(kiosk::InstallMode)
