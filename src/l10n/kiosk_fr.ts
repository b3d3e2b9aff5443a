<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="allCategories">
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message id="categoriesLabel">
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message id="allTypes">
        <source>All Types</source>
        <translation>Tous les types</translation>
    </message>
    <message id="typeUpdates">
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="typeApps">
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message id="typeBooks">
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message id="typeProfiles">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="filesetHasUninstallableDependency">
        <source>Fileset has an uninstallable dependency</source>
        <translation>Une dépendance de cet élément ne peut pas être installée.</translation>
    </message>
    <message id="dependentFilesetStillInstalled">
        <source>Dependent fileset is still installed</source>
        <translation>Un élément dépendant est toujours installé.</translation>
    </message>
    <message id="installationFailed">
        <source>Installation failed</source>
        <translation>Échec de l'installation</translation>
    </message>
    <message id="installationTimeoutExpired">
        <source>Installation timeout expired</source>
        <translation>La demande d'installation n'a pas abouti</translation>
    </message>
    <message id="appleWebServicesUnexpectedError">
        <source>Apple Web Services returned an unexpected error.</source>
        <translation>Apple Web Services a renvoyé une erreur inattendue.</translation>
    </message>
    <message id="notEnoughLicenses">
        <source>Not enough licenses.</source>
        <translation>Aucune licence disponible.</translation>
    </message>
    <message id="noVppTokenConfigured">
        <source>No VPP token is configured.</source>
        <translation>Aucun jeton VPP configuré.</translation>
    </message>
    <message id="assetNotDeviceAssignable">
        <source>Asset is not assignable. It should be assigned to a user.</source>
        <translation>Cet élément ne peut pas être associé à l'appareil, il doit être associé à un utilisateur.</translation>
    </message>
    <message id="deviceShouldBeMdmEnrolled">
        <source>Device should be MDM-enrolled.</source>
        <translation>L'appareil n'est pas enregistré en MDM.</translation>
    </message>
    <message id="unknownErrorOccurred">
        <source>An unknown error has occurred.</source>
        <translation>Une erreur inconnue s'est produite.</translation>
    </message>
    <message id="noVppUser">
        <source>No VPP user.</source>
        <translation>Pas d'utilisateur VPP.</translation>
    </message>
    <message id="vppUserNotAssociated">
        <source>VPP user not associated.</source>
        <translation>Utilisateur VPP non associé.</translation>
    </message>
    <message id="vppAccountRetired">
        <source>Acquired (but your VPP account was retired)</source>
        <translation>Compte VPP désactivé</translation>
    </message>
    <message id="appInstallationSuccessful">
        <source>%1 successfully installed</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 a été installé</translation>
    </message>
    <message id="appUpdateInstallationSuccessful">
        <source>%1 successfully scheduled for installation</source>
        <extracomment>%1: title</extracomment>
        <translation>La mise à jour de %1 a été programmée</translation>
    </message>
    <message id="appUninstallationSuccessful">
        <source>%1 successfully uninstalled</source>
        <extracomment>%1: title</extracomment>
        <translation>%1 a été désinstallé</translation>
    </message>
    <message id="appInstallationFailedWithError">
        <source>Installation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation>L'installation de %1 a échoué: %2. Veuillez réessayer ou contacter votre administrateur</translation>
    </message>
    <message id="appUninstallationFailedWithError">
        <source>Uninstallation of %1 failed: %2. Please try again later or contact your Administrator</source>
        <extracomment>%1: title, %2: error</extracomment>
        <translation>La déinstallation de %1 a échoué: %2. Veuillez réessayer ou contacter votre administrateur</translation>
    </message>
    <message id="appInstallationFailed">
        <source>Installation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>L'installation a échoué. Veuillez réessayer ou contacter votre administrateur</translation>
    </message>
    <message id="appUninstallationFailed">
        <source>Uninstallation of %1 failed. Please try again later or contact your Administrator</source>
        <extracomment>%1: title</extracomment>
        <translation>La déinstallation de %1 a échoué. Veuillez réessayer ou contacter votre administrateur</translation>
    </message>
    <message id="uninstallDialogTitle">
        <source>Uninstall %1</source>
        <extracomment>%1: title</extracomment>
        <translation>Désinstaller %1</translation>
    </message>
    <message id="uninstallDialogContent">
        <source>Are you sure you want to uninstall %1?</source>
        <extracomment>%1: title</extracomment>
        <translation>Êtes-vous sûr de vouloir désinstaller %1?</translation>
    </message>
    <message id="informationAppVersion">
        <source>App Version: %1</source>
        <extracomment>%1: version</extracomment>
        <translation>Version de l'application: %1</translation>
    </message>
    <message id="informationBuildNumber">
        <source>Build Number: %1</source>
        <extracomment>%1: build number</extracomment>
        <translation>Révision: %1</translation>
    </message>
    <message id="couldNotLaunchUrl">
        <source>Could not launch %1</source>
        <extracomment>%1: address</extracomment>
        <translation>Impossible de démarrer %1</translation>
    </message>
    <message id="connectionErrorTitle">
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message id="serverConnectionFailed">
        <source>Connection to the server failed. Please check your internet connection or contact your admin.</source>
        <translation>Connexion au serveur impossible. Veuillez vérifier votre connexion internet ou contacter votre administrateur.</translation>
    </message>
    <message id="clientConnectionFailed">
        <source>Connection to the client failed. Please contact your admin.</source>
        <translation>Connexion au client impossible. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="itemsLabel">
        <source>Items:</source>
        <translation>Éléments :</translation>
    </message>
    <message id="searchHint">
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="allStatuses">
        <source>All Statuses</source>
        <translation>Tous les statuts</translation>
    </message>
    <message id="installedStatus">
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message id="statusNotInstalled">
        <source>Not Installed</source>
        <translation>Non installé</translation>
    </message>
    <message id="deviceInfo">
        <source>Device Info</source>
        <translation>Informations</translation>
    </message>
    <message id="noSearchResults">
        <source>No search results found</source>
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message id="noSearchResultsDetail">
        <source>There are no items that match your search</source>
        <translation>Il n'y a pas d'éléments correspondant à votre recherche</translation>
    </message>
    <message id="installAllButton">
        <source>Install All (%1)</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Tout installer (%1)</translation>
    </message>
    <message id="installAllDialogTitle">
        <source>Install All in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Tout installer dans %1</translation>
    </message>
    <message id="installAll">
        <source>Install All</source>
        <translation>Tout installer</translation>
    </message>
    <message id="featuredHeading">
        <source>Featured</source>
        <translation>À la une</translation>
    </message>
    <message id="allItemsHeading">
        <source>All Items</source>
        <translation>Tous les éléments</translation>
    </message>
    <message id="resultsInCategory">
        <source>Results in %1</source>
        <extracomment>%1: the category's name</extracomment>
        <translation>Résultats dans %1</translation>
    </message>
    <message id="searchAllCategories">
        <source>Search all categories</source>
        <translation>Rechercher dans toutes les catégories</translation>
    </message>
    <message id="alsoFoundHeading">
        <source>Also found in publisher or description</source>
        <translation>Également trouvé dans l’éditeur ou la description</translation>
    </message>
    <message id="itemNotAvailable">
        <source>This item is not available on this device.</source>
        <translation>Cet élément n'est pas disponible sur cet appareil.</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="noDescription">
        <source>No Description</source>
        <translation>Pas de description</translation>
    </message>
    <message id="rebootSoftNotice">
        <source>This installation requires a restart of the device</source>
        <translation>Vous devrez redémarrer l'appareil après l'installation</translation>
    </message>
    <message id="rebootHardNotice">
        <source>Device will restart during installation</source>
        <translation>L'appareil redémarrera après l'installation</translation>
    </message>
    <message id="deviceMissingTitle">
        <source>Device Missing</source>
        <translation>Appareil recherché</translation>
    </message>
    <message id="deviceLockedTitle">
        <source>Device Locked</source>
        <translation>Appareil verrouillé</translation>
    </message>
    <message id="deviceReportedMissing">
        <source>This device has been reported missing.</source>
        <translation>Cet appareil est signalé perdu</translation>
    </message>
    <message id="deviceCurrentlyLocked">
        <source>This device is currently locked.</source>
        <translation>Cet appareil est verrouillé.</translation>
    </message>
    <message id="kioskNotAvailable">
        <source>Self-service Kiosk is not available.</source>
        <translation>Les applications en self-service ne sont pas disponibles.</translation>
    </message>
    <message id="contactAdministrator">
        <source>Please contact your administrator.</source>
        <translation>Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="callThisNumber">
        <source>Please call this number:</source>
        <translation>Veuillez contacter ce numéro :</translation>
    </message>
    <message id="organizationsTitle">
        <source>Organizations</source>
        <translation>Invitations</translation>
    </message>
    <message id="vppLicenceNotice">
        <source>You will not be able to download any books or apps requiring a licence until your registration is complete.</source>
        <translation>Vous ne pourrez pas télécharger de livres ou d'applications sous licence jusqu'à ce que votre inscription soit finalisée.</translation>
    </message>
    <message id="joinButton">
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message id="retiredLabel">
        <source>Retired</source>
        <translation>Désactivée</translation>
    </message>
    <message id="noPendingInvitations">
        <source>No pending invitations</source>
        <translation>Aucune invitation</translation>
    </message>
    <message id="noPendingInvitationsDetail">
        <source>There are currently no pending invites for organizations.</source>
        <translation>Vous n'avez aucune invitation pour le moment.</translation>
    </message>
    <message id="closeButton">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="closeNotification">
        <source>Close notification</source>
        <translation>Fermer la notification</translation>
    </message>
    <message id="failedToLoadData">
        <source>Failed to load data</source>
        <translation>Impossible de charger les données</translation>
    </message>
    <message id="serverConnectionFailedShort">
        <source>Connection to the server failed.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message id="checkConnectionOrContactAdmin">
        <source>Please check your internet connection or contact your admin.</source>
        <translation>Veuillez vérifier votre connexion ou contacter votre administrateur.</translation>
    </message>
    <message id="backButton">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="descriptionHeader">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="updatedLabel">
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="statusLabel">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="readMore">
        <source>Read More</source>
        <translation>Voir plus</translation>
    </message>
    <message id="readLess">
        <source>Read Less</source>
        <translation>Voir moins</translation>
    </message>
    <message id="copyDescription">
        <source>Copy the whole description</source>
        <translation>Copier toute la description</translation>
    </message>
    <message id="installButton">
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message id="uninstallButton">
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message id="reinstallButton">
        <source>Reinstall</source>
        <translation>Réinstaller</translation>
    </message>
    <message id="goToAppStore">
        <source>Go to App Store</source>
        <translation>Voir sur l'App Store</translation>
    </message>
    <message id="requestingText">
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message id="requestedText">
        <source>Requested</source>
        <translation>Demandé</translation>
    </message>
    <message id="uninstallingText">
        <source>Uninstalling...</source>
        <translation>Désinstallation...</translation>
    </message>
    <message id="moreOptions">
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
    <message id="installationRequested">
        <source>Installation successfully requested</source>
        <translation>La demande d'installation a été envoyée</translation>
    </message>
    <message id="installationOfItemsRequested">
        <source>Installation of %1 items successfully requested</source>
        <extracomment>%1: the number of filesets, formatted for the language</extracomment>
        <translation>Installation de %1 éléments demandée avec succès</translation>
    </message>
    <message id="uninstallationRequested">
        <source>Uninstallation successfully requested</source>
        <translation>La demande de désinstallation a été envoyée</translation>
    </message>
    <message id="cancelButton">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="downloadingProgress">
        <source>Downloading %1 %</source>
        <extracomment>%1: percent, a number</extracomment>
        <translation>Téléchargement %1 %</translation>
    </message>
    <message id="installingProgress">
        <source>Installing…</source>
        <translation>Installation…</translation>
    </message>
    <message id="waitingProgress">
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message id="loadingText">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="installationFailedTitle">
        <source>Installation failed</source>
        <translation>Échec de l'installation</translation>
    </message>
    <message id="copyDetailsButton">
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message id="detailsCopied">
        <source>Details copied</source>
        <translation>Détails copiés</translation>
    </message>
    <message id="tryAgainButton">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="errorLabel">
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message id="licenseProcessingFailedTitle">
        <source>We were unable to process your license for</source>
        <translation>Impossible de traiter la licence pour</translation>
    </message>
    <message id="installProblemTitle">
        <source>There was a problem while trying to install</source>
        <translation>Un problème est survenu lors de l'installation de</translation>
    </message>
    <message id="organizationInviteNeededTitle">
        <source>Organization invite needed</source>
        <translation>Une invitation est nécessaire</translation>
    </message>
    <message id="vppLicenseNeededTitle">
        <source>VPP License needed</source>
        <translation>Une license VPP est nécessaire</translation>
    </message>
    <message id="vppUserRetiredTitle">
        <source>VPP User is retired</source>
        <translation>L'utilisateur VPP a été désactivé</translation>
    </message>
    <message id="dependencyNotInstallableDescription">
        <source>Fileset has an uninstallable dependency. Please contact your admin.</source>
        <translation>Une dépendance de cet élément ne peut pas être installée. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="dependentInstalledDescription">
        <source>Dependent fileset is still installed. Please contact your admin</source>
        <translation>Un élément dépendant est toujours installé. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="installProblemDescription">
        <source>Please try again or contact your admin.</source>
        <translation>Veuillez réessayer ou contacter votre administrateur.</translation>
    </message>
    <message id="appStoreFatalErrorDescription">
        <source>Apple Web Service returned an unexpected error. Please try again or contact your admin.</source>
        <translation>Apple Web Services a renvoyé une erreur inattendue. Veuillez réessayer ou contacter votre administrateur.</translation>
    </message>
    <message id="notEnoughLicensesDescription">
        <source>Not enough licenses. Please contact your admin.</source>
        <translation>Aucune licence disponible. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="noVppTokenDescription">
        <source>No VPP token is configured. Please contact your admin.</source>
        <translation>Aucun jeton VPP n'est configuré. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="assetNotDeviceAssignableDescription">
        <source>Asset is not device assignable. It should be assigned to a user. Please contact your admin.</source>
        <translation>Cet élément ne peut pas être associé à l'appareil, il doit être associé à un utilisateur. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="mdmEnrollmentMissingDescription">
        <source>MDM Enrollment is missing. Please contact your admin.</source>
        <translation>Enregistrement MDM manquant. Aucune licence disponible. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="unknownErrorDescription">
        <source>An Unknown error has occurred. Please try again or contact your admin.</source>
        <translation>Une erreur inconnue s'est produite. Veuillez réessayer ou contacter votre administrateur.</translation>
    </message>
    <message id="joinOrganizationDescription">
        <source>can be downloaded after you join the relevant organization.</source>
        <translation>pourra être téléchargé après avoir rejoint le groupe correspondant.</translation>
    </message>
    <message id="askForInviteNote">
        <source>Ask your admin for an invite.</source>
        <translation>Veuillez demander une invitation à votre administrateur.</translation>
    </message>
    <message id="changesTakeTimeNote">
        <source>After joining it will maybe take some time for changes to apply.</source>
        <translation>Les changements peuvent demander quelque temps avant de prendre effet.</translation>
    </message>
    <message id="deviceInformation">
        <source>Device Information</source>
        <translation>Informations sur l'appareil</translation>
    </message>
    <message id="serverInformation">
        <source>Server Information</source>
        <translation>Serveur</translation>
    </message>
    <message id="companyInformationTitle">
        <source>Company Information</source>
        <translation>Informations de l'organisme</translation>
    </message>
    <message id="noCompanyInformation">
        <source>No company information available</source>
        <translation>Information indisponible</translation>
    </message>
    <message id="boostersNotConfigured">
        <source>Boosters are not configured for this client</source>
        <translation>Aucun booster n'est configuré pour cet appareil</translation>
    </message>
    <message id="sslEnabled">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="notConnectedText">
        <source>Not connected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="connectedUpdatesFound">
        <source>Connected (updates found)</source>
        <translation>Connecté (mises à jour disponibles)</translation>
    </message>
    <message id="connectedNoUpdates">
        <source>Connected (no updates)</source>
        <translation>Connecté (aucune mise à jour disponible)</translation>
    </message>
    <message id="clientArchived">
        <source>Client is archived.</source>
        <translation>Cet appareil est archivé.</translation>
    </message>
    <message id="allRightsReserved">
        <source>All Rights Reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message id="footerNotice">
        <source>This application has the potential to report information to the enrollment server. These settings are controlled by your local administrator.</source>
        <translation>Cette application peuvent transmettre des informations au serveur d'enregistrement. Ces réglages sont contrôlés par votre administrateur.</translation>
    </message>
    <message id="privacyPolicy">
        <source>Tessaro Privacy Policy</source>
        <translation>Politique de Tessaro sur le respect de la vie privée</translation>
    </message>
    <message id="addressLabel">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="clientVersionLabel">
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message id="platformLabel">
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message id="modelVersionLabel">
        <source>Model Version</source>
        <translation>Version du modèle</translation>
    </message>
    <message id="tickleIntervalLabel">
        <source>Tickle Interval</source>
        <translation>Délai de synchronisation</translation>
    </message>
    <message id="fileCheckIntervalLabel">
        <source>File Check Interval</source>
        <translation>Délai de vérification des fichiers</translation>
    </message>
    <message id="serverLabel">
        <source>Tessaro Server</source>
        <translation>Serveur Tessaro</translation>
    </message>
    <message id="deviceNameLabel">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="serverConnectionLabel">
        <source>Server Connection</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message id="lastConnectedLabel">
        <source>Last Successful Connection</source>
        <translation>Dernière connexion</translation>
    </message>
    <message id="verifyDeviceButton">
        <source>Verify Device</source>
        <translation>Vérifier l'appareil</translation>
    </message>
    <message id="verifyRequestPending">
        <source>Verify Request Pending</source>
        <translation>Demande de vérification en cours</translation>
    </message>
    <message id="verifyRequestAccepted">
        <source>Verify Request Accepted</source>
        <translation>Demande de vérification acceptée</translation>
    </message>
    <message id="verificationSent">
        <source>Verification sent successfully</source>
        <translation>La demande de vérification a été envoyée</translation>
    </message>
    <message id="verificationFailed">
        <source>Verification Failed</source>
        <translation>La vérification a échoué</translation>
    </message>
</context>
</TS>
