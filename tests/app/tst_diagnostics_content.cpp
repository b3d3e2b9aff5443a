// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// What the help desk's archive says of the configuration, the branding and the catalog: the
// useful values, never a secret.

#include "api/state_records.h"
#include "app/diagnostics_content.h"
#include "support/config_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

namespace {

const QString pemKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n-----END PRIVATE KEY-----\n");

} // namespace

class TestDiagnosticsContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secretKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        for (const char *key : {"sharedSecret", "SharedSecret", "privateKey", "apiKey", "key", "password", "adminPasswd",
                                "accessToken", "clientCertificate", "caCert", "tls_key", "credentials"})
            QTest::newRow(key) << QString::fromLatin1(key) << true;
        for (const char *key : {"kioskPort", "server", "debugLevel", "keyboardLayout", "monkey", "primary_color",
                                "kiosk_app_name", "use_color_tray_icon", "booster1"})
            QTest::newRow(key) << QString::fromLatin1(key) << false;
    }
    void secretKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        QCOMPARE(isSecretKey(key), secret);
    }

    void daemonConfigurationIsMasked_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::newRow("XML") << false;
        QTest::newRow("binary") << true;
    }
    void daemonConfigurationIsMasked()
    {
        QFETCH(bool, binary);
        const PlistEntries entries{{QStringLiteral("server"), QStringLiteral("mdm.example")},
                                   {QStringLiteral("kioskPort"), qint64(20020)},
                                   {QStringLiteral("sharedSecret"), QStringLiteral("s3cr3t-value")},
                                   // A key under an innocent name is still a key.
                                   {QStringLiteral("clientIdentity"), pemKey},
                                   {QStringLiteral("enabled"), true},
                                   {QStringLiteral("list"), QVariantList{QStringLiteral("s3cr3t-value")}}};
        const QJsonObject out = maskedDaemonConfiguration(binary ? binaryPlist(entries) : xmlPlistOf(entries));
        QCOMPARE(out.value("server").toString(), QStringLiteral("mdm.example"));
        QCOMPARE(out.value("kioskPort").toString(), QStringLiteral("20020"));
        QCOMPARE(out.value("sharedSecret").toString(), QStringLiteral("********"));
        QCOMPARE(out.value("clientIdentity").toString(), QStringLiteral("********"));
        QVERIFY(out.value("list").toString().startsWith(u"(not shown"));
        const QByteArray text = QJsonDocument(out).toJson();
        QVERIFY(!text.contains("s3cr3t"));
        QVERIFY(!text.contains("MIIE"));
    }

    void unreadableFilesSayWhy()
    {
        QVERIFY(maskedDaemonConfiguration("<plist><dict><key>a").contains(QStringLiteral("unreadable")));
        QVERIFY(maskedBrandingSettings("{\"primary_color\": ").contains(QStringLiteral("unreadable")));
        QVERIFY(maskedBrandingSettings("[1]").contains(QStringLiteral("unreadable")));
    }

    void brandingIsMaskedAtEveryDepth()
    {
        const QByteArray json = "{\"primary_color\":\"#FFEB3B\",\"kiosk_app_name\":\"Apps\",\"token\":\"t0ken\","
                                "\"nested\":{\"api_key\":\"k3y\",\"list\":[{\"password\":\"pw\"},\"" +
            pemKey.toUtf8().replace("\n", "\\n") + "\"]}}";
        const QJsonObject out = maskedBrandingSettings(json);
        QCOMPARE(out.value("primary_color").toString(), QStringLiteral("#FFEB3B"));
        QCOMPARE(out.value("kiosk_app_name").toString(), QStringLiteral("Apps"));
        const QByteArray text = QJsonDocument(out).toJson(QJsonDocument::Compact);
        for (const char *secret : {"t0ken", "k3y", "\"pw\"", "MIIE"})
            QVERIFY2(!text.contains(secret), secret);
        QCOMPARE(text.count("********"), 4);
    }

    void stateSummaryCountsAndNamesFailures()
    {
        ControllerState state;
        const auto fileset = [](qint64 id, qint64 revision, KioskFilesetStatus status, bool package) {
            KioskFileset f;
            f.filesetId = id;
            f.filesetRevisionId = revision;
            f.status = status;
            f.package = package;
            f.kioskInfo.description = QStringLiteral("a long description");
            return f;
        };
        state.fileset = {fileset(1, 10, KioskFilesetStatus::installed, true),
                         fileset(2, 20, KioskFilesetStatus::installFailed, true),
                         fileset(3, 30, KioskFilesetStatus::appStoreNotEnoughLicenses, false),
                         fileset(4, 40, KioskFilesetStatus::notInstalled, true)};
        state.fileset[1].errorMessage = QStringLiteral("disk full");
        DjangoServerData mdm;
        mdm.sharedSecret = QStringLiteral("s3cr3t-value");
        state.mdmSettings = mdm;
        const QJsonObject summary = controllerStateSummary(state);
        QCOMPARE(summary.value("filesets").toInt(), 4);
        QCOMPARE(summary.value("filesetsByType").toObject().value("package").toInt(), 3);
        QCOMPARE(summary.value("filesetsByStatus").toObject().value("INSTALL_FAILED").toInt(), 1);
        const QJsonArray failed = summary.value("filesetsInError").toArray();
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.at(0).toObject().value("filesetId").toString(), QStringLiteral("2"));
        QCOMPARE(failed.at(0).toObject().value("errorMessage").toString(), QStringLiteral("disk full"));
        QCOMPARE(failed.at(1).toObject().value("status").toString(), QStringLiteral("APP_STORE_NOT_ENOUGH_LICENSES"));
        const QByteArray text = QJsonDocument(summary).toJson();
        QVERIFY(!text.contains("s3cr3t"));
        QVERIFY(!text.contains("description"));
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticsContent)
#include "tst_diagnostics_content.moc"
