// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/store/convert_types.h"
#include "models/icon_source.h"
#include "utils/format_error.h"

using namespace kiosk;

namespace {

using OptType = std::optional<KioskInfoFilesetType>;
using OptBool = std::optional<bool>;

KioskFileset makeFileset(qint64 revisionId = 42)
{
    KioskFileset fileset;
    fileset.filesetRevisionId = revisionId;
    fileset.kioskInfo.title = QStringLiteral("Editor");
    return fileset;
}

std::shared_ptr<FilesetRequest> statusWith(FilesetStatus status)
{
    auto model = std::make_shared<FilesetRequest>();
    model->updateStatus(status, std::nullopt);
    return model;
}

} // namespace

class TestConvertTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statusTranslation_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<FilesetStatus>("shown");
        using F = FilesetStatus;
        const std::pair<const char *, F> rows[] = {
            {"NOT_INSTALLED", F::notInstalled},
            {"WAITING_FOR_INSTALLATION", F::pendingInstallation},
            {"DOWNLOADING", F::pendingInstallation},
            {"INSTALLING", F::pendingInstallation},
            {"INSTALLED", F::installed},
            {"UNINSTALLING", F::pendingUninstallation},
            {"REINSTALL", F::pendingInstallation},
            {"INSTALL_FAILED", F::installationError},
            {"APP_STORE_VPP_USER_NOT_ASSOCIATED", F::appStoreVppUserNotAssociated},
            {"APP_STORE_FATAL_ERROR", F::appStoreFatalError},
            {"APP_STORE_LICENSE_ASSOCIATED", F::notInstalled},
            {"APP_STORE_NOT_ENOUGH_LICENSES", F::appStoreNotEnoughLicenses},
            {"APP_STORE_NO_LICENSE_NEEDED", F::pendingInstallation},
            {"APP_STORE_NO_VPP_USER", F::appStoreNoVppUser},
            {"APP_STORE_VPP_USER_RETIRED", F::appStoreVppUserIsRetired},
            {"APP_STORE_NO_VPP_TOKEN", F::appStoreNoVppToken},
            {"APP_STORE_INSTALLED", F::installed},
            {"APP_STORE_INSTALLING", F::pendingInstallation},
            {"APP_STORE_ASSET_NOT_DEVICE_ASSIGNABLE", F::appStoreAssetNotDeviceAssignable},
            {"WAITING_FOR_DOWNLOAD", F::pendingInstallation},
            {"MDM_ENROLLMENT_MISSING", F::mdmEnrollmentMissing},
            {"MDM_OS_UPDATE_PREPARING", F::pendingInstallation},
            {"INVALID", F::invalid},
            {"SOMETHING_NEW", F::invalid}, // unknown wire text reads as invalid
        };
        for (const auto &[wire, shown] : rows)
            QTest::newRow(wire) << QString::fromLatin1(wire) << shown;
    }
    void statusTranslation()
    {
        QFETCH(QString, wire);
        QFETCH(FilesetStatus, shown);
        QCOMPARE(toFilesetStatus(filesetStatusFromString(QStringView(wire))), shown);
    }

    void everyDaemonStatusHasAnEntry()
    {
        for (const auto &row : filesetStatusTable)
            QVERIFY2(filesetStatusMap().contains(row.value), row.text.data());
        // Reboot mode maps member to member of the same name.
        for (const auto &row : rebootModeTable) {
            QVERIFY2(filesetRebootModeMap().contains(row.value), row.text.data());
            QCOMPARE(filesetRebootModeName(filesetRebootModeMap().value(row.value)),
                     QString::fromLatin1(row.name.data(), qsizetype(row.name.size())));
        }
    }

    // The daemon's installability and the screens' have the same members in different
    // orders (reinstallable and vppIsNotReinstallable are swapped): a conversion by cast
    // would show one as the other. Each wire text must arrive as the member of its own name,
    // through the view model the screens get, and every member exactly once.
    void installability_mapsMemberToSameMember_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("member");
        for (const auto &row : filesetInstallabilityTable) {
            QTest::newRow(row.text.data()) << QString::fromLatin1(row.text.data(), qsizetype(row.text.size()))
                                           << QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
        }
    }
    void installability_mapsMemberToSameMember()
    {
        QFETCH(QString, wire);
        QFETCH(QString, member);
        KioskFileset fileset = makeFileset();
        const QByteArray text = wire.toLatin1();
        fileset.installability = filesetInstallabilityFromString(std::string_view(text.constData(), size_t(text.size())));
        fileset.uninstallability = fileset.installability;
        QVERIFY(fileset.installability);
        const FilesetModel model = kioskFilesetAndStatusToFilesetModel(fileset, statusWith(FilesetStatus::installed), {}, {});
        QVERIFY(model.installability && model.uninstallability);
        QCOMPARE(filesetInstallabilityName(*model.installability), member);
        QCOMPARE(filesetInstallabilityName(*model.uninstallability), member);
    }
    void installability_tableCoversEveryMemberOnce()
    {
        QSet<FilesetInstallability> targets;
        for (const auto &row : filesetInstallabilityTable)
            targets.insert(filesetInstallabilityMap().value(row.value));
        QCOMPARE(filesetInstallabilityMap().size(), qsizetype(filesetInstallabilityTable.size()));
        QCOMPARE(targets.size(), qsizetype(filesetInstallabilityTable.size()));
        QVERIFY(targets.contains(FilesetInstallability::reinstallable));
        QVERIFY(targets.contains(FilesetInstallability::vppIsNotReinstallable));
        // The two orders really differ, which is why only the table may convert.
        QVERIFY(int(KioskFilesetInstallability::reinstallable) != int(FilesetInstallability::reinstallable));
    }

    void typeRule_data()
    {
        QTest::addColumn<OptType>("infoType");
        QTest::addColumn<OptBool>("update");
        QTest::addColumn<bool>("inProfiles");
        QTest::addColumn<FilesetType>("listType");
        QTest::addColumn<FilesetType>("detailsType");
        using K = KioskInfoFilesetType;
        using F = FilesetType;
        QTest::newRow("book") << OptType(K::appStoreBook) << OptBool() << false << F::book << F::book;
        QTest::newRow("mac app") << OptType(K::appStoreMacApp) << OptBool() << false << F::app << F::app;
        QTest::newRow("winget") << OptType(K::winget) << OptBool() << false << F::app << F::app;
        QTest::newRow("autopkg") << OptType(K::autoPkg) << OptBool() << false << F::app << F::app;
        QTest::newRow("os update, flag false") << OptType(K::osUpdate) << OptBool(false) << false << F::update
                                                << F::update;
        QTest::newRow("profile type wins over update flag")
            << OptType(K::profile) << OptBool(true) << false << F::profile << F::profile;
        QTest::newRow("typed app in profiles stays app")
            << OptType(K::appStoreiOSApp) << OptBool() << true << F::app << F::app;
        QTest::newRow("normal with update flag") << OptType(K::normalFileset) << OptBool(true) << true << F::update
                                                 << F::update;
        // The details screen knows no profiles.
        QTest::newRow("normal in profiles") << OptType(K::normalFileset) << OptBool() << true << F::profile
                                            << F::app;
        QTest::newRow("no type in profiles") << OptType() << OptBool(false) << true << F::profile << F::app;
        QTest::newRow("normal, nothing else") << OptType(K::normalFileset) << OptBool() << false << F::app << F::app;
    }
    void typeRule()
    {
        QFETCH(OptType, infoType);
        QFETCH(OptBool, update);
        QFETCH(bool, inProfiles);
        QFETCH(FilesetType, listType);
        QFETCH(FilesetType, detailsType);
        KioskFileset fileset = makeFileset(7);
        fileset.kioskInfo.filesetType = infoType;
        fileset.update = update;
        const QSet<qint64> profiles = inProfiles ? QSet<qint64>{7} : QSet<qint64>{8};
        const auto status = statusWith(FilesetStatus::notInstalled);
        QCOMPARE(getFilesetType(fileset, profiles), listType);
        QCOMPARE(kioskFilesetAndStatusToFilesetModel(fileset, status, profiles, {}).type, listType);
        QCOMPARE(kioskFilesetAndStatusToDetailsModel(fileset, status).type, detailsType);
    }

    void isVpp_data()
    {
        QTest::addColumn<OptType>("infoType");
        QTest::addColumn<OptBool>("isVpp");
        QTest::addColumn<bool>("expected");
        using K = KioskInfoFilesetType;
        QTest::newRow("absent, book") << OptType(K::appStoreBook) << OptBool() << true;
        QTest::newRow("absent, app") << OptType(K::appStoreMacApp) << OptBool() << true;
        QTest::newRow("absent, update") << OptType(K::osUpdate) << OptBool() << false;
        QTest::newRow("absent, profile") << OptType(K::profile) << OptBool() << false;
        QTest::newRow("false, book") << OptType(K::appStoreBook) << OptBool(false) << false;
        QTest::newRow("true, update") << OptType(K::osUpdate) << OptBool(true) << true;
    }
    void isVpp()
    {
        QFETCH(OptType, infoType);
        QFETCH(OptBool, isVpp);
        QFETCH(bool, expected);
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.filesetType = infoType;
        fileset.isVpp = isVpp;
        QCOMPARE(kioskFilesetAndStatusToFilesetModel(fileset, statusWith(FilesetStatus::installed), {}, {}).isVpp,
                 expected);
    }

    void icon_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("icon");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<std::optional<QByteArray>>("iconData");
        QTest::addColumn<std::optional<QString>>("url");
        using B = std::optional<QByteArray>;
        using U = std::optional<QString>;
        QTest::newRow("none") << B() << false << B() << U();
        QTest::newRow("https address") << B("https://cdn.example/icon.png") << false << B()
                                       << U(u"https://cdn.example/icon.png"_qs);
        QTest::newRow("http address") << B("http://cdn.example/i.png") << false << B()
                                      << U(u"http://cdn.example/i.png"_qs);
        QTest::newRow("Base64 bytes") << B("iVBORw==") << false << B(QByteArray::fromHex("89504e47")) << U();
        QTest::newRow("empty text") << B("") << false << B("") << U();
        // The scheme test is case-sensitive: this is taken as Base64, and fails.
        QTest::newRow("scheme in capitals") << B("HTTPS://cdn.example/icon.png") << true << B() << U();
        QTest::newRow("other scheme") << B("ftp://cdn.example/icon.png") << true << B() << U();
        QTest::newRow("broken Base64") << B("iVBORw=") << true << B() << U();
        QTest::newRow("Base64 with line breaks") << B("iVBO\nRw==") << true << B() << U();
    }
    void icon()
    {
        QFETCH(std::optional<QByteArray>, icon);
        QFETCH(bool, fails);
        QFETCH(std::optional<QByteArray>, iconData);
        QFETCH(std::optional<QString>, url);
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.iconData = icon;
        const auto status = statusWith(FilesetStatus::installed);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(FormatError, kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}));
            QVERIFY_THROWS_EXCEPTION(FormatError, kioskFilesetAndStatusToDetailsModel(fileset, status));
            return;
        }
        // The text is kept as received; its bytes are what a view gets when it asks.
        const FilesetModel model = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {});
        QCOMPARE(model.icon, icon);
        QCOMPARE(decodedIcon(model.icon), iconData);
        QCOMPARE(model.iconUrl(), url);
        QCOMPARE(decodedIcon(kioskFilesetAndStatusToDetailsModel(fileset, status).icon), iconData);
    }

    void fieldsOfTheListModel()
    {
        KioskFileset fileset = makeFileset(11);
        fileset.kioskInfo.categoryId = 5;
        fileset.kioskInfo.publisher = QStringLiteral("Maker");
        fileset.kioskInfo.itunesStoreUrl = QStringLiteral("https://store.example/app");
        fileset.installability = KioskFilesetInstallability::vppIsNotReinstallable;
        fileset.uninstallability = KioskFilesetInstallability::notUninstallable;
        fileset.rebootMode = KioskFilesetRebootMode::soft;
        const auto status = statusWith(FilesetStatus::installed);

        const FilesetModel model = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {{5, u"Office"_qs}});
        QCOMPARE(model.filesetRevisionId, 11);
        QCOMPARE(model.title, QStringLiteral("Editor"));
        QCOMPARE(model.statusModel, status);
        QCOMPARE(model.status(), FilesetStatus::installed);
        QCOMPARE(model.categoryId, 5);
        QCOMPARE(model.categoryName, QStringLiteral("Office"));
        QCOMPARE(model.publisher, QStringLiteral("Maker"));
        QCOMPARE(model.itunesStoreUrl, QStringLiteral("https://store.example/app"));
        QCOMPARE(model.installability, FilesetInstallability::vppIsNotReinstallable);
        QCOMPARE(model.uninstallability, FilesetInstallability::notUninstallable);
        QCOMPARE(model.rebootMode, FilesetRebootMode::soft);
        QCOMPARE(model.description, QString());

        // A category the names do not know, and no category at all.
        QVERIFY(!kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {{6, u"Other"_qs}}).categoryName);
        fileset.kioskInfo.categoryId.reset();
        const FilesetModel uncategorized = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {{5, u"Office"_qs}});
        QVERIFY(!uncategorized.categoryId);
        QVERIFY(!uncategorized.categoryName);

        // Absent texts.
        KioskFileset bare;
        const FilesetModel empty = kioskFilesetAndStatusToFilesetModel(bare, status, {}, {});
        QCOMPARE(empty.filesetRevisionId, -1);
        QVERIFY(empty.title.isEmpty());
        QVERIFY(!empty.installability && !empty.rebootMode && !empty.publisher && !empty.icon);
    }

    void bidiControlsLeaveTheOutsideTexts()
    {
        // A right-to-left override would show "gnp.exe" as "exe.png".
        const QString rlo(QChar(0x202E));
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.title = rlo + u"gnp.exe"_qs;
        fileset.kioskInfo.publisher = u"Maker\u2067"_qs;
        fileset.kioskInfo.version = u"\u202B2.1"_qs;
        fileset.kioskInfo.categoryId = 5;
        const FilesetModel model =
            kioskFilesetAndStatusToFilesetModel(fileset, statusWith(FilesetStatus::installed), {}, {{5, rlo + u"Tools"_qs}});
        QCOMPARE(model.title, u"gnp.exe"_qs);
        QCOMPARE(model.publisher, u"Maker"_qs);
        QCOMPARE(model.categoryName, u"Tools"_qs);
        const FilesetDetailsModel details = kioskFilesetAndStatusToDetailsModel(fileset, statusWith(FilesetStatus::installed));
        QCOMPARE(details.title, u"gnp.exe"_qs);
        QCOMPARE(details.version, u"2.1"_qs);
    }

    void fieldsOfTheDetailsModel()
    {
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.version = QStringLiteral("2.1");
        fileset.kioskInfo.description = QStringLiteral("<p>Edits</p>");
        fileset.kioskInfo.size = KioskInfoSize{1048576, QStringLiteral("1 MB")};
        fileset.kioskInfo.releaseDate = QStringLiteral("2024-03-01T12:00:00Z");
        const FilesetDetailsModel model =
            kioskFilesetAndStatusToDetailsModel(fileset, statusWith(FilesetStatus::notInstalled));
        QCOMPARE(model.version, QStringLiteral("2.1"));
        QCOMPARE(model.size, QStringLiteral("1 MB"));
        QCOMPARE(model.description, QStringLiteral("<p>Edits</p>"));
        QVERIFY(model.releaseDate);
        QCOMPARE(model.releaseDate->timeSpec(), Qt::LocalTime);
        QCOMPARE(model.releaseDate->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));

        fileset.kioskInfo.size = KioskInfoSize{};
        fileset.kioskInfo.releaseDate.reset();
        const FilesetDetailsModel bare = kioskFilesetAndStatusToDetailsModel(fileset, statusWith(FilesetStatus::installed));
        QCOMPARE(bare.size, QString());
        QVERIFY(!bare.releaseDate);
    }

    void releaseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("utc");
        QTest::newRow("UTC") << "2024-03-01T12:00:00Z" << QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("offset") << "2024-03-01T12:00:00+02:00" << QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("milliseconds") << "2024-03-01T12:00:00.250Z"
                                      << QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0, 250), Qt::UTC);
        // The basic format of ISO 8601 (no separators) is as much ISO 8601 as the extended one.
        QTest::newRow("basic UTC") << "20240301T120000Z" << QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("basic offset") << "20240301T120000+0200" << QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("basic offset in hours") << "20240301T120000-05"
                                               << QDateTime(QDate(2024, 3, 1), QTime(17, 0), Qt::UTC);
        QTest::newRow("basic fraction cut to milliseconds")
            << "20240301T120000,2509Z" << QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0, 250), Qt::UTC);
        QTest::newRow("basic without seconds") << "20240301T1200Z" << QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("basic month 13") << "20241301T120000Z" << QDateTime();
        QTest::newRow("basic hour 25") << "20240301T250000Z" << QDateTime();
        QTest::newRow("formats mixed") << "2024-03-01T120000Z" << QDateTime();
        QTest::newRow("basic, digit missing") << "2024031T120000Z" << QDateTime();
        QTest::newRow("not a date") << "yesterday" << QDateTime();
        QTest::newRow("month 13") << "2024-13-01T12:00:00Z" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void releaseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, utc);
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.releaseDate = text;
        const auto status = statusWith(FilesetStatus::installed);
        if (!utc.isValid()) {
            QVERIFY_THROWS_EXCEPTION(FormatError, kioskFilesetAndStatusToDetailsModel(fileset, status));
            // The list model does not read the date.
            QCOMPARE(kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}).title, QStringLiteral("Editor"));
            return;
        }
        const auto date = kioskFilesetAndStatusToDetailsModel(fileset, status).releaseDate;
        QVERIFY(date);
        QCOMPARE(date->toUTC(), utc);
    }

    void equalityUsesItsFieldsAndLiveStatus()
    {
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.categoryId = 1;
        const auto status = statusWith(FilesetStatus::notInstalled);
        const QHash<qint64, QString> names{{1, u"A"_qs}, {2, u"B"_qs}};
        const FilesetModel base = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, names);

        FilesetModel other = base;
        other.publisher = QStringLiteral("Someone else");
        other.description = QStringLiteral("changed");
        other.categoryId = 2;
        QVERIFY(other == base);
        other.categoryName = QStringLiteral("B");
        QVERIFY(!(other == base));
        other = base;
        other.icon = QByteArray("https://x/y.png");
        QVERIFY(!(other == base));
        other = base;
        other.type = FilesetType::book;
        QVERIFY(!(other == base));

        // The same tracker: both follow it. A different tracker with another status differs.
        const FilesetModel rebuilt = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, names);
        status->requestInstallation();
        QCOMPARE(base.status(), FilesetStatus::pendingInstallation);
        QVERIFY(rebuilt == base);
        const FilesetModel elsewhere =
            kioskFilesetAndStatusToFilesetModel(fileset, statusWith(FilesetStatus::notInstalled), {}, names);
        QVERIFY(!(elsewhere == base));

        const FilesetDetailsModel details = kioskFilesetAndStatusToDetailsModel(fileset, status);
        FilesetDetailsModel detailsOther = details;
        detailsOther.version = QStringLiteral("9");
        detailsOther.type = FilesetType::book;
        QVERIFY(detailsOther == details);
        detailsOther.description = QStringLiteral("other");
        QVERIFY(!(detailsOther == details));
    }

    void onlyTheListModelKeepsTheReceivedMessage()
    {
        // The icon text as a slice of a received message (here a stand-in block).
        auto message = std::make_shared<QByteArray>("{\"iconData\":\"" + QByteArray(3000, '\x5a').toBase64() + "\"}");
        const std::weak_ptr<QByteArray> watch = message;
        const QByteArrayView text = QByteArrayView(*message).sliced(13, 4000);
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.iconData = SharedBytes::slice(message, text);
        message.reset();

        const auto status = statusWith(FilesetStatus::installed);
        FilesetModel listed = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {});
        const FilesetDetailsModel details = kioskFilesetAndStatusToDetailsModel(fileset, status);
        fileset = KioskFileset();
        // The catalog list is rebuilt with every state, so it may share the state's memory;
        // a details screen may live far longer, so it must not.
        QVERIFY(!watch.expired());
        listed = FilesetModel();
        QVERIFY(watch.expired());

        QCOMPARE(details.icon->toByteArray(), QByteArray(3000, '\x5a').toBase64());
        QCOMPARE(decodedIcon(details.icon), QByteArray(3000, '\x5a'));
    }
};

QTEST_GUILESS_MAIN(TestConvertTypes)
#include "tst_convert_types.moc"
