<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="allCategories">
        <source>All Categories</source>
        <translation>All Categories</translation>
    </message>
    <message id="categoriesLabel">
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message id="allTypes">
        <source>All Types</source>
        <translation>All Types</translation>
    </message>
    <message id="typeUpdates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="typeApps">
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message id="typeBooks">
        <source>Books</source>
        <translation>Books</translation>
    </message>
    <message id="typeProfiles">
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message id="filesetHasUninstallableDependency">
        <source>Fileset has an uninstallable dependency</source>
        <translation>Fileset has an uninstallable dependency</translation>
    </message>
    <message id="dependentFilesetStillInstalled">
        <source>Dependent fileset is still installed</source>
        <translation>Dependent fileset is still installed</translation>
    </message>
    <message id="installationFailed">
        <source>Installation failed</source>
        <translation>Installation failed</translation>
    </message>
    <message id="installationTimeoutExpired">
        <source>Installation timeout expired</source>
        <translation>Installation timeout expired</translation>
    </message>
    <message id="appleWebServicesUnexpectedError">
        <source>Apple Web Services returned an unexpected error.</source>
        <translation>Apple Web Services returned an unexpected error.</translation>
    </message>
    <message id="notEnoughLicenses">
        <source>Not enough licenses.</source>
        <translation>Not enough licenses.</translation>
    </message>
    <message id="noVppTokenConfigured">
        <source>No VPP token is configured.</source>
        <translation>No VPP token is configured.</translation>
    </message>
    <message id="assetNotDeviceAssignable">
        <source>Asset is not assignable. It should be assigned to a user.</source>
        <translation>Asset is not assignable. It should be assigned to a user.</translation>
    </message>
    <message id="deviceShouldBeMdmEnrolled">
        <source>Device should be MDM-enrolled.</source>
        <translation>Device should be MDM-enrolled.</translation>
    </message>
    <message id="unknownErrorOccurred">
        <source>An unknown error has occurred.</source>
        <translation>An unknown error has occurred.</translation>
    </message>
    <message id="noVppUser">
        <source>No VPP user.</source>
        <translation>No VPP user.</translation>
    </message>
    <message id="vppUserNotAssociated">
        <source>VPP user not associated.</source>
        <translation>VPP user not associated.</translation>
    </message>
    <message id="vppAccountRetired">
        <source>Acquired (but your VPP account was retired)</source>
        <translation>Acquired (but your VPP account was retired)</translation>
    </message>
    <message id="appInstallationSuccessful">
        <source>%1 successfully installed</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 successfully installed</translation>
    </message>
    <message id="appUpdateInstallationSuccessful">
        <source>%1 successfully scheduled for installation</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 successfully scheduled for installation</translation>
    </message>
    <message id="appUninstallationSuccessful">
        <source>%1 successfully uninstalled</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 successfully uninstalled</translation>
    </message>
    <message id="appInstallationFailedWithError">
        <source>Installation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation>Installation of %1 failed: %2. Please try again later or contact your Administrator</translation>
    </message>
    <message id="appUninstallationFailedWithError">
        <source>Uninstallation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation>Uninstallation of %1 failed: %2. Please try again later or contact your Administrator</translation>
    </message>
    <message id="appInstallationFailed">
        <source>Installation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>Installation of %1 failed. Please try again later or contact your Administrator</translation>
    </message>
    <message id="appUninstallationFailed">
        <source>Uninstallation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>Uninstallation of %1 failed. Please try again later or contact your Administrator</translation>
    </message>
    <message id="uninstallDialogTitle">
        <source>Uninstall %1</source>
        <extracomment>%1: title</extracomment>
        <translation>Uninstall %1</translation>
    </message>
    <message id="uninstallDialogContent">
        <source>Are you sure you want to uninstall %1?</source>
        <extracomment>%1: title</extracomment>
        <translation>Are you sure you want to uninstall %1?</translation>
    </message>
    <message id="informationAppVersion">
        <source>App Version: %1</source>
        <extracomment>%1: version</extracomment>
        <translation>App Version: %1</translation>
    </message>
    <message id="informationBuildNumber">
        <source>Build Number: %1</source>
        <extracomment>%1: build number</extracomment>
        <translation>Build Number: %1</translation>
    </message>
    <message id="couldNotLaunchUrl">
        <source>Could not launch %1</source>
        <extracomment>%1: address</extracomment>
        <translation>Could not launch %1</translation>
    </message>
    <message id="connectionErrorTitle">
        <source>Connection Error</source>
        <translation>Connection Error</translation>
    </message>
    <message id="serverConnectionFailed">
        <source>Connection to the server failed. Please check your internet connection or contact your admin.</source>
        <translation>Connection to the server failed. Please check your internet connection or contact your admin.</translation>
    </message>
    <message id="clientConnectionFailed">
        <source>Connection to the client failed. Please contact your admin.</source>
        <translation>Connection to the client failed. Please contact your admin.</translation>
    </message>
    <message id="itemsLabel">
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message id="searchHint">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="allStatuses">
        <source>All Statuses</source>
        <translation>All Statuses</translation>
    </message>
    <message id="installedStatus">
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message id="statusNotInstalled">
        <source>Not Installed</source>
        <translation>Not Installed</translation>
    </message>
    <message id="deviceInfo">
        <source>Device Info</source>
        <translation>Device Info</translation>
    </message>
    <message id="noSearchResults">
        <source>No search results found</source>
        <translation>No search results found</translation>
    </message>
    <message id="noSearchResultsDetail">
        <source>There are no items that match your search</source>
        <translation>There are no items that match your search</translation>
    </message>
    <message id="installAllButton">
        <source>Install All (%1)</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Install All (%1)</translation>
    </message>
    <message id="installAllDialogTitle">
        <source>Install All in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Install All in %1</translation>
    </message>
    <message id="installAll">
        <source>Install All</source>
        <translation>Install All</translation>
    </message>
    <message id="featuredHeading">
        <source>Featured</source>
        <translation>Featured</translation>
    </message>
    <message id="allItemsHeading">
        <source>All Items</source>
        <translation>All Items</translation>
    </message>
    <message id="resultsInCategory">
        <source>Results in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Results in %1</translation>
    </message>
    <message id="searchAllCategories">
        <source>Search all categories</source>
        <translation>Search all categories</translation>
    </message>
    <message id="alsoFoundHeading">
        <source>Also found in publisher or description</source>
        <translation>Also found in publisher or description</translation>
    </message>
    <message id="itemNotAvailable">
        <source>This item is not available on this device.</source>
        <translation>This item is not available on this device.</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message id="noDescription">
        <source>No Description</source>
        <translation>No Description</translation>
    </message>
    <message id="rebootSoftNotice">
        <source>This installation requires a restart of the device</source>
        <translation>This installation requires a restart of the device</translation>
    </message>
    <message id="rebootHardNotice">
        <source>Device will restart during installation</source>
        <translation>Device will restart during installation</translation>
    </message>
    <message id="deviceMissingTitle">
        <source>Device Missing</source>
        <translation>Device Missing</translation>
    </message>
    <message id="deviceLockedTitle">
        <source>Device Locked</source>
        <translation>Device Locked</translation>
    </message>
    <message id="deviceReportedMissing">
        <source>This device has been reported missing.</source>
        <translation>This device has been reported missing.</translation>
    </message>
    <message id="deviceCurrentlyLocked">
        <source>This device is currently locked.</source>
        <translation>This device is currently locked.</translation>
    </message>
    <message id="kioskNotAvailable">
        <source>Self-service Kiosk is not available.</source>
        <translation>Self-service Kiosk is not available.</translation>
    </message>
    <message id="contactAdministrator">
        <source>Please contact your administrator.</source>
        <translation>Please contact your administrator.</translation>
    </message>
    <message id="callThisNumber">
        <source>Please call this number:</source>
        <translation>Please call this number:</translation>
    </message>
    <message id="organizationsTitle">
        <source>Organizations</source>
        <translation>Organizations</translation>
    </message>
    <message id="vppLicenceNotice">
        <source>You will not be able to download any books or apps requiring a licence until your registration is complete.</source>
        <translation>You will not be able to download any books or apps requiring a licence until your registration is complete.</translation>
    </message>
    <message id="joinButton">
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message id="retiredLabel">
        <source>Retired</source>
        <translation>Retired</translation>
    </message>
    <message id="noPendingInvitations">
        <source>No pending invitations</source>
        <translation>No pending invitations</translation>
    </message>
    <message id="noPendingInvitationsDetail">
        <source>There are currently no pending invites for organizations.</source>
        <translation>There are currently no pending invites for organizations.</translation>
    </message>
    <message id="closeButton">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="closeNotification">
        <source>Close notification</source>
        <translation>Close notification</translation>
    </message>
    <message id="failedToLoadData">
        <source>Failed to load data</source>
        <translation>Failed to load data</translation>
    </message>
    <message id="serverConnectionFailedShort">
        <source>Connection to the server failed.</source>
        <translation>Connection to the server failed.</translation>
    </message>
    <message id="checkConnectionOrContactAdmin">
        <source>Please check your internet connection or contact your admin.</source>
        <translation>Please check your internet connection or contact your admin.</translation>
    </message>
    <message id="backButton">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="descriptionHeader">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="updatedLabel">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="statusLabel">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="readMore">
        <source>Read More</source>
        <translation>Read More</translation>
    </message>
    <message id="readLess">
        <source>Read Less</source>
        <translation>Read Less</translation>
    </message>
    <message id="copyDescription">
        <source>Copy the whole description</source>
        <translation>Copy the whole description</translation>
    </message>
    <message id="installButton">
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message id="uninstallButton">
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message id="reinstallButton">
        <source>Reinstall</source>
        <translation>Reinstall</translation>
    </message>
    <message id="goToAppStore">
        <source>Go to App Store</source>
        <translation>Go to App Store</translation>
    </message>
    <message id="requestingText">
        <source>Requesting...</source>
        <translation>Requesting...</translation>
    </message>
    <message id="requestedText">
        <source>Requested</source>
        <translation>Requested</translation>
    </message>
    <message id="uninstallingText">
        <source>Uninstalling...</source>
        <translation>Uninstalling...</translation>
    </message>
    <message id="moreOptions">
        <source>More Options</source>
        <translation>More Options</translation>
    </message>
    <message id="installationRequested">
        <source>Installation successfully requested</source>
        <translation>Installation successfully requested</translation>
    </message>
    <message id="installationOfItemsRequested">
        <source>Installation of %1 items successfully requested</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Installation of %1 items successfully requested</translation>
    </message>
    <message id="uninstallationRequested">
        <source>Uninstallation successfully requested</source>
        <translation>Uninstallation successfully requested</translation>
    </message>
    <message id="cancelButton">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="downloadingProgress">
        <source>Downloading %1 %</source>
        <extracomment>%1: percent, a number</extracomment>
        <translation>Downloading %1 %</translation>
    </message>
    <message id="installingProgress">
        <source>Installing…</source>
        <translation>Installing…</translation>
    </message>
    <message id="waitingProgress">
        <source>Waiting…</source>
        <translation>Waiting…</translation>
    </message>
    <message id="loadingText">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="installationFailedTitle">
        <source>Installation failed</source>
        <translation>Installation failed</translation>
    </message>
    <message id="copyDetailsButton">
        <source>Copy Details</source>
        <translation>Copy Details</translation>
    </message>
    <message id="detailsCopied">
        <source>Details copied</source>
        <translation>Details copied</translation>
    </message>
    <message id="tryAgainButton">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="errorLabel">
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message id="licenseProcessingFailedTitle">
        <source>We were unable to process your license for</source>
        <translation>We were unable to process your license for</translation>
    </message>
    <message id="installProblemTitle">
        <source>There was a problem while trying to install</source>
        <translation>There was a problem while trying to install</translation>
    </message>
    <message id="organizationInviteNeededTitle">
        <source>Organization invite needed</source>
        <translation>Organization invite needed</translation>
    </message>
    <message id="vppLicenseNeededTitle">
        <source>VPP License needed</source>
        <translation>VPP License needed</translation>
    </message>
    <message id="vppUserRetiredTitle">
        <source>VPP User is retired</source>
        <translation>VPP User is retired</translation>
    </message>
    <message id="dependencyNotInstallableDescription">
        <source>Fileset has an uninstallable dependency. Please contact your admin.</source>
        <translation>Fileset has an uninstallable dependency. Please contact your admin.</translation>
    </message>
    <message id="dependentInstalledDescription">
        <source>Dependent fileset is still installed. Please contact your admin</source>
        <translation>Dependent fileset is still installed. Please contact your admin</translation>
    </message>
    <message id="installProblemDescription">
        <source>Please try again or contact your admin.</source>
        <translation>Please try again or contact your admin.</translation>
    </message>
    <message id="appStoreFatalErrorDescription">
        <source>Apple Web Service returned an unexpected error. Please try again or contact your admin.</source>
        <translation>Apple Web Service returned an unexpected error. Please try again or contact your admin.</translation>
    </message>
    <message id="notEnoughLicensesDescription">
        <source>Not enough licenses. Please contact your admin.</source>
        <translation>Not enough licenses. Please contact your admin.</translation>
    </message>
    <message id="noVppTokenDescription">
        <source>No VPP token is configured. Please contact your admin.</source>
        <translation>No VPP token is configured. Please contact your admin.</translation>
    </message>
    <message id="assetNotDeviceAssignableDescription">
        <source>Asset is not device assignable. It should be assigned to a user. Please contact your admin.</source>
        <translation>Asset is not device assignable. It should be assigned to a user. Please contact your admin.</translation>
    </message>
    <message id="mdmEnrollmentMissingDescription">
        <source>MDM Enrollment is missing. Please contact your admin.</source>
        <translation>MDM Enrollment is missing. Please contact your admin.</translation>
    </message>
    <message id="unknownErrorDescription">
        <source>An Unknown error has occurred. Please try again or contact your admin.</source>
        <translation>An Unknown error has occurred. Please try again or contact your admin.</translation>
    </message>
    <message id="joinOrganizationDescription">
        <source>can be downloaded after you join the relevant organization.</source>
        <translation>can be downloaded after you join the relevant organization.</translation>
    </message>
    <message id="askForInviteNote">
        <source>Ask your admin for an invite.</source>
        <translation>Ask your admin for an invite.</translation>
    </message>
    <message id="changesTakeTimeNote">
        <source>After joining it will maybe take some time for changes to apply.</source>
        <translation>After joining it will maybe take some time for changes to apply.</translation>
    </message>
    <message id="deviceInformation">
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="serverInformation">
        <source>Server Information</source>
        <translation>Server Information</translation>
    </message>
    <message id="companyInformationTitle">
        <source>Company Information</source>
        <translation>Company Information</translation>
    </message>
    <message id="noCompanyInformation">
        <source>No company information available</source>
        <translation>No company information available</translation>
    </message>
    <message id="boostersNotConfigured">
        <source>Boosters are not configured for this client</source>
        <translation>Boosters are not configured for this client</translation>
    </message>
    <message id="sslEnabled">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="notConnectedText">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="connectedUpdatesFound">
        <source>Connected (updates found)</source>
        <translation>Connected (updates found)</translation>
    </message>
    <message id="connectedNoUpdates">
        <source>Connected (no updates)</source>
        <translation>Connected (no updates)</translation>
    </message>
    <message id="clientArchived">
        <source>Client is archived.</source>
        <translation>Client is archived.</translation>
    </message>
    <message id="allRightsReserved">
        <source>All Rights Reserved.</source>
        <translation>All Rights Reserved.</translation>
    </message>
    <message id="footerNotice">
        <source>This application has the potential to report information to the enrollment server. These settings are controlled by your local administrator.</source>
        <translation>This application has the potential to report information to the enrollment server. These settings are controlled by your local administrator.</translation>
    </message>
    <message id="privacyPolicy">
        <source>Tessaro Privacy Policy</source>
        <translation>Tessaro Privacy Policy</translation>
    </message>
    <message id="addressLabel">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="clientVersionLabel">
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message id="platformLabel">
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message id="modelVersionLabel">
        <source>Model Version</source>
        <translation>Model Version</translation>
    </message>
    <message id="tickleIntervalLabel">
        <source>Tickle Interval</source>
        <translation>Tickle Interval</translation>
    </message>
    <message id="fileCheckIntervalLabel">
        <source>File Check Interval</source>
        <translation>File Check Interval</translation>
    </message>
    <message id="serverLabel">
        <source>Tessaro Server</source>
        <translation>Tessaro Server</translation>
    </message>
    <message id="deviceNameLabel">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="serverConnectionLabel">
        <source>Server Connection</source>
        <translation>Server Connection</translation>
    </message>
    <message id="lastConnectedLabel">
        <source>Last Successful Connection</source>
        <translation>Last Successful Connection</translation>
    </message>
    <message id="verifyDeviceButton">
        <source>Verify Device</source>
        <translation>Verify Device</translation>
    </message>
    <message id="verifyRequestPending">
        <source>Verify Request Pending</source>
        <translation>Verify Request Pending</translation>
    </message>
    <message id="verifyRequestAccepted">
        <source>Verify Request Accepted</source>
        <translation>Verify Request Accepted</translation>
    </message>
    <message id="verificationSent">
        <source>Verification sent successfully</source>
        <translation>Verification sent successfully</translation>
    </message>
    <message id="verificationFailed">
        <source>Verification Failed</source>
        <translation>Verification Failed</translation>
    </message>
</context>
</TS>
