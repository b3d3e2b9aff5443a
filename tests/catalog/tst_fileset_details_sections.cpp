// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/fileset_details_sections.h"
#include "l10n/translate_language.h"
#include "models/fileset_request.h"

#include <QtTest>

using namespace kiosk;

Q_DECLARE_METATYPE(std::optional<FilesetInstallability>)

namespace {

// Size, version and release date are left unset on purpose of the callers: informationItems starts
// from an empty list and adds these fields itself.
FilesetDetailsModel detailsWith(std::optional<FilesetInstallability> installability,
                                std::optional<FilesetInstallability> uninstallability)
{
    FilesetDetailsModel model;
    model.filesetRevisionId = 1;
    model.title = QStringLiteral("Editor");
    model.installability = installability;
    model.uninstallability = uninstallability;
    return model;
}

} // namespace

class TestFilesetDetailsSections : public QObject {
    Q_OBJECT

    TranslateEn en;

private Q_SLOTS:
    void statusBadge_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<std::optional<FilesetInstallability>>("installability");
        QTest::addColumn<std::optional<FilesetInstallability>>("uninstallability");
        // -1: no row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");

        // Spelt out as optionals because the type of a streamed value has to equal the type of its
        // column; a bare enumerator would not.
        const auto none = std::optional<FilesetInstallability>();
        const auto installable = std::optional(FilesetInstallability::installable);
        const QString info = QStringLiteral("assets/icons/information.svg");
        const QString warning = QStringLiteral("assets/icons/warning--alt.svg");
        // The kind travels as an int so that -1 can stand for no badge. This works as long as no
        // enumerator of Kind is negative.
        const int information = int(StatusBadge::Kind::information);
        const int error = int(StatusBadge::Kind::error);

        QTest::newRow("not installed, installable: no row")
            << FilesetStatus::notInstalled << installable << none << -1 << QString() << QString();
        QTest::newRow("pending: no row") << FilesetStatus::pendingInstallation << none << none << -1 << QString() << QString();
        QTest::newRow("uninstallation error is not an install error: no row")
            << FilesetStatus::uninstallationError << none << none << -1 << QString() << QString();
        // Expected texts are taken from the translation object, so a new wording there does not
        // break the rows. What they test is which text is chosen.
        QTest::newRow("installed") << FilesetStatus::installed << none << none << int(StatusBadge::Kind::installed)
                                   << QStringLiteral("assets/icons/checkmark--outline.svg") << en.installedStatus();
        // notInstalled alone gives no row, as seen above, but an installed dependent brings one
        // up.
        QTest::newRow("not installed, dependent installed")
            << FilesetStatus::notInstalled << none << std::optional(FilesetInstallability::dependentIsInstalled)
            << information << info << en.dependentFilesetStillInstalled();
        // A dependency that cannot be installed takes precedence over the status: here it
        // displaces the checkmark, in the next row the warning.
        QTest::newRow("dependency wins over installed")
            << FilesetStatus::installed << std::optional(FilesetInstallability::dependencyIsNotInstallable) << none
            << information << info << en.filesetHasUninstallableDependency();
        QTest::newRow("dependency wins over an error")
            << FilesetStatus::installationError << std::optional(FilesetInstallability::dependencyIsNotInstallable) << none
            << information << info << en.filesetHasUninstallableDependency();
        // A timeout is an error here, while tst_fileset_badges.cpp expects no problem badge for
        // the same status. The two functions follow separate rules.
        QTest::newRow("timeout") << FilesetStatus::timeout << none << none << error << warning
                                 << en.installationTimeoutExpired();
        QTest::newRow("installation error") << FilesetStatus::installationError << none << none << error << warning
                                            << en.installationFailed();
    }
    void statusBadge()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(std::optional<FilesetInstallability>, installability);
        QFETCH(std::optional<FilesetInstallability>, uninstallability);
        QFETCH(int, kind);
        QFETCH(QString, icon);
        QFETCH(QString, text);

        const auto badge = filesetStatusBadge(detailsWith(installability, uninstallability), status, en);
        // Without a badge there is no icon or text to compare, so the row ends here.
        if (kind < 0) {
            QVERIFY(!badge);
            return;
        }
        // QVERIFY leaves the slot when it fails, so the lines below do not dereference an empty
        // optional.
        QVERIFY(badge);
        QCOMPARE(int(badge->kind), kind);
        QCOMPARE(badge->iconAsset, icon);
        QCOMPARE(badge->text, text);
    }

    // What a card and the details screen keep telling after the message is gone: the
    // daemon's own words when it sent any, the status's sentence otherwise, and nothing once
    // the status is no failure.
    void failureReason_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<QString>("daemonMessage"); // null: none sent
        QTest::addColumn<QString>("reason");        // null: none
        QTest::newRow("installation error, daemon's words")
            << FilesetStatus::installationError << "  Disk full on /Applications\n" << "Disk full on /Applications";
        QTest::newRow("installation error, none sent") << FilesetStatus::installationError << QString() << en.installationFailed();
        QTest::newRow("blank message") << FilesetStatus::installationError << "  " << en.installationFailed();
        QTest::newRow("timeout") << FilesetStatus::timeout << QString() << en.installationTimeoutExpired();
        QTest::newRow("licence") << FilesetStatus::appStoreNotEnoughLicenses << "no seats left" << "no seats left";
        QTest::newRow("uninstallation error") << FilesetStatus::uninstallationError << QString()
                                              << en.appUninstallationFailed(QStringLiteral("Editor"));
        // The same message after a status that is no failure says nothing.
        QTest::newRow("installed since") << FilesetStatus::installed << "Disk full" << QString();
        QTest::newRow("requested again") << FilesetStatus::installationRequestSent << "Disk full" << QString();
    }
    void failureReason()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(QString, daemonMessage);
        QFETCH(QString, reason);
        FilesetDetailsModel model = detailsWith({}, {});
        model.statusModel = std::make_shared<FilesetRequest>();
        model.statusModel->updateStatus(status, daemonMessage.isNull() ? std::nullopt : std::optional(daemonMessage));
        const std::optional<QString> told = filesetFailureReason(model, status, en);
        QCOMPARE(told.has_value(), !reason.isNull());
        if (told)
            QCOMPARE(*told, reason);
        // The details screen's row of a failed installation says the same.
        if (status == FilesetStatus::installationError || status == FilesetStatus::appStoreNotEnoughLicenses) {
            const auto badge = filesetStatusBadge(model, status, en);
            QVERIFY(badge);
            QCOMPARE(badge->text, reason);
        }
    }

    void informationItems()
    {
        // The id and title that detailsWith sets yield no items.
        FilesetDetailsModel model = detailsWith({}, {});
        QVERIFY(filesetInformationItems(model, en).isEmpty());

        // One model is filled step by step, so the size set here is still part of the later
        // checks.
        model.size = QStringLiteral("12.5 MB");
        QCOMPARE(filesetInformationItems(model, en),
                 (QList<InformationItem>{{QStringLiteral("assets/icons/package.svg"), QStringLiteral("Size"), QStringLiteral("12.5 MB")}}));

        // Half an hour before midnight, so a conversion to a zone further east would turn the date
        // into 6 Mar. The expected value stays 5 Mar, with no leading zero.
        model.releaseDate = QDateTime(QDate(2024, 3, 5), QTime(23, 30));
        model.version = QStringLiteral("2.1");
        const QList<InformationItem> items = filesetInformationItems(model, en);
        // The size was set first but comes last: the order is date, version, size, whatever order
        // the fields were filled in. This check also has to precede the at() calls, which need
        // valid indexes.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0), (InformationItem{QStringLiteral("assets/icons/recently-viewed.svg"), QStringLiteral("Updated"),
                                               QStringLiteral("5 Mar 2024")}));
        QCOMPARE(items.at(1), (InformationItem{QStringLiteral("assets/icons/version.svg"), QStringLiteral("Version"),
                                               QStringLiteral("2.1")}));

        // The German labels, the same date and the fixed "Version".
        const TranslateDe de;
        // The model is unchanged, so a difference from the English list can only come from the
        // translation object.
        const QList<InformationItem> german = filesetInformationItems(model, de);
        QCOMPARE(german.at(0).label, QStringLiteral("Aktualisiert"));
        QCOMPARE(german.at(0).value, QStringLiteral("5 Mar 2024"));
        QCOMPARE(german.at(1).label, QStringLiteral("Version"));
        QCOMPARE(german.at(2).label, QStringLiteral("Größe"));
    }

    void dateIsUsEnglishWhateverTheLocale()
    {
        // A default-constructed QLocale takes on the current default, which is kept here so that
        // it can be put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString french = formatReleaseDate(QDateTime(QDate(2023, 12, 1), QTime(0, 0)));
        // May is a telling month, since German writes it Mai; a name taken from the default locale
        // would fail the comparison.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = formatReleaseDate(QDateTime(QDate(2023, 5, 21), QTime(12, 0)));
        // Restored before the comparisons, because a failing QCOMPARE leaves the slot and the
        // German default would then carry over into later tests.
        QLocale::setDefault(before);
        QCOMPARE(french, QStringLiteral("1 Dec 2023"));
        QCOMPARE(german, QStringLiteral("21 May 2023"));
    }
};

// Icons are compared as asset paths and not loaded, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFilesetDetailsSections)
#include "tst_fileset_details_sections.moc"
