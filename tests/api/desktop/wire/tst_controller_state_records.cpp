// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/tessd_protocol.h"
#include "support/json_fixtures.h"
#include "support/parsed_json.h"
#include "utils/json_reader.h"

#include <QTest>

using namespace kiosk;

namespace {

ControllerState readState(const QByteArray &json)
{
    const test::ParsedJson parsed(json);
    return ControllerState::fromJson(parsed.object());
}

KioskFileset readFileset(const QByteArray &json)
{
    const test::ParsedJson parsed(json);
    return KioskFileset::fromJson(parsed.object());
}

// The full state fixture with the full fileset fixture as its one fileset.
QByteArray fullStateJson()
{
    QByteArray state = test::fixture(QStringLiteral("records/controller_state_full.json"));
    const QByteArray fileset = test::fixture(QStringLiteral("records/fileset_full.json"));
    state.replace(QByteArray("\"fileset\": []"), QByteArray(QByteArray("\"fileset\": [") + fileset + "]"));
    return state;
}

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

template<typename E, size_t N>
void checkTable(const WireTable<E, N> &table, auto fromString)
{
    for (const WireText<E> &row : table) {
        QCOMPARE(latin1(wireText(row.value)), latin1(row.text));
        QCOMPARE(fromString(row.text), row.value);
    }
}

} // namespace

class TestControllerStateRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void minimalFilesetTakesDefaults();
    void trackingState_data();
    void trackingState();
    void readFailures_data();
    void readFailures();
    void categoryParents();
    void sizeValue_data();
    void sizeValue();
    void enumerationTables();
    void filesetRoundTrip();
    void filesetNormalisedForm();
    void stateWritesEveryKeyAndMasksSecrets();
};

void TestControllerStateRecords::minimalFilesetTakesDefaults()
{
    const ControllerState state = readState(R"({"fileset":[{"kioskInfo":{}}]})");
    QCOMPARE(state.fileset.size(), 1);
    const KioskFileset &f = state.fileset.first();
    QCOMPARE(f.filesetId, -1);
    QCOMPARE(f.filesetRevisionId, -1);
    QCOMPARE(f.status, KioskFilesetStatus::invalid);
    QCOMPARE(f.installability, std::nullopt);
    QCOMPARE(f.uninstallability, std::nullopt);
    QCOMPARE(f.rebootMode, std::nullopt);
    QCOMPARE(f.licenseAssignment, LicenseAssignmentType::assignLicenseToUser);
    QCOMPARE(f.kioskInfo, KioskInfo());
    QVERIFY(f.dependencies.isEmpty());
    QCOMPARE(state.trackingState, std::optional(TrackingState::untracked));
    QCOMPARE(state.connected, std::nullopt);
    QCOMPARE(state.categoryResponse, std::nullopt);
    QVERIFY(state.profiles.isEmpty());

    // An empty state is valid too.
    QCOMPARE(readState("{}"), ControllerState());
}

void TestControllerStateRecords::trackingState_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("state");

    QTest::newRow("absent") << QByteArray("{}") << QStringLiteral("TrackingState.untracked");
    QTest::newRow("null") << QByteArray(R"({"trackingState":null})") << QStringLiteral("TrackingState.untracked");
    QTest::newRow("Tracked") << QByteArray(R"({"trackingState":"Tracked"})") << QStringLiteral("TrackingState.tracked");
    QTest::newRow("Missing") << QByteArray(R"({"trackingState":"Missing"})") << QStringLiteral("TrackingState.missing");
    QTest::newRow("unknown text") << QByteArray(R"({"trackingState":"Lost"})") << QStringLiteral("null");
    QTest::newRow("wrong case") << QByteArray(R"({"trackingState":"missing"})") << QStringLiteral("null");
}

void TestControllerStateRecords::trackingState()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, state);
    QCOMPARE(printable(readState(json).trackingState), state);
}

void TestControllerStateRecords::readFailures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("path");

    QTest::newRow("kioskInfo missing") << QByteArray(R"({"fileset":[{"filesetRevisionId":1}]})")
                                       << QStringLiteral("fileset[0].kioskInfo");
    QTest::newRow("kioskInfo null") << QByteArray(R"({"fileset":[{"kioskInfo":null}]})")
                                    << QStringLiteral("fileset[0].kioskInfo");
    QTest::newRow("kioskInfo a list") << QByteArray(R"({"fileset":[{"kioskInfo":[]}]})")
                                      << QStringLiteral("fileset[0].kioskInfo");
    QTest::newRow("revision id 3.0") << QByteArray(R"({"fileset":[{"kioskInfo":{},"filesetRevisionId":3.0}]})")
                                     << QStringLiteral("fileset[0].filesetRevisionId");
    QTest::newRow("revision id as text") << QByteArray(R"({"fileset":[{"kioskInfo":{},"filesetRevisionId":"3"}]})")
                                         << QStringLiteral("fileset[0].filesetRevisionId");
    QTest::newRow("category id 1e0")
        << QByteArray(R"({"categoryResponse":{"categories":[{"id":1e0}]}})")
        << QStringLiteral("categoryResponse.categories[0].id");
    QTest::newRow("fileset not a list") << QByteArray(R"({"fileset":{}})") << QStringLiteral("fileset");
    QTest::newRow("fileset element not an object")
        << QByteArray(R"({"fileset":[{"kioskInfo":{}},7]})") << QStringLiteral("fileset[1]");
    QTest::newRow("profile element null") << QByteArray(R"({"profiles":[null]})") << QStringLiteral("profiles[0]");
    QTest::newRow("dependency element a list")
        << QByteArray(R"({"fileset":[{"kioskInfo":{},"dependencies":[[]]}]})")
        << QStringLiteral("fileset[0].dependencies[0]");
    QTest::newRow("status not a text") << QByteArray(R"({"fileset":[{"kioskInfo":{},"status":1}]})")
                                       << QStringLiteral("fileset[0].status");
    QTest::newRow("installability not a text")
        << QByteArray(R"({"fileset":[{"kioskInfo":{},"installability":true}]})")
        << QStringLiteral("fileset[0].installability");
    QTest::newRow("filesetType not a text")
        << QByteArray(R"({"fileset":[{"kioskInfo":{"filesetType":0}}]})")
        << QStringLiteral("fileset[0].kioskInfo.filesetType");
    QTest::newRow("size value not an integer")
        << QByteArray(R"({"fileset":[{"kioskInfo":{"size":{"value":"12a"}}}]})")
        << QStringLiteral("fileset[0].kioskInfo.size.value");
    QTest::newRow("truth value as text") << QByteArray(R"({"connected":"true"})") << QStringLiteral("connected");
    QTest::newRow("real as text") << QByteArray(R"({"progress":"0.5"})") << QStringLiteral("progress");
    QTest::newRow("server port real") << QByteArray(R"({"inventorySettings":{"serverSslPort":443.0}})")
                                      << QStringLiteral("inventorySettings.serverSslPort");
    QTest::newRow("trackingState not a text") << QByteArray(R"({"trackingState":2})")
                                              << QStringLiteral("trackingState");
    QTest::newRow("deadline real") << QByteArray(R"({"softRebootDeadline":1.5})")
                                   << QStringLiteral("softRebootDeadline");
}

void TestControllerStateRecords::readFailures()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, path);
    try {
        readState(json);
        QFAIL("the state was read");
    } catch (const JsonTypeError &error) {
        QCOMPARE(error.path(), path);
    }
}

void TestControllerStateRecords::categoryParents()
{
    const ControllerState state = readState(
        R"({"categoryResponse":{"categories":[{"id":1,"parentId":0,"name":"Top"},{"id":2,"name":"Orphan"},{}]}})");
    const QList<KioskCategory> &categories = state.categoryResponse->categories;
    QCOMPARE(categories.size(), 3);
    QCOMPARE(categories[0].parentId, 0);
    QCOMPARE(categories[1].parentId, -1);
    QCOMPARE(categories[2].id, -1);
    QCOMPARE(categories[2].name, QString());
    QCOMPARE(categories[2].iconData, std::nullopt);
}

void TestControllerStateRecords::sizeValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("decimal text") << QByteArray(R"("1048576")") << true << qint64(1048576);
    QTest::newRow("integer") << QByteArray("1048576") << true << qint64(1048576);
    QTest::newRow("negative text") << QByteArray(R"("-3")") << true << qint64(-3);
    QTest::newRow("plus sign") << QByteArray(R"("+7")") << true << qint64(7);
    QTest::newRow("absent") << QByteArray("null") << true << qint64(0);
    QTest::newRow("trailing letters") << QByteArray(R"("12a")") << false << qint64(0);
    QTest::newRow("empty text") << QByteArray(R"("")") << false << qint64(0);
    QTest::newRow("blank before") << QByteArray(R"(" 1")") << false << qint64(0);
    QTest::newRow("two signs") << QByteArray(R"("+-1")") << false << qint64(0);
    QTest::newRow("fraction in text") << QByteArray(R"("1.5")") << false << qint64(0);
    QTest::newRow("out of range") << QByteArray(R"("99999999999999999999")") << false << qint64(0);
    QTest::newRow("real number") << QByteArray("1.5") << false << qint64(0);
}

void TestControllerStateRecords::sizeValue()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);

    const QByteArray json = R"({"kioskInfo":{"size":{"value":)" + value + "}}}";
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, readFileset(json));
        return;
    }
    const KioskFileset fileset = readFileset(json);
    QCOMPARE(fileset.kioskInfo.size->value, expected);
    QCOMPARE(fileset.kioskInfo.size->displayValue, QString());
    const QByteArray written = QByteArray(R"("size":{"value":)") + QByteArray::number(expected) + R"(,"displayValue":""})";
    QVERIFY(fileset.toJson().contains(written));
}

void TestControllerStateRecords::enumerationTables()
{
    // Every wire text reads as its value and is written back unchanged.
    checkTable(filesetStatusTable, [](auto text) { return filesetStatusFromString(text); });
    checkTable(filesetTypeTable, [](auto text) { return filesetTypeFromString(text); });
    checkTable(filesetInstallabilityTable, [](auto text) { return *filesetInstallabilityFromString(text); });
    checkTable(rebootModeTable, [](auto text) { return *rebootModeFromString(text); });
    checkTable(licenseAssignmentTable, [](auto text) { return licenseAssignmentFromString(text); });
    checkTable(trackingStateTable, [](auto text) { return *trackingStateFromString(text); });
    // The QString forms the simulator reads and writes its scenarios and commands with.
    for (const WireText<KioskFilesetStatus> &row : filesetStatusTable) {
        QCOMPARE(filesetStatusToString(row.value), latin1(row.text));
        QCOMPARE(filesetStatusFromString(QStringView(latin1(row.text))), row.value);
    }
    for (const WireText<TrackingState> &row : trackingStateTable)
        QCOMPARE(trackingStateFromString(QStringView(latin1(row.text))), std::optional(row.value));
    QCOMPARE(filesetStatusTable.size(), size_t(23));
    QCOMPARE(filesetInstallabilityFromString(std::string_view("VPPNotReinstallable")),
             std::optional(KioskFilesetInstallability::vppIsNotReinstallable));

    // Unknown texts (wrong case included) fall back as each enumeration fixes.
    QCOMPARE(filesetStatusFromString(std::string_view("installed")), KioskFilesetStatus::invalid);
    QCOMPARE(filesetStatusFromString(std::string_view("")), KioskFilesetStatus::invalid);
    QCOMPARE(filesetTypeFromString(std::string_view("TypeDriver")), KioskInfoFilesetType::normalFileset);
    QCOMPARE(filesetInstallabilityFromString(std::string_view("installable")), std::nullopt);
    QCOMPARE(rebootModeFromString(std::string_view("Reboot")), std::nullopt);
    QCOMPARE(licenseAssignmentFromString(std::string_view("kAssignLicenseToNobody")),
             LicenseAssignmentType::assignLicenseToUser);
    QCOMPARE(trackingStateFromString(std::string_view("Lost")), std::nullopt);

    QCOMPARE(printable(KioskFilesetStatus::appStoreNoVppToken), QStringLiteral("KioskFilesetStatus.appStoreNoVppToken"));
    QCOMPARE(printable(KioskInfoFilesetType::appStoreiOSApp), QStringLiteral("KioskInfoFilesetType.appStoreiOSApp"));
    QCOMPARE(printable(std::optional(KioskFilesetInstallability::installable)),
             QStringLiteral("KioskFilesetInstallability.installable"));
    QCOMPARE(printable(std::optional<KioskFilesetRebootMode>()), QStringLiteral("null"));
}

void TestControllerStateRecords::filesetRoundTrip()
{
    const QByteArray source = test::fixture(QStringLiteral("records/fileset_full.json"));
    const KioskFileset fileset = readFileset(source);
    QCOMPARE(fileset.filesetRevisionId, 4711);
    QCOMPARE(fileset.status, KioskFilesetStatus::appStoreLicenseAssociated);
    QCOMPARE(fileset.kioskInfo.title, std::optional(QStringLiteral("Bürosuite \"Pro\"")));
    QCOMPARE(fileset.kioskInfo.filesetType, std::optional(KioskInfoFilesetType::appStoreUniversalApp));
    QCOMPARE(fileset.dependencies.size(), 2);
    QCOMPARE(fileset.dependencies[1].filesetId, std::nullopt);

    // The fixture is in the normalised form already, so it comes back byte for byte.
    const QByteArray written = fileset.toJson();
    QCOMPARE(written, test::minifiedJson(source));
    QCOMPARE(readFileset(written), fileset);
}

void TestControllerStateRecords::filesetNormalisedForm()
{
    const KioskFileset fileset = readFileset(R"({"extra":{"a":1},"filesetRevisionId":9,"status":"EXPLODED",)"
                                             R"("progress":3,"kioskInfo":{"filesetType":"TypeDriver","rating":4},)"
                                             R"("installability":"Installable","uninstallability":"Maybe",)"
                                             R"("reinstallability":"Reinstallable","rebootMode":"Reboot",)"
                                             R"("licenseAssignment":"kAssignLicenseToNobody","package":null})");
    const QByteArray expected =
        R"({"filesetId":-1,"filesetRevisionId":9,"status":"INVALID","statusTime":null,"progress":3.0,)"
        R"("version":null,"downloadCount":null,"package":null,"update":null,"isVpp":null,)"
        R"("kioskInfo":{"categoryId":null,"title":null,"iconData":null,"description":null,"rating":4.0,)"
        R"("itunesStoreUrl":null,"filesetType":"TypeNormalFileset","mdmIconId":null,"publisher":null,)"
        R"("releaseDate":null,"version":null,"size":null},"errorMessage":null,"packageUninstallable":null,)"
        R"("installability":"Installable","uninstallability":null,"reinstallability":"Reinstallable",)"
        R"("rebootMode":null,"dependencies":[],"dependentFilesetInstalled":null,)"
        R"("licenseAssignment":"kAssignLicenseToUser","rebootDeadlineDate":null,"triggerAssociationId":null,)"
        R"("distance":null})";
    QCOMPARE(fileset.toJson(), expected);
    // The normalised form is a fixed point.
    QCOMPARE(readFileset(expected).toJson(), expected);
}

void TestControllerStateRecords::stateWritesEveryKeyAndMasksSecrets()
{
    const QByteArray source = fullStateJson();
    const ControllerState state = readState(source);
    QCOMPARE(state.fileset.size(), 1);
    QCOMPARE(state.categoryResponse->categories.size(), 2);
    QCOMPARE(state.categoryResponse->categories[0].iconData, std::optional(QByteArray("aWNvbg==")));
    QCOMPARE(state.profiles[0].fsId, 4711);
    QCOMPARE(state.inventorySettings->serverSslPort, std::optional<std::int64_t>(8443));
    QCOMPARE(state.trackingState, std::optional(TrackingState::tracked));

    const QByteArray written = state.toJson();
    QCOMPARE(written, test::minifiedJson(source));
    QCOMPARE(readState(written), state);

    const QByteArray masked = state.toJson(SecretsInJson::masked);
    QVERIFY(!masked.contains("s3cret"));
    QVERIFY(!masked.contains("other"));
    QCOMPARE(masked.count(R"("sharedSecret":"********")"), 2);
    QByteArray unmasked = masked;
    unmasked.replace(R"("sharedSecret":"********")", R"("sharedSecret":"?")");
    QByteArray expected = written;
    expected.replace(R"("sharedSecret":"s3cret")", R"("sharedSecret":"?")");
    expected.replace(R"("sharedSecret":"other")", R"("sharedSecret":"?")");
    QCOMPARE(unmasked, expected);
}

QTEST_GUILESS_MAIN(TestControllerStateRecords)
#include "tst_controller_state_records.moc"
