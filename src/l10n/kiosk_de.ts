<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="allCategories">
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message id="categoriesLabel">
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message id="allTypes">
        <source>All Types</source>
        <translation>Alle Typen</translation>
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
        <translation>Bücher</translation>
    </message>
    <message id="typeProfiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="filesetHasUninstallableDependency">
        <source>Fileset has an uninstallable dependency</source>
        <translation>Das Fileset weist eine nicht installierbare Abhängigkeit auf.</translation>
    </message>
    <message id="dependentFilesetStillInstalled">
        <source>Dependent fileset is still installed</source>
        <translation>Der abhängige Dateisatz ist noch installiert.</translation>
    </message>
    <message id="installationFailed">
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen.</translation>
    </message>
    <message id="installationTimeoutExpired">
        <source>Installation timeout expired</source>
        <translation>Abbruch! Zeitüberschreitung bei der Installation.</translation>
    </message>
    <message id="appleWebServicesUnexpectedError">
        <source>Apple Web Services returned an unexpected error.</source>
        <translation>Apple Web Services gaben einen unerwarteten Fehler zurück.</translation>
    </message>
    <message id="notEnoughLicenses">
        <source>Not enough licenses.</source>
        <translation>Nicht genügend Lizenzen.</translation>
    </message>
    <message id="noVppTokenConfigured">
        <source>No VPP token is configured.</source>
        <translation>Es ist kein VPP-Token konfiguriert.</translation>
    </message>
    <message id="assetNotDeviceAssignable">
        <source>Asset is not assignable. It should be assigned to a user.</source>
        <translation>Anlage ist nicht zuweisbar. Es sollte einem Nutzer zugewiesen werden.</translation>
    </message>
    <message id="deviceShouldBeMdmEnrolled">
        <source>Device should be MDM-enrolled.</source>
        <translation>Gerät sollte MDM-registriert sein.</translation>
    </message>
    <message id="unknownErrorOccurred">
        <source>An unknown error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message id="noVppUser">
        <source>No VPP user.</source>
        <translation>Kein VPP Nutzer.</translation>
    </message>
    <message id="vppUserNotAssociated">
        <source>VPP user not associated.</source>
        <translation>VPP Nutzer nicht assoziiert.</translation>
    </message>
    <message id="vppAccountRetired">
        <source>Acquired (but your VPP account was retired)</source>
        <translation>Erworben (Jedoch wurde Ihr VPP-Konto deaktiviert).</translation>
    </message>
    <message id="appInstallationSuccessful">
        <source>%1 successfully installed</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 wurde erfolgreich installiert</translation>
    </message>
    <message id="appUpdateInstallationSuccessful">
        <source>%1 successfully scheduled for installation</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 wurde erfolgreich für die Installation geplant</translation>
    </message>
    <message id="appUninstallationSuccessful">
        <source>%1 successfully uninstalled</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 erfolgreich deinstalliert</translation>
    </message>
    <message id="appInstallationFailedWithError">
        <source>Installation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation>%1 Installation ist fehlgeschlagen mit folgendem Fehler: %2. Bitte versuchen Sie es zu einem späteren Zeipunkt oder kontaktieren Sie ihren Administrator</translation>
    </message>
    <message id="appUninstallationFailedWithError">
        <source>Uninstallation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation> Deinstallation von %1 fehlgeschlagen: %2. Bitte versuchen Sie es zu einem späteren Zeipunkt oder kontaktieren Sie ihren Administrator</translation>
    </message>
    <message id="appInstallationFailed">
        <source>Installation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 Installation ist fehlgeschlagen. Bitte versuchen Sie es zu einem späteren Zeipunkt oder kontaktieren Sie ihren Administrator</translation>
    </message>
    <message id="appUninstallationFailed">
        <source>Uninstallation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>Deinstallation von %1 fehlgeschlagen. Bitte versuchen Sie es zu einem späteren Zeipunkt oder kontaktieren Sie ihren Administrator</translation>
    </message>
    <message id="uninstallDialogTitle">
        <source>Uninstall %1</source>
        <extracomment>%1: title</extracomment>
        <translation>Deinstalliere %1</translation>
    </message>
    <message id="uninstallDialogContent">
        <source>Are you sure you want to uninstall %1?</source>
        <extracomment>%1: title</extracomment>
        <translation>Sind Sie sicher dass Sie %1 deinstallieren wollen?</translation>
    </message>
    <message id="informationAppVersion">
        <source>App Version: %1</source>
        <extracomment>%1: version</extracomment>
        <translation>App Version: %1</translation>
    </message>
    <message id="informationBuildNumber">
        <source>Build Number: %1</source>
        <extracomment>%1: build number</extracomment>
        <translation>Build Nummer: %1</translation>
    </message>
    <message id="couldNotLaunchUrl">
        <source>Could not launch %1</source>
        <extracomment>%1: address</extracomment>
        <translation>Konnte nicht gestartet werden %1</translation>
    </message>
    <message id="connectionErrorTitle">
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message id="serverConnectionFailed">
        <source>Connection to the server failed. Please check your internet connection or contact your admin.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. Bitte überprüfen Sie Ihre Internetverbindung oder kontaktieren Sie Ihren Administrator.</translation>
    </message>
    <message id="clientConnectionFailed">
        <source>Connection to the client failed. Please contact your admin.</source>
        <translation>Die Verbindung zum Klienten ist fehlgeschlagen. Bitte kontaktieren Sie Ihren Administrator.</translation>
    </message>
    <message id="itemsLabel">
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message id="searchHint">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message id="allStatuses">
        <source>All Statuses</source>
        <translation>Alle Status</translation>
    </message>
    <message id="installedStatus">
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message id="statusNotInstalled">
        <source>Not Installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message id="deviceInfo">
        <source>Device Info</source>
        <translation>Gerät Info</translation>
    </message>
    <message id="noSearchResults">
        <source>No search results found</source>
        <translation>Es konnten keine Ergebnisse gefunden werden</translation>
    </message>
    <message id="noSearchResultsDetail">
        <source>There are no items that match your search</source>
        <translation>Es konnten keine Einträge zu Ihrer Suche gefunden werden</translation>
    </message>
    <message id="installAllButton">
        <source>Install All (%1)</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Alle installieren (%1)</translation>
    </message>
    <message id="installAllDialogTitle">
        <source>Install All in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Alle in %1 installieren</translation>
    </message>
    <message id="installAll">
        <source>Install All</source>
        <translation>Alle installieren</translation>
    </message>
    <message id="featuredHeading">
        <source>Featured</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="allItemsHeading">
        <source>All Items</source>
        <translation>Alle Elemente</translation>
    </message>
    <message id="resultsInCategory">
        <source>Results in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Ergebnisse in %1</translation>
    </message>
    <message id="searchAllCategories">
        <source>Search all categories</source>
        <translation>In allen Kategorien suchen</translation>
    </message>
    <message id="alsoFoundHeading">
        <source>Also found in publisher or description</source>
        <translation>Auch gefunden bei Herausgeber oder Beschreibung</translation>
    </message>
    <message id="itemNotAvailable">
        <source>This item is not available on this device.</source>
        <translation>Dieses Element ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="noDescription">
        <source>No Description</source>
        <translation>Keine Beschreibung</translation>
    </message>
    <message id="rebootSoftNotice">
        <source>This installation requires a restart of the device</source>
        <translation>Diese Installation erfordert einen Neustart des Geräts</translation>
    </message>
    <message id="rebootHardNotice">
        <source>Device will restart during installation</source>
        <translation>Das Gerät wird während der Installation neu gestartet</translation>
    </message>
    <message id="deviceMissingTitle">
        <source>Device Missing</source>
        <translation>Gerät vermisst</translation>
    </message>
    <message id="deviceLockedTitle">
        <source>Device Locked</source>
        <translation>Gerät gesperrt</translation>
    </message>
    <message id="deviceReportedMissing">
        <source>This device has been reported missing.</source>
        <translation>Dieses Gerät wurde als vermisst gemeldet.</translation>
    </message>
    <message id="deviceCurrentlyLocked">
        <source>This device is currently locked.</source>
        <translation>Dieses Gerät ist derzeit gesperrt.</translation>
    </message>
    <message id="kioskNotAvailable">
        <source>Self-service Kiosk is not available.</source>
        <translation>Der Selbstbedienungskiosk ist derzeit nicht erreichbar.</translation>
    </message>
    <message id="contactAdministrator">
        <source>Please contact your administrator.</source>
        <translation>Bitte kontaktieren Sie Ihren Administrator.</translation>
    </message>
    <message id="callThisNumber">
        <source>Please call this number:</source>
        <translation>Bitte rufen Sie diese Nummer an:</translation>
    </message>
    <message id="organizationsTitle">
        <source>Organizations</source>
        <translation>Organisationen</translation>
    </message>
    <message id="vppLicenceNotice">
        <source>You will not be able to download any books or apps requiring a licence until your registration is complete.</source>
        <translation>Bis Ihre Registrierung abgeschlossen ist, können Sie keine Bücher oder Apps herunterladen, für die eine Lizenz erforderlich ist.</translation>
    </message>
    <message id="joinButton">
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message id="retiredLabel">
        <source>Retired</source>
        <translation>Deaktiviert</translation>
    </message>
    <message id="noPendingInvitations">
        <source>No pending invitations</source>
        <translation>Keine ausstehenden Einladungen</translation>
    </message>
    <message id="noPendingInvitationsDetail">
        <source>There are currently no pending invites for organizations.</source>
        <translation>Derzeit sind keine Einladungen für Organisationen ausstehend.</translation>
    </message>
    <message id="closeButton">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="closeNotification">
        <source>Close notification</source>
        <translation>Mitteilung schließen</translation>
    </message>
    <message id="failedToLoadData">
        <source>Failed to load data</source>
        <translation>Daten konnten nicht abgerufen werden</translation>
    </message>
    <message id="serverConnectionFailedShort">
        <source>Connection to the server failed.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
    <message id="checkConnectionOrContactAdmin">
        <source>Please check your internet connection or contact your admin.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung oder kontaktieren Sie Ihren Administrator.</translation>
    </message>
    <message id="backButton">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="descriptionHeader">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="updatedLabel">
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="statusLabel">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="readMore">
        <source>Read More</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message id="readLess">
        <source>Read Less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message id="copyDescription">
        <source>Copy the whole description</source>
        <translation>Ganze Beschreibung kopieren</translation>
    </message>
    <message id="installButton">
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message id="uninstallButton">
        <source>Uninstall</source>
        <translation>Deinstallation</translation>
    </message>
    <message id="reinstallButton">
        <source>Reinstall</source>
        <translation>Neuinstallation</translation>
    </message>
    <message id="goToAppStore">
        <source>Go to App Store</source>
        <translation>Gehen Sie zum App Store</translation>
    </message>
    <message id="requestingText">
        <source>Requesting...</source>
        <translation>Fragt an...</translation>
    </message>
    <message id="requestedText">
        <source>Requested</source>
        <translation>Angefragt</translation>
    </message>
    <message id="uninstallingText">
        <source>Uninstalling...</source>
        <translation>Deinstallieren...</translation>
    </message>
    <message id="moreOptions">
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="installationRequested">
        <source>Installation successfully requested</source>
        <translation>Die Installation wurde angefordert</translation>
    </message>
    <message id="installationOfItemsRequested">
        <source>Installation of %1 items successfully requested</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Installation von %1 Elementen erfolgreich angefordert</translation>
    </message>
    <message id="uninstallationRequested">
        <source>Uninstallation successfully requested</source>
        <translation>Deinstallation erfolgreich angefordert</translation>
    </message>
    <message id="cancelButton">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="downloadingProgress">
        <source>Downloading %1 %</source>
        <extracomment>%1: percent, a number</extracomment>
        <translation>Wird heruntergeladen %1 %</translation>
    </message>
    <message id="installingProgress">
        <source>Installing…</source>
        <translation>Wird installiert…</translation>
    </message>
    <message id="waitingProgress">
        <source>Waiting…</source>
        <translation>Warten…</translation>
    </message>
    <message id="loadingText">
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="installationFailedTitle">
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen.</translation>
    </message>
    <message id="copyDetailsButton">
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message id="detailsCopied">
        <source>Details copied</source>
        <translation>Details kopiert</translation>
    </message>
    <message id="tryAgainButton">
        <source>Try Again</source>
        <translation>Versuchen Sie es erneut</translation>
    </message>
    <message id="errorLabel">
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message id="licenseProcessingFailedTitle">
        <source>We were unable to process your license for</source>
        <translation>Wir konnten Ihre Lizenz nicht bearbeiten</translation>
    </message>
    <message id="installProblemTitle">
        <source>There was a problem while trying to install</source>
        <translation>Bei der Installation ist ein Problem aufgetreten</translation>
    </message>
    <message id="organizationInviteNeededTitle">
        <source>Organization invite needed</source>
        <translation>Organisationseinladung erforderlich</translation>
    </message>
    <message id="vppLicenseNeededTitle">
        <source>VPP License needed</source>
        <translation>VPP-Lizenz erforderlich</translation>
    </message>
    <message id="vppUserRetiredTitle">
        <source>VPP User is retired</source>
        <translation>Der VPP-Benutzer ist deaktiviert</translation>
    </message>
    <message id="dependencyNotInstallableDescription">
        <source>Fileset has an uninstallable dependency. Please contact your admin.</source>
        <translation>Das Fileset weist eine nicht installierbare Abhängigkeit auf. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="dependentInstalledDescription">
        <source>Dependent fileset is still installed. Please contact your admin</source>
        <translation>Der abhängige Dateisatz ist noch installiert. Bitte wenden Sie sich an Ihren Administrator</translation>
    </message>
    <message id="installProblemDescription">
        <source>Please try again or contact your admin.</source>
        <translation>Bitte versuchen Sie es erneut oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="appStoreFatalErrorDescription">
        <source>Apple Web Service returned an unexpected error. Please try again or contact your admin.</source>
        <translation>Apple Web Services gaben einen unerwarteten Fehler zurück. Bitte versuchen Sie es erneut oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="notEnoughLicensesDescription">
        <source>Not enough licenses. Please contact your admin.</source>
        <translation>Nicht genügend Lizenzen. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="noVppTokenDescription">
        <source>No VPP token is configured. Please contact your admin.</source>
        <translation>Es ist kein VPP-Token konfiguriert. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="assetNotDeviceAssignableDescription">
        <source>Asset is not device assignable. It should be assigned to a user. Please contact your admin.</source>
        <translation>Anlage ist nicht gerätezuweisbar. Es sollte einem Benutzer zugewiesen werden. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="mdmEnrollmentMissingDescription">
        <source>MDM Enrollment is missing. Please contact your admin.</source>
        <translation>MDM Registrierung fehlt. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="unknownErrorDescription">
        <source>An Unknown error has occurred. Please try again or contact your admin.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuchen Sie es erneut oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="joinOrganizationDescription">
        <source>can be downloaded after you join the relevant organization.</source>
        <translation>kann heruntergeladen werden, nachdem Sie der entsprechenden Organisation beigetreten sind.</translation>
    </message>
    <message id="askForInviteNote">
        <source>Ask your admin for an invite.</source>
        <translation>Bitten Sie Ihren Administrator um eine Einladung.</translation>
    </message>
    <message id="changesTakeTimeNote">
        <source>After joining it will maybe take some time for changes to apply.</source>
        <translation>Nach dem Beitritt kann es einige Zeit dauern, bis die Änderungen wirksam werden.</translation>
    </message>
    <message id="deviceInformation">
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="serverInformation">
        <source>Server Information</source>
        <translation>Server Information</translation>
    </message>
    <message id="companyInformationTitle">
        <source>Company Information</source>
        <translation>Firmeninformation</translation>
    </message>
    <message id="noCompanyInformation">
        <source>No company information available</source>
        <translation>Keine Firmeninformation verfügbar</translation>
    </message>
    <message id="boostersNotConfigured">
        <source>Boosters are not configured for this client</source>
        <translation>Booster sind nicht konfiguriert für diesen Klienten</translation>
    </message>
    <message id="sslEnabled">
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="notConnectedText">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="connectedUpdatesFound">
        <source>Connected (updates found)</source>
        <translation>Verbunden (Updates gefunden)</translation>
    </message>
    <message id="connectedNoUpdates">
        <source>Connected (no updates)</source>
        <translation>Verbunden (keine Updates)</translation>
    </message>
    <message id="clientArchived">
        <source>Client is archived.</source>
        <translation>Klient ist archiviert.</translation>
    </message>
    <message id="allRightsReserved">
        <source>All Rights Reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message id="footerNotice">
        <source>This application has the potential to report information to the enrollment server. These settings are controlled by your local administrator.</source>
        <translation>Diese Applikation hat die Möglichkeit, Informationen an den Enrollment-Server zu melden. Diese Einstellungen werden von Ihrem lokalen Administrator gesteuert.</translation>
    </message>
    <message id="privacyPolicy">
        <source>Tessaro Privacy Policy</source>
        <translation>Tessaro Datenschutzrichtlinie</translation>
    </message>
    <message id="addressLabel">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="clientVersionLabel">
        <source>Client Version</source>
        <translation>Klientversion</translation>
    </message>
    <message id="platformLabel">
        <source>Platform</source>
        <translation>Plattform</translation>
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
        <translation>Dateiprüfungsintervall</translation>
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
        <translation>Server Verbindung</translation>
    </message>
    <message id="lastConnectedLabel">
        <source>Last Successful Connection</source>
        <translation>Letzte erfolgreiche Verbindung</translation>
    </message>
    <message id="verifyDeviceButton">
        <source>Verify Device</source>
        <translation>Gerät überprüfen</translation>
    </message>
    <message id="verifyRequestPending">
        <source>Verify Request Pending</source>
        <translation>Überprüfungsanfrage ausstehend</translation>
    </message>
    <message id="verifyRequestAccepted">
        <source>Verify Request Accepted</source>
        <translation>Überprüfungsanfrage akzeptiert</translation>
    </message>
    <message id="verificationSent">
        <source>Verification sent successfully</source>
        <translation>Überprüfung erfolgreich gesendet</translation>
    </message>
    <message id="verificationFailed">
        <source>Verification Failed</source>
        <translation>Überprüfung fehlgeschlagen</translation>
    </message>
</context>
</TS>
