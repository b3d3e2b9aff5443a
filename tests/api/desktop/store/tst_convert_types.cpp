// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/store/convert_types.h"
#include "api/desktop/store/icon_data_cache.h"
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

std::shared_ptr<FilesetInstallationStatusModel> statusWith(FilesetStatus status)
{
    auto model = std::make_shared<FilesetInstallationStatusModel>();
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
        fileset.installability = filesetInstallabilityFromString(QStringView(wire));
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
        IconDataCache cache;
        const auto status = statusWith(FilesetStatus::installed);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(FormatError, kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}, cache));
            QVERIFY_THROWS_EXCEPTION(FormatError, kioskFilesetAndStatusToDetailsModel(fileset, status, cache));
            return;
        }
        const FilesetModel model = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}, cache);
        QCOMPARE(model.icon, icon);
        QCOMPARE(model.iconData, iconData);
        QCOMPARE(model.iconUrl(), url);
        QCOMPARE(kioskFilesetAndStatusToDetailsModel(fileset, status, cache).iconData, iconData);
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

    void iconCacheDecodesEachContentOnce()
    {
        IconDataCache cache;
        const QByteArray png = QByteArray(20000, '\x5a').toBase64();
        KioskFileset fileset = makeFileset();
        fileset.kioskInfo.iconData = png;
        const auto status = statusWith(FilesetStatus::installed);
        const FilesetModel first = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}, cache);

        // The next controller state brings the same icon as a new text with the same bytes.
        fileset.kioskInfo.iconData = QByteArray(png.constData(), png.size());
        const FilesetModel second = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}, cache);
        QCOMPARE(cache.decodeCount(), 1);
        QCOMPARE(cache.hitCount(), 1);
        QCOMPARE(second.iconData, first.iconData);
        QCOMPARE(second.iconData->size(), 20000);

        // One character different is another icon, wherever it is: at the start, and deep
        // inside where the lookup key does not look.
        for (qsizetype at : {qsizetype(0), qsizetype(40), png.size() / 2 + 5}) {
            QByteArray changed = png;
            changed[at] = changed[at] == 'b' ? 'c' : 'b';
            const QByteArray decoded = cache.decode(changed);
            QCOMPARE(decoded, *QByteArray::fromBase64Encoding(changed));
            QVERIFY(decoded != *first.iconData);
        }
        QCOMPARE(cache.decodeCount(), 4);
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

        IconDataCache cache;
        const auto status = statusWith(FilesetStatus::installed);
        FilesetModel listed = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, {}, cache);
        const FilesetDetailsModel details = kioskFilesetAndStatusToDetailsModel(fileset, status, cache);
        fileset = KioskFileset();
        // The catalog list is rebuilt with every state, so it may share the state's memory;
        // the cache's entries and a details screen may live far longer, so they must not.
        QVERIFY(!watch.expired());
        listed = FilesetModel();
        QVERIFY(watch.expired());

        QCOMPARE(details.icon->toByteArray(), QByteArray(3000, '\x5a').toBase64());
        QCOMPARE(details.iconData, QByteArray(3000, '\x5a'));
        QCOMPARE(cache.decode(details.icon->toByteArray()), QByteArray(3000, '\x5a'));
        QCOMPARE(cache.hitCount(), 2);
    }

    void iconCachePassSharesTheStateAndDropsWhatTheCatalogNoLongerHolds()
    {
        // Two successive states (stand-in blocks) carrying the same icon, and a third icon
        // only in the first.
        const QByteArray icon = QByteArray(3000, '\x5a').toBase64(), other = QByteArray(3000, '\x33').toBase64();
        auto first = std::make_shared<QByteArray>(icon + other);
        auto second = std::make_shared<QByteArray>(icon);
        const std::weak_ptr<QByteArray> watchFirst = first, watchSecond = second;
        const auto sliceOf = [](const std::shared_ptr<QByteArray> &block, qsizetype from, qsizetype size) {
            return SharedBytes::slice(block, QByteArrayView(*block).sliced(from, size));
        };

        IconDataCache cache;
        cache.beginPass();
        QCOMPARE(cache.decode(sliceOf(first, 0, icon.size())), QByteArray(3000, '\x5a'));
        QCOMPARE(cache.decode(sliceOf(first, icon.size(), other.size())), QByteArray(3000, '\x33'));
        cache.endPass();
        first.reset();
        // The entries share the state's memory rather than copying it.
        QVERIFY(!watchFirst.expired());

        cache.beginPass();
        QCOMPARE(cache.decode(sliceOf(second, 0, icon.size())), QByteArray(3000, '\x5a'));
        cache.endPass();
        // The hit now points into the newer state; the icon it no longer holds is gone.
        QVERIFY(watchFirst.expired());
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.decodeCount(), 2);
        QCOMPARE(cache.hitCount(), 1);

        // A pass that fails half-way drops nothing, and what is decoded after it is copied.
        cache.beginPass();
        cache.abandonPass();
        QCOMPARE(cache.size(), 1);
        second.reset();
        QVERIFY(!watchSecond.expired());
        cache.beginPass();
        cache.endPass();
        QVERIFY(watchSecond.expired());
        QCOMPARE(cache.size(), 0);
        auto third = std::make_shared<QByteArray>(icon);
        const std::weak_ptr<QByteArray> watchThird = third;
        cache.decode(sliceOf(third, 0, icon.size()));
        third.reset();
        QVERIFY(watchThird.expired());
        QCOMPARE(cache.size(), 1);
    }

    void iconCachePassKeepsWhatAKeptViewModelShows()
    {
        // A view model kept from the catalog list before is not converted again; its icon
        // counts for the pass by its decoded bytes, so the pass does not drop it. Only the
        // very buffer the cache handed out counts: equal bytes elsewhere are no proof.
        const QByteArray shown = QByteArray(3000, '\x5a').toBase64(), other = QByteArray(3000, '\x33').toBase64();
        IconDataCache cache;
        cache.beginPass();
        const QByteArray shownBytes = cache.decode(shown);
        const QByteArray otherBytes = cache.decode(other);
        cache.endPass();
        QCOMPARE(cache.size(), 2);

        cache.beginPass();
        cache.keep(shownBytes);
        cache.keep(QByteArray(otherBytes.constData(), otherBytes.size()));
        cache.endPass();
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.hitCount(), 0);
        QCOMPARE(cache.decode(shown).constData(), shownBytes.constData());
        QCOMPARE(cache.decodeCount(), 2);
        // Outside a pass it changes nothing.
        cache.keep(shownBytes);
        QCOMPARE(cache.size(), 1);
    }

    void iconCacheIsBounded()
    {
        IconDataCache cache(2, 1 << 20);
        const QByteArray a = QByteArray("a").toBase64(), b = QByteArray("b").toBase64(), c = QByteArray("c").toBase64();
        cache.decode(a);
        cache.decode(b);
        cache.decode(a); // a is now the most recent
        cache.decode(c); // drops b
        QCOMPARE(cache.size(), 2);
        QCOMPARE(cache.decodeCount(), 3);
        cache.decode(a);
        QCOMPARE(cache.decodeCount(), 3);
        cache.decode(b);
        QCOMPARE(cache.decodeCount(), 4);

        IconDataCache small(100, 1000);
        const QByteArray big = QByteArray(600, 'x').toBase64(); // 800 + 600 bytes kept: over the bound
        QCOMPARE(small.decode(big).size(), 600);
        QCOMPARE(small.size(), 0);
        QCOMPARE(small.bytes(), 0);
        for (int i = 0; i < 50; ++i)
            small.decode(QByteArray(30, char('a' + i % 26)).append(char(i)).toBase64());
        QVERIFY(small.bytes() <= 1000);
        QVERIFY(small.size() < 50);
    }

    void invalidIconsAreNotKept()
    {
        IconDataCache cache;
        QVERIFY_THROWS_EXCEPTION(FormatError, cache.decode(QByteArray("QUJ=")));
        QVERIFY_THROWS_EXCEPTION(FormatError, cache.decode(QByteArray("QUJ=")));
        QCOMPARE(cache.size(), 0);
        QCOMPARE(cache.decodeCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestConvertTypes)
#include "tst_convert_types.moc"
