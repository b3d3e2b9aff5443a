// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/locale.h"
#include "l10n/toolkit_translations.h"
#include "l10n/translate_language.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kiosk {

// The texts of the current language, for C++ and QML alike. One property per fixed text and
// one invokable per text with parameters; all of them notify through languageChanged, so
// QML bindings such as `text: Translate.installButton` follow a change of language.
// Starts in English until the application frame resolves the system's locale.
class Translate : public QObject, public TranslateTexts {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    // This object again, as a property that notifies on a change of language. A binding
    // that calls a text with parameters must reach it through here, as in
    // `text: Translate.texts.uninstallDialogTitle(title)`: calling an invokable registers no
    // dependency, so `Translate.uninstallDialogTitle(title)` would keep its first language.
    Q_PROPERTY(kiosk::Translate *texts READ texts NOTIFY languageChanged)

    // Categories
    Q_PROPERTY(QString allCategories READ allCategories NOTIFY languageChanged)
    Q_PROPERTY(QString categoriesLabel READ categoriesLabel NOTIFY languageChanged)

    // Type filter
    Q_PROPERTY(QString allTypes READ allTypes NOTIFY languageChanged)
    Q_PROPERTY(QString typeUpdates READ typeUpdates NOTIFY languageChanged)
    Q_PROPERTY(QString typeApps READ typeApps NOTIFY languageChanged)
    Q_PROPERTY(QString typeBooks READ typeBooks NOTIFY languageChanged)
    Q_PROPERTY(QString typeProfiles READ typeProfiles NOTIFY languageChanged)

    // Why a fileset failed or cannot be installed
    Q_PROPERTY(QString filesetHasUninstallableDependency READ filesetHasUninstallableDependency NOTIFY languageChanged)
    Q_PROPERTY(QString dependentFilesetStillInstalled READ dependentFilesetStillInstalled NOTIFY languageChanged)
    Q_PROPERTY(QString installationFailed READ installationFailed NOTIFY languageChanged)
    Q_PROPERTY(QString installationTimeoutExpired READ installationTimeoutExpired NOTIFY languageChanged)
    Q_PROPERTY(QString appleWebServicesUnexpectedError READ appleWebServicesUnexpectedError NOTIFY languageChanged)
    Q_PROPERTY(QString notEnoughLicenses READ notEnoughLicenses NOTIFY languageChanged)
    Q_PROPERTY(QString noVppTokenConfigured READ noVppTokenConfigured NOTIFY languageChanged)
    Q_PROPERTY(QString assetNotDeviceAssignable READ assetNotDeviceAssignable NOTIFY languageChanged)
    Q_PROPERTY(QString deviceShouldBeMdmEnrolled READ deviceShouldBeMdmEnrolled NOTIFY languageChanged)
    Q_PROPERTY(QString unknownErrorOccurred READ unknownErrorOccurred NOTIFY languageChanged)
    Q_PROPERTY(QString noVppUser READ noVppUser NOTIFY languageChanged)
    Q_PROPERTY(QString vppUserNotAssociated READ vppUserNotAssociated NOTIFY languageChanged)
    Q_PROPERTY(QString vppAccountRetired READ vppAccountRetired NOTIFY languageChanged)

    // Connection check
    Q_PROPERTY(QString connectionErrorTitle READ connectionErrorTitle NOTIFY languageChanged)
    Q_PROPERTY(QString serverConnectionFailed READ serverConnectionFailed NOTIFY languageChanged)
    Q_PROPERTY(QString clientConnectionFailed READ clientConnectionFailed NOTIFY languageChanged)

    // Home layout, sidebar and filters
    Q_PROPERTY(QString itemsLabel READ itemsLabel NOTIFY languageChanged)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY languageChanged)
    Q_PROPERTY(QString clearSearch READ clearSearch NOTIFY languageChanged)
    Q_PROPERTY(QString allStatuses READ allStatuses NOTIFY languageChanged)
    Q_PROPERTY(QString installedStatus READ installedStatus NOTIFY languageChanged)
    Q_PROPERTY(QString statusNotInstalled READ statusNotInstalled NOTIFY languageChanged)
    Q_PROPERTY(QString deviceInfo READ deviceInfo NOTIFY languageChanged)

    // Fileset list and items
    Q_PROPERTY(QString noSearchResults READ noSearchResults NOTIFY languageChanged)
    Q_PROPERTY(QString noSearchResultsDetail READ noSearchResultsDetail NOTIFY languageChanged)
    Q_PROPERTY(QString installAll READ installAll NOTIFY languageChanged)
    Q_PROPERTY(QString featuredHeading READ featuredHeading NOTIFY languageChanged)
    Q_PROPERTY(QString allItemsHeading READ allItemsHeading NOTIFY languageChanged)
    Q_PROPERTY(QString searchAllCategories READ searchAllCategories NOTIFY languageChanged)
    Q_PROPERTY(QString alsoFoundHeading READ alsoFoundHeading NOTIFY languageChanged)
    Q_PROPERTY(QString installingProgress READ installingProgress NOTIFY languageChanged)
    Q_PROPERTY(QString waitingProgress READ waitingProgress NOTIFY languageChanged)
    Q_PROPERTY(QString itemNotAvailable READ itemNotAvailable NOTIFY languageChanged)
    Q_PROPERTY(QString updateAvailable READ updateAvailable NOTIFY languageChanged)
    Q_PROPERTY(QString noDescription READ noDescription NOTIFY languageChanged)
    Q_PROPERTY(QString rebootSoftNotice READ rebootSoftNotice NOTIFY languageChanged)
    Q_PROPERTY(QString rebootHardNotice READ rebootHardNotice NOTIFY languageChanged)

    // Locked and missing device notice
    Q_PROPERTY(QString deviceMissingTitle READ deviceMissingTitle NOTIFY languageChanged)
    Q_PROPERTY(QString deviceLockedTitle READ deviceLockedTitle NOTIFY languageChanged)
    Q_PROPERTY(QString deviceReportedMissing READ deviceReportedMissing NOTIFY languageChanged)
    Q_PROPERTY(QString deviceCurrentlyLocked READ deviceCurrentlyLocked NOTIFY languageChanged)
    Q_PROPERTY(QString kioskNotAvailable READ kioskNotAvailable NOTIFY languageChanged)
    Q_PROPERTY(QString contactAdministrator READ contactAdministrator NOTIFY languageChanged)
    Q_PROPERTY(QString callThisNumber READ callThisNumber NOTIFY languageChanged)

    // Organization invitations
    Q_PROPERTY(QString organizationsTitle READ organizationsTitle NOTIFY languageChanged)
    Q_PROPERTY(QString vppLicenceNotice READ vppLicenceNotice NOTIFY languageChanged)
    Q_PROPERTY(QString joinButton READ joinButton NOTIFY languageChanged)
    Q_PROPERTY(QString retiredLabel READ retiredLabel NOTIFY languageChanged)
    Q_PROPERTY(QString noPendingInvitations READ noPendingInvitations NOTIFY languageChanged)
    Q_PROPERTY(QString noPendingInvitationsDetail READ noPendingInvitationsDetail NOTIFY languageChanged)

    // User notifications
    Q_PROPERTY(QString closeButton READ closeButton NOTIFY languageChanged)
    Q_PROPERTY(QString closeNotification READ closeNotification NOTIFY languageChanged)

    // Shared components
    Q_PROPERTY(QString failedToLoadData READ failedToLoadData NOTIFY languageChanged)
    Q_PROPERTY(QString serverConnectionFailedShort READ serverConnectionFailedShort NOTIFY languageChanged)
    Q_PROPERTY(QString checkConnectionOrContactAdmin READ checkConnectionOrContactAdmin NOTIFY languageChanged)

    // Details screen
    Q_PROPERTY(QString backButton READ backButton NOTIFY languageChanged)
    Q_PROPERTY(QString descriptionHeader READ descriptionHeader NOTIFY languageChanged)
    Q_PROPERTY(QString updatedLabel READ updatedLabel NOTIFY languageChanged)
    Q_PROPERTY(QString sizeLabel READ sizeLabel NOTIFY languageChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY languageChanged)
    Q_PROPERTY(QString readMore READ readMore NOTIFY languageChanged)
    Q_PROPERTY(QString readLess READ readLess NOTIFY languageChanged)
    Q_PROPERTY(QString copyDescription READ copyDescription NOTIFY languageChanged)

    // Fileset actions
    Q_PROPERTY(QString installButton READ installButton NOTIFY languageChanged)
    Q_PROPERTY(QString uninstallButton READ uninstallButton NOTIFY languageChanged)
    Q_PROPERTY(QString reinstallButton READ reinstallButton NOTIFY languageChanged)
    Q_PROPERTY(QString goToAppStore READ goToAppStore NOTIFY languageChanged)
    Q_PROPERTY(QString requestingText READ requestingText NOTIFY languageChanged)
    Q_PROPERTY(QString requestedText READ requestedText NOTIFY languageChanged)
    Q_PROPERTY(QString uninstallingText READ uninstallingText NOTIFY languageChanged)
    Q_PROPERTY(QString moreOptions READ moreOptions NOTIFY languageChanged)
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY languageChanged)
    Q_PROPERTY(QString installationRequested READ installationRequested NOTIFY languageChanged)
    Q_PROPERTY(QString uninstallationRequested READ uninstallationRequested NOTIFY languageChanged)
    Q_PROPERTY(QString cancelButton READ cancelButton NOTIFY languageChanged)

    // Installation failure and licence dialogs
    Q_PROPERTY(QString installationFailedTitle READ installationFailedTitle NOTIFY languageChanged)
    Q_PROPERTY(QString tryAgainButton READ tryAgainButton NOTIFY languageChanged)
    Q_PROPERTY(QString copyDetailsButton READ copyDetailsButton NOTIFY languageChanged)
    Q_PROPERTY(QString detailsCopied READ detailsCopied NOTIFY languageChanged)
    Q_PROPERTY(QString errorLabel READ errorLabel NOTIFY languageChanged)
    Q_PROPERTY(QString licenseProcessingFailedTitle READ licenseProcessingFailedTitle NOTIFY languageChanged)
    Q_PROPERTY(QString installProblemTitle READ installProblemTitle NOTIFY languageChanged)
    Q_PROPERTY(QString organizationInviteNeededTitle READ organizationInviteNeededTitle NOTIFY languageChanged)
    Q_PROPERTY(QString vppLicenseNeededTitle READ vppLicenseNeededTitle NOTIFY languageChanged)
    Q_PROPERTY(QString vppUserRetiredTitle READ vppUserRetiredTitle NOTIFY languageChanged)
    Q_PROPERTY(QString dependencyNotInstallableDescription READ dependencyNotInstallableDescription NOTIFY languageChanged)
    Q_PROPERTY(QString dependentInstalledDescription READ dependentInstalledDescription NOTIFY languageChanged)
    Q_PROPERTY(QString installProblemDescription READ installProblemDescription NOTIFY languageChanged)
    Q_PROPERTY(QString appStoreFatalErrorDescription READ appStoreFatalErrorDescription NOTIFY languageChanged)
    Q_PROPERTY(QString notEnoughLicensesDescription READ notEnoughLicensesDescription NOTIFY languageChanged)
    Q_PROPERTY(QString noVppTokenDescription READ noVppTokenDescription NOTIFY languageChanged)
    Q_PROPERTY(QString assetNotDeviceAssignableDescription READ assetNotDeviceAssignableDescription NOTIFY languageChanged)
    Q_PROPERTY(QString mdmEnrollmentMissingDescription READ mdmEnrollmentMissingDescription NOTIFY languageChanged)
    Q_PROPERTY(QString unknownErrorDescription READ unknownErrorDescription NOTIFY languageChanged)
    Q_PROPERTY(QString joinOrganizationDescription READ joinOrganizationDescription NOTIFY languageChanged)
    Q_PROPERTY(QString askForInviteNote READ askForInviteNote NOTIFY languageChanged)
    Q_PROPERTY(QString changesTakeTimeNote READ changesTakeTimeNote NOTIFY languageChanged)

    // Information screen
    Q_PROPERTY(QString deviceInformation READ deviceInformation NOTIFY languageChanged)
    Q_PROPERTY(QString serverInformation READ serverInformation NOTIFY languageChanged)
    Q_PROPERTY(QString companyInformationTitle READ companyInformationTitle NOTIFY languageChanged)
    Q_PROPERTY(QString noCompanyInformation READ noCompanyInformation NOTIFY languageChanged)
    Q_PROPERTY(QString boostersNotConfigured READ boostersNotConfigured NOTIFY languageChanged)
    Q_PROPERTY(QString sslEnabled READ sslEnabled NOTIFY languageChanged)
    Q_PROPERTY(QString notConnectedText READ notConnectedText NOTIFY languageChanged)
    Q_PROPERTY(QString connectedUpdatesFound READ connectedUpdatesFound NOTIFY languageChanged)
    Q_PROPERTY(QString connectedNoUpdates READ connectedNoUpdates NOTIFY languageChanged)
    Q_PROPERTY(QString clientArchived READ clientArchived NOTIFY languageChanged)
    Q_PROPERTY(QString allRightsReserved READ allRightsReserved NOTIFY languageChanged)
    Q_PROPERTY(QString footerNotice READ footerNotice NOTIFY languageChanged)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy NOTIFY languageChanged)
    Q_PROPERTY(QString addressLabel READ addressLabel NOTIFY languageChanged)
    Q_PROPERTY(QString clientVersionLabel READ clientVersionLabel NOTIFY languageChanged)
    Q_PROPERTY(QString platformLabel READ platformLabel NOTIFY languageChanged)
    Q_PROPERTY(QString modelVersionLabel READ modelVersionLabel NOTIFY languageChanged)
    Q_PROPERTY(QString tickleIntervalLabel READ tickleIntervalLabel NOTIFY languageChanged)
    Q_PROPERTY(QString fileCheckIntervalLabel READ fileCheckIntervalLabel NOTIFY languageChanged)
    Q_PROPERTY(QString serverLabel READ serverLabel NOTIFY languageChanged)
    Q_PROPERTY(QString deviceNameLabel READ deviceNameLabel NOTIFY languageChanged)
    Q_PROPERTY(QString serverConnectionLabel READ serverConnectionLabel NOTIFY languageChanged)
    Q_PROPERTY(QString lastConnectedLabel READ lastConnectedLabel NOTIFY languageChanged)

    // Verify button
    Q_PROPERTY(QString verifyDeviceButton READ verifyDeviceButton NOTIFY languageChanged)
    Q_PROPERTY(QString verifyRequestPending READ verifyRequestPending NOTIFY languageChanged)
    Q_PROPERTY(QString verifyRequestAccepted READ verifyRequestAccepted NOTIFY languageChanged)
    Q_PROPERTY(QString verificationSent READ verificationSent NOTIFY languageChanged)
    Q_PROPERTY(QString verificationFailed READ verificationFailed NOTIFY languageChanged)

public:
    static Translate *instance();
    // QML's factory: the one instance, owned by C++.
    static Translate *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString localeName() const override;
    QString text(const char *key) const override;
    Translate *texts() { return this; }

    // The texts of the current language; replaced (not changed) by each load.
    const TranslateLanguage &current() const { return *m_language; }
    // The locale last resolved by applyPreferredLocale, script included.
    const Locale &resolvedLocale() const { return m_resolvedLocale; }

    // Makes these texts current. languageChanged is emitted when the language differs from
    // the current one; Qt's own texts follow.
    void setLanguage(std::unique_ptr<TranslateLanguage> language);
    // Resolves the preferred locale against the supported ones, loads its texts through the
    // delegate and makes them current. Returns the resolved locale.
    Locale applyPreferredLocale(const std::optional<Locale> &preferred);
    // The same for the system's preferred locale; run at start and when the system's locale
    // changes.
    Q_INVOKABLE void applySystemLocale();

    Q_INVOKABLE QString appInstallationSuccessful(const QString &title) const
    {
        return TranslateTexts::appInstallationSuccessful(title);
    }
    Q_INVOKABLE QString appUpdateInstallationSuccessful(const QString &title) const
    {
        return TranslateTexts::appUpdateInstallationSuccessful(title);
    }
    Q_INVOKABLE QString appUninstallationSuccessful(const QString &title) const
    {
        return TranslateTexts::appUninstallationSuccessful(title);
    }
    Q_INVOKABLE QString appInstallationFailedWithError(const QString &title, const QString &error) const
    {
        return TranslateTexts::appInstallationFailedWithError(title, error);
    }
    Q_INVOKABLE QString appUninstallationFailedWithError(const QString &title, const QString &error) const
    {
        return TranslateTexts::appUninstallationFailedWithError(title, error);
    }
    Q_INVOKABLE QString appInstallationFailed(const QString &title) const
    {
        return TranslateTexts::appInstallationFailed(title);
    }
    Q_INVOKABLE QString appUninstallationFailed(const QString &title) const
    {
        return TranslateTexts::appUninstallationFailed(title);
    }
    Q_INVOKABLE QString uninstallDialogTitle(const QString &title) const
    {
        return TranslateTexts::uninstallDialogTitle(title);
    }
    Q_INVOKABLE QString uninstallDialogContent(const QString &title) const
    {
        return TranslateTexts::uninstallDialogContent(title);
    }
    Q_INVOKABLE QString downloadingProgress(const QString &percent) const
    {
        return TranslateTexts::downloadingProgress(percent);
    }
    Q_INVOKABLE QString installAllDialogTitle(const QString &category) const
    {
        return TranslateTexts::installAllDialogTitle(category);
    }
    Q_INVOKABLE QString resultsInCategory(const QString &category) const
    {
        return TranslateTexts::resultsInCategory(category);
    }
    Q_INVOKABLE QString informationAppVersion(const QString &version) const
    {
        return TranslateTexts::informationAppVersion(version);
    }
    Q_INVOKABLE QString informationBuildNumber(const QString &buildNumber) const
    {
        return TranslateTexts::informationBuildNumber(buildNumber);
    }
    Q_INVOKABLE QString couldNotLaunchUrl(const QString &address) const
    {
        return TranslateTexts::couldNotLaunchUrl(address);
    }

Q_SIGNALS:
    void languageChanged();

private:
    Translate();

    std::unique_ptr<TranslateLanguage> m_language;
    Locale m_resolvedLocale;
    ToolkitTranslations m_toolkit;
};

} // namespace kiosk
