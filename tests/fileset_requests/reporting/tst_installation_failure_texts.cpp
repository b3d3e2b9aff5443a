// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/reporting/installation_error_message.h"
#include "fileset_requests/reporting/installation_failure_texts.h"
#include "l10n/translate_language.h"

#include <QtTest>

#include <memory>

using namespace kiosk;
using Installability = std::optional<FilesetInstallability>;

Q_DECLARE_METATYPE(Installability)

namespace {

std::unique_ptr<TranslateTexts> language(const QString &code)
{
    if (code == u"de")
        return std::make_unique<TranslateDe>();
    if (code == u"fr")
        return std::make_unique<TranslateFr>();
    return std::make_unique<TranslateEn>();
}

const Installability none = std::nullopt;
const Installability dependencyMissing = FilesetInstallability::dependencyIsNotInstallable;
const Installability dependentInstalled = FilesetInstallability::dependentIsInstalled;
const Installability installable = FilesetInstallability::installable;

} // namespace

// The sentences and dialog texts that explain a failed or impossible installation, as
// tables over the statuses in the languages where the wording matters.
class TestInstallationFailureTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installationErrorMessage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<Installability>("installability");
        QTest::addColumn<Installability>("uninstallability");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *lang, FilesetStatus status, Installability in,
                            Installability un, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(lang) << status << in << un << QString::fromUtf8(text);
        };
        using S = FilesetStatus;
        // Every row in English.
        row("dependency first", "en", S::appStoreNotEnoughLicenses, dependencyMissing, dependentInstalled,
            "Fileset has an uninstallable dependency");
        row("dependent installed", "en", S::installed, installable, dependentInstalled,
            "Dependent fileset is still installed");
        row("installationError", "en", S::installationError, none, none, "Installation failed");
        row("timeout", "en", S::timeout, none, none, "Installation timeout expired");
        row("appStoreFatalError", "en", S::appStoreFatalError, none, none,
            "Apple Web Services returned an unexpected error.");
        row("appStoreNotEnoughLicenses", "en", S::appStoreNotEnoughLicenses, none, none, "Not enough licenses.");
        row("appStoreNoVppToken", "en", S::appStoreNoVppToken, none, none, "No VPP token is configured.");
        row("appStoreAssetNotDeviceAssignable", "en", S::appStoreAssetNotDeviceAssignable, none, none,
            "Asset is not assignable. It should be assigned to a user.");
        row("mdmEnrollmentMissing", "en", S::mdmEnrollmentMissing, none, none, "Device should be MDM-enrolled.");
        row("invalid", "en", S::invalid, none, none, "An unknown error has occurred.");
        row("appStoreNoVppUser", "en", S::appStoreNoVppUser, none, none, "No VPP user.");
        row("appStoreVppUserNotAssociated", "en", S::appStoreVppUserNotAssociated, none, none,
            "VPP user not associated.");
        row("appStoreVppUserIsRetired", "en", S::appStoreVppUserIsRetired, none, none,
            "Acquired (but your VPP account was retired)");
        // The other languages, every row.
        row("de dependency", "de", S::installationError, dependencyMissing, none,
            "Das Fileset weist eine nicht installierbare Abhängigkeit auf.");
        row("de dependent", "de", S::installationError, none, dependentInstalled,
            "Der abhängige Dateisatz ist noch installiert.");
        row("de installationError", "de", S::installationError, none, none, "Installation fehlgeschlagen.");
        row("de timeout", "de", S::timeout, none, none, "Abbruch! Zeitüberschreitung bei der Installation.");
        row("de fatal", "de", S::appStoreFatalError, none, none, "Apple Web Services gaben einen unerwarteten Fehler zurück.");
        row("de licences", "de", S::appStoreNotEnoughLicenses, none, none, "Nicht genügend Lizenzen.");
        row("de token", "de", S::appStoreNoVppToken, none, none, "Es ist kein VPP-Token konfiguriert.");
        row("de asset", "de", S::appStoreAssetNotDeviceAssignable, none, none,
            "Anlage ist nicht zuweisbar. Es sollte einem Nutzer zugewiesen werden.");
        row("de mdm", "de", S::mdmEnrollmentMissing, none, none, "Gerät sollte MDM-registriert sein.");
        row("de invalid", "de", S::invalid, none, none, "Ein unbekannter Fehler ist aufgetreten.");
        row("de no user", "de", S::appStoreNoVppUser, none, none, "Kein VPP Nutzer.");
        row("de not associated", "de", S::appStoreVppUserNotAssociated, none, none, "VPP Nutzer nicht assoziiert.");
        row("de retired", "de", S::appStoreVppUserIsRetired, none, none, "Erworben (Jedoch wurde Ihr VPP-Konto deaktiviert).");
        row("fr dependency", "fr", S::installationError, dependencyMissing, none,
            "Une dépendance de cet élément ne peut pas être installée.");
        row("fr dependent", "fr", S::installationError, none, dependentInstalled, "Un élément dépendant est toujours installé.");
        row("fr installationError", "fr", S::installationError, none, none, "Échec de l'installation");
        row("fr timeout", "fr", S::timeout, none, none, "La demande d'installation n'a pas abouti");
        row("fr fatal", "fr", S::appStoreFatalError, none, none, "Apple Web Services a renvoyé une erreur inattendue.");
        row("fr licences", "fr", S::appStoreNotEnoughLicenses, none, none, "Aucune licence disponible.");
        row("fr token", "fr", S::appStoreNoVppToken, none, none, "Aucun jeton VPP configuré.");
        row("fr asset", "fr", S::appStoreAssetNotDeviceAssignable, none, none,
            "Cet élément ne peut pas être associé à l'appareil, il doit être associé à un utilisateur.");
        row("fr mdm", "fr", S::mdmEnrollmentMissing, none, none, "L'appareil n'est pas enregistré en MDM.");
        row("fr invalid", "fr", S::invalid, none, none, "Une erreur inconnue s'est produite.");
        row("fr no user", "fr", S::appStoreNoVppUser, none, none, "Pas d'utilisateur VPP.");
        row("fr not associated", "fr", S::appStoreVppUserNotAssociated, none, none, "Utilisateur VPP non associé.");
        row("fr retired", "fr", S::appStoreVppUserIsRetired, none, none, "Compte VPP désactivé");
    }
    void installationErrorMessage()
    {
        QFETCH(QString, language);
        QFETCH(FilesetStatus, status);
        QFETCH(Installability, installability);
        QFETCH(Installability, uninstallability);
        QFETCH(QString, expected);
        QCOMPARE(getInstallationErrorMessage(status, installability, uninstallability, *::language(language)), expected);
    }

    void statusWithoutSentenceIsAnError_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<QString>("text");
        using S = FilesetStatus;
        for (S status : {S::uninitialized, S::notInstalled, S::pendingInstallation, S::installed, S::pendingUninstallation,
                         S::installationRequestSent, S::uninstallationRequestSent, S::uninstallationError})
            QTest::newRow(qPrintable(filesetStatusName(status)))
                << status << u"Unexpected installation error status FilesetStatus." + filesetStatusName(status);
    }
    void statusWithoutSentenceIsAnError()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(QString, text);
        try {
            getInstallationErrorMessage(status, installable, installable, TranslateEn());
            QFAIL("no error raised");
        } catch (const UnexpectedInstallationErrorStatus &error) {
            QCOMPARE(error.toString(), text);
            QCOMPARE(error.status(), status);
        }
    }

    void dialogTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<Installability>("installability");
        QTest::addColumn<Installability>("uninstallability");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("retry");
        using S = FilesetStatus;
        const auto row = [](const char *name, const char *lang, S status, Installability in, Installability un,
                            const char *title, const char *description, const char *note, bool retry) {
            QTest::newRow(name) << QString::fromLatin1(lang) << status << in << un << QString::fromUtf8(title)
                                << QString::fromUtf8(description) << QString::fromUtf8(note) << retry;
        };
        const char *licence = "We were unable to process your license for";
        row("dependency", "en", S::installationError, dependencyMissing, none, licence,
            "Fileset has an uninstallable dependency. Please contact your admin.", "", false);
        row("invalid but dependent installed", "en", S::invalid, none, dependentInstalled, licence,
            "Dependent fileset is still installed. Please contact your admin", "", false);
        row("installationError", "en", S::installationError, none, none, "There was a problem while trying to install",
            "Please try again or contact your admin.", "", true);
        row("appStoreFatalError", "en", S::appStoreFatalError, installable, installable, licence,
            "Apple Web Service returned an unexpected error. Please try again or contact your admin.", "", true);
        row("appStoreNotEnoughLicenses", "en", S::appStoreNotEnoughLicenses, none, none, licence,
            "Not enough licenses. Please contact your admin.", "", false);
        row("appStoreNoVppToken", "en", S::appStoreNoVppToken, none, none, licence,
            "No VPP token is configured. Please contact your admin.", "", false);
        row("appStoreAssetNotDeviceAssignable", "en", S::appStoreAssetNotDeviceAssignable, none, none, licence,
            "Asset is not device assignable. It should be assigned to a user. Please contact your admin.", "", false);
        row("mdmEnrollmentMissing", "en", S::mdmEnrollmentMissing, none, none, licence,
            "MDM Enrollment is missing. Please contact your admin.", "", false);
        row("invalid", "en", S::invalid, none, none, licence,
            "An Unknown error has occurred. Please try again or contact your admin.", "", true);
        row("appStoreNoVppUser", "en", S::appStoreNoVppUser, none, none, "Organization invite needed",
            "can be downloaded after you join the relevant organization.", "Ask your admin for an invite.", false);
        row("appStoreVppUserNotAssociated", "en", S::appStoreVppUserNotAssociated, none, none, "VPP License needed",
            "can be downloaded after you join the relevant organization.",
            "After joining it will maybe take some time for changes to apply.", false);
        row("appStoreVppUserIsRetired", "en", S::appStoreVppUserIsRetired, none, none, "VPP User is retired",
            "can be downloaded after you join the relevant organization.", "Ask your admin for an invite.", false);
        row("de mdm", "de", S::mdmEnrollmentMissing, none, none, "Wir konnten Ihre Lizenz nicht bearbeiten",
            "MDM Registrierung fehlt. Bitte wenden Sie sich an Ihren Administrator.", "", false);
        row("de installationError", "de", S::installationError, none, none,
            "Bei der Installation ist ein Problem aufgetreten",
            "Bitte versuchen Sie es erneut oder wenden Sie sich an Ihren Administrator.", "", true);
        row("de not associated", "de", S::appStoreVppUserNotAssociated, none, none, "VPP-Lizenz erforderlich",
            "kann heruntergeladen werden, nachdem Sie der entsprechenden Organisation beigetreten sind.",
            "Nach dem Beitritt kann es einige Zeit dauern, bis die Änderungen wirksam werden.", false);
        row("fr mdm", "fr", S::mdmEnrollmentMissing, none, none, "Impossible de traiter la licence pour",
            "Enregistrement MDM manquant. Aucune licence disponible. Veuillez contacter votre administrateur.", "", false);
        row("fr no vpp user", "fr", S::appStoreNoVppUser, none, none, "Une invitation est nécessaire",
            "pourra être téléchargé après avoir rejoint le groupe correspondant.",
            "Veuillez demander une invitation à votre administrateur.", false);
        row("fr retired", "fr", S::appStoreVppUserIsRetired, none, none, "L'utilisateur VPP a été désactivé",
            "pourra être téléchargé après avoir rejoint le groupe correspondant.",
            "Veuillez demander une invitation à votre administrateur.", false);
        row("fr dependent", "fr", S::appStoreFatalError, none, dependentInstalled, "Impossible de traiter la licence pour",
            "Un élément dépendant est toujours installé. Veuillez contacter votre administrateur.", "", false);
    }
    void dialogTexts()
    {
        QFETCH(QString, language);
        QFETCH(FilesetStatus, status);
        QFETCH(Installability, installability);
        QFETCH(Installability, uninstallability);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, note);
        QFETCH(bool, retry);
        const auto texts = getErrorMessage(status, installability, uninstallability, *::language(language));
        QVERIFY(texts);
        QCOMPARE(texts->title, title);
        QCOMPARE(texts->description, description);
        QCOMPARE(texts->note.value_or(QString()), note);
        QCOMPARE(texts->note.has_value(), !note.isEmpty());
        const QVariantMap map = texts->toMap();
        QCOMPARE(map.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(map.contains(QStringLiteral("note")), !note.isEmpty());
        QCOMPARE(isRetryStatus(status, installability, uninstallability), retry);
    }

    void statusesWithoutDialogTexts_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        using S = FilesetStatus;
        for (S status : {S::uninitialized, S::installed, S::notInstalled, S::uninstallationError, S::timeout,
                         S::pendingInstallation, S::pendingUninstallation, S::installationRequestSent,
                         S::uninstallationRequestSent})
            QTest::newRow(qPrintable(filesetStatusName(status))) << status;
    }
    void statusesWithoutDialogTexts()
    {
        QFETCH(FilesetStatus, status);
        QVERIFY(!getErrorMessage(status, none, none, TranslateEn()));
        QVERIFY(!isRetryStatus(status, none, none));
    }
};

QTEST_GUILESS_MAIN(TestInstallationFailureTexts)
#include "tst_installation_failure_texts.moc"
