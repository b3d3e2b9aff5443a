// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_enums.h"

namespace kiosk {

QString filesetStatusName(FilesetStatus status)
{
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // member has no case here.
    switch (status) {
    case FilesetStatus::uninitialized: return QStringLiteral("uninitialized");
    case FilesetStatus::notInstalled: return QStringLiteral("notInstalled");
    case FilesetStatus::pendingInstallation: return QStringLiteral("pendingInstallation");
    case FilesetStatus::installed: return QStringLiteral("installed");
    case FilesetStatus::pendingUninstallation: return QStringLiteral("pendingUninstallation");
    case FilesetStatus::installationRequestSent: return QStringLiteral("installationRequestSent");
    case FilesetStatus::uninstallationRequestSent: return QStringLiteral("uninstallationRequestSent");
    case FilesetStatus::installationError: return QStringLiteral("installationError");
    case FilesetStatus::uninstallationError: return QStringLiteral("uninstallationError");
    case FilesetStatus::timeout: return QStringLiteral("timeout");
    case FilesetStatus::invalid: return QStringLiteral("invalid");
    case FilesetStatus::mdmEnrollmentMissing: return QStringLiteral("mdmEnrollmentMissing");
    case FilesetStatus::appStoreVppUserNotAssociated: return QStringLiteral("appStoreVppUserNotAssociated");
    case FilesetStatus::appStoreFatalError: return QStringLiteral("appStoreFatalError");
    case FilesetStatus::appStoreNotEnoughLicenses: return QStringLiteral("appStoreNotEnoughLicenses");
    case FilesetStatus::appStoreNoVppUser: return QStringLiteral("appStoreNoVppUser");
    case FilesetStatus::appStoreVppUserIsRetired: return QStringLiteral("appStoreVppUserIsRetired");
    case FilesetStatus::appStoreNoVppToken: return QStringLiteral("appStoreNoVppToken");
    case FilesetStatus::appStoreAssetNotDeviceAssignable: return QStringLiteral("appStoreAssetNotDeviceAssignable");
    }
    // Reached only by a value outside the enum, such as one cast from an integer: the members run
    // from 0 to 18, so 19 would come out as "19".
    return QString::number(static_cast<int>(status));
}

QString filesetTypeName(FilesetType type)
{
    switch (type) {
    case FilesetType::all: return QStringLiteral("all");
    case FilesetType::app: return QStringLiteral("app");
    case FilesetType::book: return QStringLiteral("book");
    case FilesetType::profile: return QStringLiteral("profile");
    case FilesetType::update: return QStringLiteral("update");
    }
    // The last member, update, is 4, so a cast 5 gives "5".
    return QString::number(static_cast<int>(type));
}

QString filesetRebootModeName(FilesetRebootMode mode)
{
    // A mode of none has the name "none", while the list model gives an empty string when no mode
    // is set at all, so the two can be told apart.
    switch (mode) {
    case FilesetRebootMode::none: return QStringLiteral("none");
    case FilesetRebootMode::soft: return QStringLiteral("soft");
    case FilesetRebootMode::hard: return QStringLiteral("hard");
    }
    return QString::number(static_cast<int>(mode));
}

QString filesetInstallabilityName(FilesetInstallability installability)
{
    switch (installability) {
    case FilesetInstallability::installable: return QStringLiteral("installable");
    case FilesetInstallability::uninstallable: return QStringLiteral("uninstallable");
    case FilesetInstallability::deviceRequiresMDMEnrolment: return QStringLiteral("deviceRequiresMDMEnrolment");
    case FilesetInstallability::dependencyIsNotInstallable: return QStringLiteral("dependencyIsNotInstallable");
    case FilesetInstallability::dependentIsInstalled: return QStringLiteral("dependentIsInstalled");
    case FilesetInstallability::installed: return QStringLiteral("installed");
    case FilesetInstallability::notInstalled: return QStringLiteral("notInstalled");
    case FilesetInstallability::notUninstallable: return QStringLiteral("notUninstallable");
    case FilesetInstallability::vppIsNotReinstallable: return QStringLiteral("vppIsNotReinstallable");
    case FilesetInstallability::reinstallable: return QStringLiteral("reinstallable");
    }
    // The number is this enum's own, counted from installable as 0, and not the daemon's, whose
    // members stand in another order.
    return QString::number(static_cast<int>(installability));
}

} // namespace kiosk
