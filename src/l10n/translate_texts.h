// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <initializer_list>

namespace kiosk {

// Replaces %1 ... %9 in pattern by the matching argument in one pass, so an argument that
// itself contains "%2" is left as it is. A placeholder without an argument stays; an
// argument the pattern does not use is simply not shown (one French text drops the title).
QString fillParameters(const QString &pattern, std::initializer_list<QString> arguments);

// Every text the user sees, by key. Implementations differ only in where `text` looks the
// key up: one language's catalogue (TranslateEn, TranslateDe, TranslateFr) or whichever
// language is current (the Translate singleton that QML binds to).
class TranslateTexts {
public:
    virtual ~TranslateTexts() = default;

    // "de", "en" or "fr".
    virtual QString localeName() const = 0;
    // The text of a key in this language; the key itself when no catalogue has it, so a
    // missing text shows up on screen instead of leaving a blank.
    virtual QString text(const char *key) const = 0;

    // Categories
    QString allCategories() const { return text("allCategories"); }
    QString categoriesLabel() const { return text("categoriesLabel"); }

    // Type filter
    QString allTypes() const { return text("allTypes"); }
    QString typeUpdates() const { return text("typeUpdates"); }
    QString typeApps() const { return text("typeApps"); }
    QString typeBooks() const { return text("typeBooks"); }
    QString typeProfiles() const { return text("typeProfiles"); }

    // Why a fileset failed or cannot be installed
    QString filesetHasUninstallableDependency() const { return text("filesetHasUninstallableDependency"); }
    QString dependentFilesetStillInstalled() const { return text("dependentFilesetStillInstalled"); }
    QString installationFailed() const { return text("installationFailed"); }
    QString installationTimeoutExpired() const { return text("installationTimeoutExpired"); }
    QString appleWebServicesUnexpectedError() const { return text("appleWebServicesUnexpectedError"); }
    QString notEnoughLicenses() const { return text("notEnoughLicenses"); }
    QString noVppTokenConfigured() const { return text("noVppTokenConfigured"); }
    QString assetNotDeviceAssignable() const { return text("assetNotDeviceAssignable"); }
    QString deviceShouldBeMdmEnrolled() const { return text("deviceShouldBeMdmEnrolled"); }
    QString unknownErrorOccurred() const { return text("unknownErrorOccurred"); }
    QString noVppUser() const { return text("noVppUser"); }
    QString vppUserNotAssociated() const { return text("vppUserNotAssociated"); }
    QString vppAccountRetired() const { return text("vppAccountRetired"); }

    // Connection check
    QString connectionErrorTitle() const { return text("connectionErrorTitle"); }
    QString serverConnectionFailed() const { return text("serverConnectionFailed"); }
    QString clientConnectionFailed() const { return text("clientConnectionFailed"); }

    // Home layout, sidebar and filters
    QString itemsLabel() const { return text("itemsLabel"); }
    QString installAll() const { return text("installAll"); }
    QString featuredHeading() const { return text("featuredHeading"); }
    QString allItemsHeading() const { return text("allItemsHeading"); }
    QString searchAllCategories() const { return text("searchAllCategories"); }
    QString alsoFoundHeading() const { return text("alsoFoundHeading"); }
    QString installingProgress() const { return text("installingProgress"); }
    QString waitingProgress() const { return text("waitingProgress"); }
    QString searchHint() const { return text("searchHint"); }
    QString clearSearch() const { return text("clearSearch"); }
    QString allStatuses() const { return text("allStatuses"); }
    QString installedStatus() const { return text("installedStatus"); }
    QString statusNotInstalled() const { return text("statusNotInstalled"); }
    QString deviceInfo() const { return text("deviceInfo"); }

    // Fileset list and items
    QString noSearchResults() const { return text("noSearchResults"); }
    QString noSearchResultsDetail() const { return text("noSearchResultsDetail"); }
    QString itemNotAvailable() const { return text("itemNotAvailable"); }
    QString updateAvailable() const { return text("updateAvailable"); }
    QString noDescription() const { return text("noDescription"); }
    QString rebootSoftNotice() const { return text("rebootSoftNotice"); }
    QString rebootHardNotice() const { return text("rebootHardNotice"); }

    // Locked and missing device notice
    QString deviceMissingTitle() const { return text("deviceMissingTitle"); }
    QString deviceLockedTitle() const { return text("deviceLockedTitle"); }
    QString deviceReportedMissing() const { return text("deviceReportedMissing"); }
    QString deviceCurrentlyLocked() const { return text("deviceCurrentlyLocked"); }
    QString kioskNotAvailable() const { return text("kioskNotAvailable"); }
    QString contactAdministrator() const { return text("contactAdministrator"); }
    QString callThisNumber() const { return text("callThisNumber"); }

    // Organization invitations
    QString organizationsTitle() const { return text("organizationsTitle"); }
    QString vppLicenceNotice() const { return text("vppLicenceNotice"); }
    QString joinButton() const { return text("joinButton"); }
    QString retiredLabel() const { return text("retiredLabel"); }
    QString noPendingInvitations() const { return text("noPendingInvitations"); }
    QString noPendingInvitationsDetail() const { return text("noPendingInvitationsDetail"); }

    // User notifications
    QString closeButton() const { return text("closeButton"); }
    QString closeNotification() const { return text("closeNotification"); }

    // Shared components
    QString failedToLoadData() const { return text("failedToLoadData"); }
    QString serverConnectionFailedShort() const { return text("serverConnectionFailedShort"); }
    QString checkConnectionOrContactAdmin() const { return text("checkConnectionOrContactAdmin"); }

    // Details screen
    QString backButton() const { return text("backButton"); }
    QString descriptionHeader() const { return text("descriptionHeader"); }
    QString updatedLabel() const { return text("updatedLabel"); }
    QString sizeLabel() const { return text("sizeLabel"); }
    QString statusLabel() const { return text("statusLabel"); }
    QString readMore() const { return text("readMore"); }
    QString readLess() const { return text("readLess"); }
    QString copyDescription() const { return text("copyDescription"); }

    // Fileset actions
    QString installButton() const { return text("installButton"); }
    QString uninstallButton() const { return text("uninstallButton"); }
    QString reinstallButton() const { return text("reinstallButton"); }
    QString goToAppStore() const { return text("goToAppStore"); }
    QString requestingText() const { return text("requestingText"); }
    QString requestedText() const { return text("requestedText"); }
    QString uninstallingText() const { return text("uninstallingText"); }
    QString moreOptions() const { return text("moreOptions"); }
    QString loadingText() const { return text("loadingText"); }
    QString installationRequested() const { return text("installationRequested"); }
    QString uninstallationRequested() const { return text("uninstallationRequested"); }
    QString cancelButton() const { return text("cancelButton"); }

    // Installation failure and licence dialogs
    QString installationFailedTitle() const { return text("installationFailedTitle"); }
    QString tryAgainButton() const { return text("tryAgainButton"); }
    QString copyDetailsButton() const { return text("copyDetailsButton"); }
    QString detailsCopied() const { return text("detailsCopied"); }
    QString errorLabel() const { return text("errorLabel"); }
    QString licenseProcessingFailedTitle() const { return text("licenseProcessingFailedTitle"); }
    QString installProblemTitle() const { return text("installProblemTitle"); }
    QString organizationInviteNeededTitle() const { return text("organizationInviteNeededTitle"); }
    QString vppLicenseNeededTitle() const { return text("vppLicenseNeededTitle"); }
    QString vppUserRetiredTitle() const { return text("vppUserRetiredTitle"); }
    QString dependencyNotInstallableDescription() const { return text("dependencyNotInstallableDescription"); }
    QString dependentInstalledDescription() const { return text("dependentInstalledDescription"); }
    QString installProblemDescription() const { return text("installProblemDescription"); }
    QString appStoreFatalErrorDescription() const { return text("appStoreFatalErrorDescription"); }
    QString notEnoughLicensesDescription() const { return text("notEnoughLicensesDescription"); }
    QString noVppTokenDescription() const { return text("noVppTokenDescription"); }
    QString assetNotDeviceAssignableDescription() const { return text("assetNotDeviceAssignableDescription"); }
    QString mdmEnrollmentMissingDescription() const { return text("mdmEnrollmentMissingDescription"); }
    QString unknownErrorDescription() const { return text("unknownErrorDescription"); }
    QString joinOrganizationDescription() const { return text("joinOrganizationDescription"); }
    QString askForInviteNote() const { return text("askForInviteNote"); }
    QString changesTakeTimeNote() const { return text("changesTakeTimeNote"); }

    // Information screen
    QString deviceInformation() const { return text("deviceInformation"); }
    QString serverInformation() const { return text("serverInformation"); }
    QString companyInformationTitle() const { return text("companyInformationTitle"); }
    QString noCompanyInformation() const { return text("noCompanyInformation"); }
    QString boostersNotConfigured() const { return text("boostersNotConfigured"); }
    QString sslEnabled() const { return text("sslEnabled"); }
    QString notConnectedText() const { return text("notConnectedText"); }
    QString connectedUpdatesFound() const { return text("connectedUpdatesFound"); }
    QString connectedNoUpdates() const { return text("connectedNoUpdates"); }
    QString clientArchived() const { return text("clientArchived"); }
    QString allRightsReserved() const { return text("allRightsReserved"); }
    QString footerNotice() const { return text("footerNotice"); }
    QString privacyPolicy() const { return text("privacyPolicy"); }
    QString addressLabel() const { return text("addressLabel"); }
    QString clientVersionLabel() const { return text("clientVersionLabel"); }
    QString platformLabel() const { return text("platformLabel"); }
    QString modelVersionLabel() const { return text("modelVersionLabel"); }
    QString tickleIntervalLabel() const { return text("tickleIntervalLabel"); }
    QString fileCheckIntervalLabel() const { return text("fileCheckIntervalLabel"); }
    QString serverLabel() const { return text("serverLabel"); }
    QString deviceNameLabel() const { return text("deviceNameLabel"); }
    QString serverConnectionLabel() const { return text("serverConnectionLabel"); }
    QString lastConnectedLabel() const { return text("lastConnectedLabel"); }

    // Verify button
    QString verifyDeviceButton() const { return text("verifyDeviceButton"); }
    QString verifyRequestPending() const { return text("verifyRequestPending"); }
    QString verifyRequestAccepted() const { return text("verifyRequestAccepted"); }
    QString verificationSent() const { return text("verificationSent"); }
    QString verificationFailed() const { return text("verificationFailed"); }

    // Texts with parameters
    QString appInstallationSuccessful(const QString &title) const;
    QString appUpdateInstallationSuccessful(const QString &title) const;
    QString appUninstallationSuccessful(const QString &title) const;
    QString appInstallationFailedWithError(const QString &title, const QString &error) const;
    QString appUninstallationFailedWithError(const QString &title, const QString &error) const;
    QString appInstallationFailed(const QString &title) const;
    QString appUninstallationFailed(const QString &title) const;
    QString uninstallDialogTitle(const QString &title) const;
    QString uninstallDialogContent(const QString &title) const;
    // The accessible name of a running installation's progress bar; `percent` is a number.
    QString downloadingProgress(const QString &percent) const;
    // A whole number as this language writes it ("10,000", "10.000").
    QString formatCount(qint64 count) const;
    QString installAllButton(qint64 count) const;
    QString installAllDialogTitle(const QString &category) const;
    QString installationOfItemsRequested(qint64 count) const;
    QString resultsInCategory(const QString &category) const;
    // With an empty version or build number these give the bare label ("App Version: "),
    // which is what the information screen shows before it knows the version.
    QString informationAppVersion(const QString &version) const;
    QString informationBuildNumber(const QString &buildNumber) const;
    QString couldNotLaunchUrl(const QString &address) const;
};

} // namespace kiosk
