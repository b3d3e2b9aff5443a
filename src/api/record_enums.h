// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The enumerations the daemon's records carry, as plain values. Their wire texts, and the
// conversions to and from them, belong to the daemon protocol
// (desktop/wire/tessd_protocol_types.h).

namespace kiosk {

enum class KioskFilesetStatus {
    notInstalled,
    waitingForInstallation,
    downloading,
    installing,
    installed,
    uninstalling,
    reinstall,
    installFailed,
    appStoreVppUserNotAssociated,
    appStoreFatalError,
    appStoreLicenseAssociated,
    appStoreNotEnoughLicenses,
    appStoreNoLicenseNeeded,
    appStoreNoVppUser,
    appStoreVppUserRetired,
    appStoreNoVppToken,
    appStoreInstalled,
    appStoreInstalling,
    appStoreAssetNotDeviceAssignable,
    waitingForDownload,
    mdmEnrollmentMissing,
    mdmOsUpdatePreparing,
    invalid,
};

enum class KioskInfoFilesetType {
    normalFileset,
    appStoreMacApp,
    appStoreiOSApp,
    appStoreBook,
    appStoreUniversalApp,
    profile,
    osUpdate,
    autoPkg,
    winget,
};

// The same members as the screens' FilesetInstallability, in another order: convert only
// through filesetInstallabilityMap (convert_types.h), never by cast.
enum class KioskFilesetInstallability {
    installable,
    uninstallable,
    deviceRequiresMDMEnrolment,
    dependencyIsNotInstallable,
    dependentIsInstalled,
    installed,
    notInstalled,
    notUninstallable,
    reinstallable,
    vppIsNotReinstallable,
};

enum class KioskFilesetRebootMode {
    none,
    soft,
    hard,
};

enum class LicenseAssignmentType {
    assignLicenseToUser,
    assignLicenseToDevice,
    assignLicenseToDeviceIfPossible,
};

enum class TrackingState {
    untracked,
    tracked,
    missing,
};

} // namespace kiosk
