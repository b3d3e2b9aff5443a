// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/reporting/installation_failure_texts.h"

#include "l10n/translate_texts.h"
#include "models/fileset_model.h"

namespace kiosk {

QVariantMap InstallationFailureTexts::toMap() const
{
    QVariantMap map{{QStringLiteral("title"), title}, {QStringLiteral("description"), description}};
    if (note)
        map.insert(QStringLiteral("note"), *note);
    return map;
}

std::optional<InstallationFailureTexts> getErrorMessage(FilesetStatus status,
                                                        std::optional<FilesetInstallability> installability,
                                                        std::optional<FilesetInstallability> uninstallability,
                                                        const TranslateTexts &texts)
{
    using Texts = InstallationFailureTexts;
    if (installability == FilesetInstallability::dependencyIsNotInstallable)
        return Texts{texts.licenseProcessingFailedTitle(), texts.dependencyNotInstallableDescription(), std::nullopt};
    if (uninstallability == FilesetInstallability::dependentIsInstalled)
        return Texts{texts.licenseProcessingFailedTitle(), texts.dependentInstalledDescription(), std::nullopt};

    const QString licenseTitle = texts.licenseProcessingFailedTitle();
    switch (status) {
    case FilesetStatus::installationError:
        return Texts{texts.installProblemTitle(), texts.installProblemDescription(), std::nullopt};
    case FilesetStatus::appStoreFatalError:
        return Texts{licenseTitle, texts.appStoreFatalErrorDescription(), std::nullopt};
    case FilesetStatus::appStoreNotEnoughLicenses:
        return Texts{licenseTitle, texts.notEnoughLicensesDescription(), std::nullopt};
    case FilesetStatus::appStoreNoVppToken:
        return Texts{licenseTitle, texts.noVppTokenDescription(), std::nullopt};
    case FilesetStatus::appStoreAssetNotDeviceAssignable:
        return Texts{licenseTitle, texts.assetNotDeviceAssignableDescription(), std::nullopt};
    case FilesetStatus::mdmEnrollmentMissing:
        return Texts{licenseTitle, texts.mdmEnrollmentMissingDescription(), std::nullopt};
    case FilesetStatus::invalid:
        return Texts{licenseTitle, texts.unknownErrorDescription(), std::nullopt};
    case FilesetStatus::appStoreNoVppUser:
        return Texts{texts.organizationInviteNeededTitle(), texts.joinOrganizationDescription(), texts.askForInviteNote()};
    case FilesetStatus::appStoreVppUserNotAssociated:
        return Texts{texts.vppLicenseNeededTitle(), texts.joinOrganizationDescription(), texts.changesTakeTimeNote()};
    case FilesetStatus::appStoreVppUserIsRetired:
        return Texts{texts.vppUserRetiredTitle(), texts.joinOrganizationDescription(), texts.askForInviteNote()};
    case FilesetStatus::uninitialized:
    case FilesetStatus::notInstalled:
    case FilesetStatus::pendingInstallation:
    case FilesetStatus::installed:
    case FilesetStatus::pendingUninstallation:
    case FilesetStatus::installationRequestSent:
    case FilesetStatus::uninstallationRequestSent:
    case FilesetStatus::uninstallationError:
    case FilesetStatus::timeout:
        break;
    }
    return std::nullopt;
}

std::optional<InstallationFailureTexts> getErrorMessage(const FilesetModelBase &fileset, const TranslateTexts &texts)
{
    return getErrorMessage(fileset.status(), fileset.installability, fileset.uninstallability, texts);
}

bool isRetryStatus(FilesetStatus status, std::optional<FilesetInstallability> installability,
                   std::optional<FilesetInstallability> uninstallability)
{
    const bool retryable = status == FilesetStatus::installationError || status == FilesetStatus::invalid
        || status == FilesetStatus::appStoreFatalError;
    return retryable && installability != FilesetInstallability::dependencyIsNotInstallable
        && uninstallability != FilesetInstallability::dependentIsInstalled;
}

bool isRetryStatus(const FilesetModelBase &fileset)
{
    return isRetryStatus(fileset.status(), fileset.installability, fileset.uninstallability);
}

bool opensInstallationFailedModal(FilesetStatus status)
{
    switch (status) {
    case FilesetStatus::appStoreFatalError:
    case FilesetStatus::appStoreNotEnoughLicenses:
    case FilesetStatus::appStoreNoVppToken:
    case FilesetStatus::appStoreAssetNotDeviceAssignable:
    case FilesetStatus::mdmEnrollmentMissing:
    case FilesetStatus::invalid:
        return true;
    default:
        return false;
    }
}

bool opensVppLicenseNeededModal(FilesetStatus status)
{
    return status == FilesetStatus::appStoreNoVppUser || status == FilesetStatus::appStoreVppUserNotAssociated
        || status == FilesetStatus::appStoreVppUserIsRetired;
}

} // namespace kiosk
