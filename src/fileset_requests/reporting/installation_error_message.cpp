// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/reporting/installation_error_message.h"

#include "l10n/translate_texts.h"

namespace kiosk {

QString UnexpectedInstallationErrorStatus::toString() const
{
    return u"Unexpected installation error status FilesetStatus." + filesetStatusName(m_status);
}

QString getInstallationErrorMessage(FilesetStatus status, std::optional<FilesetInstallability> installability,
                                    std::optional<FilesetInstallability> uninstallability,
                                    const TranslateTexts &texts)
{
    if (installability == FilesetInstallability::dependencyIsNotInstallable)
        return texts.filesetHasUninstallableDependency();
    if (uninstallability == FilesetInstallability::dependentIsInstalled)
        return texts.dependentFilesetStillInstalled();
    switch (status) {
    case FilesetStatus::installationError: return texts.installationFailed();
    case FilesetStatus::timeout: return texts.installationTimeoutExpired();
    case FilesetStatus::appStoreFatalError: return texts.appleWebServicesUnexpectedError();
    case FilesetStatus::appStoreNotEnoughLicenses: return texts.notEnoughLicenses();
    case FilesetStatus::appStoreNoVppToken: return texts.noVppTokenConfigured();
    case FilesetStatus::appStoreAssetNotDeviceAssignable: return texts.assetNotDeviceAssignable();
    case FilesetStatus::mdmEnrollmentMissing: return texts.deviceShouldBeMdmEnrolled();
    case FilesetStatus::invalid: return texts.unknownErrorOccurred();
    case FilesetStatus::appStoreNoVppUser: return texts.noVppUser();
    case FilesetStatus::appStoreVppUserNotAssociated: return texts.vppUserNotAssociated();
    case FilesetStatus::appStoreVppUserIsRetired: return texts.vppAccountRetired();
    case FilesetStatus::uninitialized:
    case FilesetStatus::notInstalled:
    case FilesetStatus::pendingInstallation:
    case FilesetStatus::installed:
    case FilesetStatus::pendingUninstallation:
    case FilesetStatus::installationRequestSent:
    case FilesetStatus::uninstallationRequestSent:
    case FilesetStatus::uninstallationError:
        break;
    }
    throw UnexpectedInstallationErrorStatus(status);
}

} // namespace kiosk
