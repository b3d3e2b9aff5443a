// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The simulator's scenario files and the configuration file it writes for the kiosk.

#include "plist_config_writer.h"
#include "scenario.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "support/task_observer.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>


using namespace kiosk;
using namespace kiosk::sim;

class TestTessdSimScenario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The sample is what the demo shows: it must reach every screen state worth seeing.
    void sampleExercisesTheScreens()
    {
        const Scenario scenario = sampleScenario();
        QVERIFY(scenario.filesets.size() >= 40);

        QHash<std::int64_t, std::int64_t> parents;
        for (const ScenarioCategory &category : scenario.categories)
            parents.insert(category.record.id, category.record.parentId);
        bool twoLevels = false;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it)
            twoLevels |= it.value() != 0 && parents.value(it.value(), -1) == 0;
        QVERIFY(twoLevels);

        QSet<KioskFilesetStatus> outcomes;
        QSet<KioskFilesetInstallability> installabilities;
        QSet<std::int64_t> revisionIds;
        bool longDescription = false, failureWithMessage = false, storeLinks = false, urlIcon = false, brokenIcon = false;
        for (const ScenarioFileset &fileset : scenario.filesets) {
            QVERIFY2(!revisionIds.contains(fileset.record.filesetRevisionId), "revision ids are unique");
            revisionIds.insert(fileset.record.filesetRevisionId);
            if (fileset.sim.outcome)
                outcomes.insert(*fileset.sim.outcome);
            failureWithMessage |= fileset.sim.outcome == KioskFilesetStatus::installFailed && !fileset.sim.errorMessage.isEmpty();
            if (fileset.record.installability)
                installabilities.insert(*fileset.record.installability);
            if (fileset.record.uninstallability)
                installabilities.insert(*fileset.record.uninstallability);
            const QString text = fileset.record.kioskInfo.description.value_or(QString()).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            longDescription |= text.size() > 1000;
            storeLinks |= fileset.record.kioskInfo.itunesStoreUrl.has_value();
            urlIcon |= fileset.sim.icon.delivery == IconDelivery::url;
            brokenIcon |= fileset.sim.icon.delivery == IconDelivery::brokenUrl;
        }
        using S = KioskFilesetStatus;
        for (const S status : {S::appStoreVppUserNotAssociated, S::appStoreFatalError, S::appStoreNotEnoughLicenses,
                               S::appStoreNoVppUser, S::appStoreVppUserRetired, S::appStoreNoVppToken,
                               S::appStoreAssetNotDeviceAssignable, S::mdmEnrollmentMissing, S::invalid})
            QVERIFY2(outcomes.contains(status), qPrintable(filesetStatusToString(status)));
        using I = KioskFilesetInstallability;
        for (const I value : {I::notUninstallable, I::dependencyIsNotInstallable, I::deviceRequiresMDMEnrolment})
            QVERIFY2(installabilities.contains(value), qPrintable(printable(value)));
        QVERIFY(failureWithMessage);
        QVERIFY(longDescription);
        QVERIFY(storeLinks);
        QVERIFY(urlIcon && brokenIcon);
        for (const ModelProfile &profile : scenario.profiles)
            QVERIFY2(revisionIds.contains(profile.fsId), "every profile names a fileset of the catalog");

        bool expired = false, withLink = false, withoutLink = false;
        for (const ScenarioNotification &notification : scenario.notifications) {
            expired |= notification.expiresInMinutes.value_or(0) < 0;
            const bool link = notification.messageJson.contains("\"url_label\":\"") && !notification.messageJson.contains("\"url_label\":\"\"");
            withLink |= link;
            withoutLink |= !link;
        }
        QVERIFY(expired && withLink && withoutLink);
    }

    void brokenScenariosAreRejectedWithTheReason_data()
    {
        // Column names and types must match the QFETCH calls in the test below. The reason is a
        // fragment of the expected message, not its full text.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("{\"filesets\": [") << QStringLiteral("not JSON");
        QTest::newRow("not an object") << QByteArray("[]") << QStringLiteral("must be a JSON object");
        // 1.5 is a valid JSON number but not a valid id. The expected path includes the array
        // index, so the author of a long scenario can find the entry.
        QTest::newRow("real revision id")
            << QByteArray(R"({"filesets":[{"filesetRevisionId":1.5,"kioskInfo":{}}]})") << QStringLiteral("filesets[0].filesetRevisionId");
        QTest::newRow("fileset without kiosk info")
            << QByteArray(R"({"filesets":[{"filesetRevisionId":1}]})") << QStringLiteral("kioskInfo");
        // This row has no filesetRevisionId, yet expects the complaint about the outcome: a
        // missing id must not be reported ahead of it.
        QTest::newRow("unknown outcome")
            << QByteArray(R"({"filesets":[{"kioskInfo":{},"sim":{"outcome":"DONE"}}]})") << QStringLiteral("outcome \"DONE\"");
        QTest::newRow("unknown icon format")
            << QByteArray(R"({"categories":[{"id":1,"sim":{"icon":{"format":"gif"}}}]})") << QStringLiteral("categories[0]");
        QTest::newRow("notification without message")
            << QByteArray(R"({"notifications":[{"messageId":3}]})") << QStringLiteral("\"message\"");
    }

    void brokenScenariosAreRejectedWithTheReason()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QString error;
        // Failure is an empty optional, with the explanation left in the error string.
        QVERIFY(!parseScenario(json, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void minimalScenarioTakesDefaults()
    {
        QString error;
        const std::optional<Scenario> scenario = parseScenario(R"({"filesets":[{"filesetRevisionId":7,"kioskInfo":{"title":"T"}}]})", &error);
        QVERIFY2(scenario, qPrintable(error));
        // QCOMPARE leaves the function on a mismatch, which protects the index access that
        // follows.
        QCOMPARE(scenario->filesets.size(), 1);
        QCOMPARE(scenario->filesets[0].sim.icon.delivery, IconDelivery::none);
        QVERIFY(scenario->device.enrolled && scenario->device.connected);
        // Compared byte for byte, so key order and spacing of the default are part of the
        // expectation.
        QCOMPARE(scenario->usersToInviteJson, QByteArray(R"({"welcome_name":"","users":[]})"));
    }

    void catalogFileIsReadLikeTheSample()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("catalog.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"device":{"deviceId":"lab-7","lockedStatus":true},
                      "filesets":[{"filesetRevisionId":7,"status":"INSTALLED","kioskInfo":{"title":"Tool"},
                                   "sim":{"outcome":"INSTALL_FAILED","errorMessage":"broken"}}]})");
        // Closing flushes the buffered text; the loader opens the same path on its own and could
        // otherwise see a short file.
        file.close();
        QString error;
        const std::optional<Scenario> scenario = loadScenarioFile(path, &error);
        QVERIFY2(scenario, qPrintable(error));
        QCOMPARE(scenario->device.deviceId, QStringLiteral("lab-7"));
        QVERIFY(scenario->device.lockedStatus);
        QCOMPARE(scenario->filesets[0].record.status, KioskFilesetStatus::installed);
        // The record's status and the simulated outcome are independent: this fileset is installed
        // now, and its outcome is still a failure.
        QCOMPARE(scenario->filesets[0].sim.outcome, KioskFilesetStatus::installFailed);

        // The error string is reused from the successful load, so finding the file name in it
        // proves that this call wrote it.
        QVERIFY(!loadScenarioFile(dir.filePath(QStringLiteral("absent.json")), &error));
        QVERIFY2(error.contains(QStringLiteral("absent.json")), qPrintable(error));
    }

    // What the simulator writes is what the kiosk's own reader reads, key for key.
    void configurationIsReadByTheKioskReader()
    {
        QTemporaryDir dir;
        SimDaemonConfig config;
        config.kioskPort = 40123;
        config.primaryPort = 40124;
        config.debugLevel = 3;
        config.tickleInterval = 90;
        // The second port is 0 to check that a zero survives the round trip unchanged.
        config.boosters = {{QStringLiteral("b1.example"), 20018}, {QStringLiteral("b2.example"), 0}};
        // The etc directory does not exist in the fresh temporary directory, so the writer has to
        // create it.
        const QString path = dir.filePath(QStringLiteral("etc/tessd.plist"));
        // An empty string means success; otherwise the mismatch prints the returned text.
        QCOMPARE(writeTessdConfig(path, config), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Pins the XML form of the property list, as opposed to the binary one.
        QVERIFY(file.readAll().startsWith("<?xml"));

        // The variable points at the test file just while the reader is constructed. It is put
        // back before getConfiguration() is called, so the case relies on the constructor picking
        // up the path.
        const QByteArray oldPath = qgetenv("KIOSK_TESSD_CONFIG");
        qputenv("KIOSK_TESSD_CONFIG", path.toUtf8());
        TessdConfigurationServiceMac reader;
        qputenv("KIOSK_TESSD_CONFIG", oldPath);
        auto read = test::observe(reader.getConfiguration());
        QTRY_VERIFY(read->finished);
        QVERIFY(read->value);

        TessdAppConfiguration expected;
        // The configuration above sets no server, so this loopback address has to come from the
        // writing side's default.
        expected.server = QStringLiteral("127.0.0.1");
        expected.kioskPort = 40123;
        expected.primaryPort = 40124;
        expected.debugLevel = 3;
        expected.tickleInterval = 90;
        expected.boosters[0] = {QStringLiteral("b1.example"), 20018};
        expected.boosters[1] = {QStringLiteral("b2.example"), 0};
        QVERIFY(*read->value == expected);
    }
};

// No windows are needed, so a core application suffices. The moc include after it is required
// because the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(TestTessdSimScenario)
#include "tst_tessd_sim_scenario.moc"
