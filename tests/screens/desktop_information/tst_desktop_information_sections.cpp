// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/desktop_information_sections.h"

#include "l10n/translate_language.h"
#include "screens/desktop_information/maker_notice.h"

#include <QtTest>

using namespace kiosk;

namespace {

// Baseline record for the table tests. It leaves isArchived unset, so a test that needs the flag
// sets it itself. The file check interval of 86400 seconds is the source of the 1440 min in
// deviceTable, since 86400 / 60 = 1440.
DesktopInformationModel sampleDevice()
{
    DesktopInformationModel info;
    info.boosters = {QStringLiteral("booster-berlin.example:20018"), QStringLiteral("booster-lyon.example:20018")};
    info.server = QStringLiteral("mdm.example:20017");
    info.clientName = QStringLiteral("WS-0423");
    info.currentStatus = QStringLiteral("Idle");
    info.connectedToServer = true;
    info.updatesFound = false;
    // Built without a time zone, so Qt takes it as local time. The expected text 14:03:07
    // therefore holds on a machine in any zone.
    info.lastConnected = QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7));
    info.address = QStringLiteral("192.0.2.17");
    info.version = QStringLiteral("16.18.52 (Rev. 7)");
    info.platform = QStringLiteral("Linux");
    info.modelNumber = 3;
    info.tickleInterval = 120;
    info.fileCheckInterval = 86400;
    return info;
}

// Returns the value of the first row with this key. The fallback is a visible marker rather than
// an empty string, because an empty value is a legitimate result (last_connected without a
// connection) and a missing row must not pass for it.
QString valueOf(const InformationEntries &entries, const QString &key)
{
    for (const InformationEntry &entry : entries) {
        if (entry.key == key)
            return entry.value;
    }
    return QStringLiteral("<no row>");
}

// Any name other than de or fr yields English. The caller owns the object; the tests dereference
// the returned pointer inside a call, which is valid because the temporary lives until the end of
// that full expression.
std::unique_ptr<TranslateLanguage> language(const QString &name)
{
    if (name == u"de")
        return std::make_unique<TranslateDe>();
    if (name == u"fr")
        return std::make_unique<TranslateFr>();
    return std::make_unique<TranslateEn>();
}

} // namespace

class TestDesktopInformationSections : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deviceTable()
    {
        const TranslateEn en;
        const InformationEntries expected{
            {QStringLiteral("device_name"), QStringLiteral("WS-0423")},
            {QStringLiteral("address"), QStringLiteral("192.0.2.17")},
            {QStringLiteral("version"), QStringLiteral("16.18.52 (Rev. 7)")},
            {QStringLiteral("platform"), QStringLiteral("Linux")},
            {QStringLiteral("model_version"), QStringLiteral("3")},
            {QStringLiteral("tickle_interval"), QStringLiteral("120 s")},
            {QStringLiteral("file_check_interval"), QStringLiteral("1440 min")},
        };
        // Comparing whole lists fixes the order of the rows and their keys as well as the values,
        // so adding or moving a row in the section means updating the expected list.
        QCOMPARE(getDeviceSectionData(sampleDevice(), en), expected);
        // Without a record the section has no rows at all, rather than rows with empty values.
        QVERIFY(getDeviceSectionData(std::nullopt, en).isEmpty());
    }

    void deviceValues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<qint64>("tickle");
        QTest::addColumn<qint64>("fileCheck");
        QTest::addColumn<QString>("modelVersion");
        QTest::addColumn<QString>("tickleText");
        QTest::addColumn<QString>("fileCheckText");
        // The archived text takes the place of the model number, which is 3 in the sample. 150 s
        // is two and a half minutes and shows as 2 min, because the remainder is dropped.
        QTest::newRow("archived client") << "en" << true << qint64(120) << qint64(150) << "Client is archived."
                                         << "120 s" << "2 min";
        QTest::newRow("archived client, German") << "de" << true << qint64(0) << qint64(0) << "Klient ist archiviert."
                                                 << "0 s" << "0 min";
        // 59 s is the largest value that still shows as 0 min.
        QTest::newRow("archived client, French") << "fr" << true << qint64(5) << qint64(59)
                                                 << "Cet appareil est archivé." << "5 s" << "0 min";
        // 179 s is one second short of three minutes and still gives 2 min, so the value is not
        // rounded to the nearest minute.
        QTest::newRow("minutes round down") << "en" << false << qint64(1) << qint64(179) << "3" << "1 s" << "2 min";
        QTest::newRow("whole minutes") << "en" << false << qint64(120) << qint64(120) << "3" << "120 s" << "2 min";
        // Pins down rounding toward minus infinity: -30 s gives -1 min, while plain integer
        // division in C++ would truncate to 0. The tickle interval is shown in seconds and needs
        // no rounding.
        QTest::newRow("below zero rounds down too") << "en" << false << qint64(-1) << qint64(-30) << "3" << "-1 s"
                                                    << "-1 min";
    }
    void deviceValues()
    {
        QFETCH(QString, language);
        QFETCH(bool, archived);
        QFETCH(qint64, tickle);
        QFETCH(qint64, fileCheck);
        QFETCH(QString, modelVersion);
        QFETCH(QString, tickleText);
        QFETCH(QString, fileCheckText);
        DesktopInformationModel info = sampleDevice();
        info.isArchived = archived;
        info.tickleInterval = tickle;
        info.fileCheckInterval = fileCheck;
        // The leading :: is needed because the fetched QString named language hides the helper
        // function of the same name.
        const InformationEntries rows = getDeviceSectionData(info, *::language(language));
        QCOMPARE(valueOf(rows, QStringLiteral("model_version")), modelVersion);
        QCOMPARE(valueOf(rows, QStringLiteral("tickle_interval")), tickleText);
        QCOMPARE(valueOf(rows, QStringLiteral("file_check_interval")), fileCheckText);
    }

    void serverTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("connectedToServer");
        QTest::addColumn<bool>("updatesFound");
        QTest::addColumn<bool>("hasLastConnection");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("connectionText");
        QTest::addColumn<QString>("lastConnectedText");
        // The status column holds plain ints, so the enum value is converted here and cast back to
        // ConnectionStatus in serverTable.
        const int connected = int(ConnectionStatus::connected);
        QTest::newRow("connected, updates found") << connected << true << true << true << "Idle"
                                                  << "Connected (updates found)" << "Mar 5, 2024 14:03:07";
        QTest::newRow("connected, no updates") << connected << true << false << true << "Idle"
                                               << "Connected (no updates)" << "Mar 5, 2024 14:03:07";
        // updatesFound is true here on purpose: when the record is not connected to its server,
        // the connection text must ignore that flag.
        QTest::newRow("daemon without its server") << connected << false << true << true << "Idle" << "Not connected"
                                                   << "Mar 5, 2024 14:03:07";
        // Without a last connection the row stays in the table with an empty value.
        QTest::newRow("no last connection") << connected << true << false << false << "Idle" << "Connected (no updates)"
                                            << "";
        // The record kept from before the link went down still says connected.
        QTest::newRow("not connected, previous model") << int(ConnectionStatus::notConnected) << true << true << true
                                                       << "Not connected" << "Not connected" << "Mar 5, 2024 14:03:07";
        // Both kinds of lost link overrule the record: the status text becomes Not connected
        // instead of the record's Idle, and connectedToServer is disregarded. The last connection
        // time is still shown.
        QTest::newRow("daemon link down, previous model") << int(ConnectionStatus::notConnectedToTESSD) << true << false
                                                          << true << "Not connected" << "Not connected"
                                                          << "Mar 5, 2024 14:03:07";
    }
    void serverTable()
    {
        QFETCH(int, status);
        QFETCH(bool, connectedToServer);
        QFETCH(bool, updatesFound);
        QFETCH(bool, hasLastConnection);
        QFETCH(QString, statusText);
        QFETCH(QString, connectionText);
        QFETCH(QString, lastConnectedText);
        DesktopInformationModel info = sampleDevice();
        info.connectedToServer = connectedToServer;
        info.updatesFound = updatesFound;
        if (!hasLastConnection)
            info.lastConnected.reset();
        // The ssl row is expected to read Enabled whatever the connection status, and the server
        // row keeps the sample's address even when the link is down.
        const InformationEntries expected{
            {QStringLiteral("tessaro_server"), QStringLiteral("mdm.example:20017")},
            {QStringLiteral("ssl"), QStringLiteral("Enabled")},
            {QStringLiteral("status"), statusText},
            {QStringLiteral("server_connection"), connectionText},
            {QStringLiteral("last_connected"), lastConnectedText},
        };
        QCOMPARE(getServerSectionData(info, ConnectionStatus(status), TranslateEn()), expected);
    }

    void serverTableWithoutModel()
    {
        // The connected status is passed to show that the missing record alone empties the
        // section.
        QVERIFY(getServerSectionData(std::nullopt, ConnectionStatus::connected, TranslateEn()).isEmpty());
    }

    void lastConnectionInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        // An hour past noon tells the 24-hour format from a 12-hour one, and the single-digit day
        // shows that the day is not padded while minutes and seconds are.
        const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 3, 7));
        QTest::newRow("en") << "en" << afternoon << "Mar 5, 2024 14:03:07";
        // German and French expect the same English month name and order as the English row: the
        // date format does not follow the chosen language.
        QTest::newRow("de") << "de" << afternoon << "Mar 5, 2024 14:03:07";
        QTest::newRow("fr") << "fr" << afternoon << "Mar 5, 2024 14:03:07";
        QTest::newRow("morning, two-digit day") << "fr" << QDateTime(QDate(2023, 12, 24), QTime(7, 5, 0))
                                                << "Dec 24, 2023 07:05:00";
        // An instant given in UTC is shown in local time.
        const QDateTime utc(QDate(2024, 7, 1), QTime(9, 30, 0), Qt::UTC);
        // The expected text is computed because it depends on the zone of the machine running the
        // test. At two hours ahead of UTC, for example, 09:30 becomes Jul 1, 2024 11:30:00. The
        // fixed US English locale keeps the month name independent of the system locale.
        QTest::newRow("from UTC") << "en" << utc
                                  << QLocale(QLocale::English, QLocale::UnitedStates)
                                         .toString(utc.toLocalTime(), QStringLiteral("MMM d, yyyy HH:mm:ss"));
    }
    void lastConnectionInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        DesktopInformationModel info = sampleDevice();
        info.lastConnected = moment;
        const InformationEntries rows = getServerSectionData(info, ConnectionStatus::connected, *::language(language));
        QCOMPARE(valueOf(rows, QStringLiteral("last_connected")), text);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        const QList<std::pair<const char *, const char *>> english{
            {"device_name", "Name"},
            {"address", "Address"},
            {"version", "Client Version"},
            {"platform", "Platform"},
            {"model_version", "Model Version"},
            {"tickle_interval", "Tickle Interval"},
            {"file_check_interval", "File Check Interval"},
            {"tessaro_server", "Tessaro Server"},
            {"ssl", "SSL"},
            {"status", "Status"},
            {"server_connection", "Server Connection"},
            {"last_connected", "Last Successful Connection"},
        };
        // The key also serves as the row name, so a failure names the label concerned. Keys must
        // stay unique here for that to work.
        for (const auto &[key, label] : english)
            QTest::newRow(key) << "en" << key << label;
        QTest::newRow("ssl, German") << "de" << "ssl" << "SSL";
        QTest::newRow("ssl, French") << "fr" << "ssl" << "SSL";
        QTest::newRow("status, French") << "fr" << "status" << "Statut";
        QTest::newRow("server, French") << "fr" << "tessaro_server" << "Serveur Tessaro";
        QTest::newRow("last connection, German") << "de" << "last_connected" << "Letzte erfolgreiche Verbindung";
        // A key with no translation comes back unchanged as its own label, in the same letter
        // case, instead of an empty string.
        QTest::newRow("unknown key") << "en" << "booster_count" << "booster_count";
        QTest::newRow("unknown key, German") << "de" << "Uptime" << "Uptime";
    }
    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(getInformationLabel(key, *::language(language)), label);
    }

    void companyNameLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("line");
        // The short name goes in parentheses after the full name; when it is empty, as in the next
        // row, the parentheses and the space before them are dropped too.
        QTest::newRow("with short name") << "Bluefjord Systems GmbH" << "BFS" << "Bluefjord Systems GmbH (BFS)";
        QTest::newRow("short name empty") << "Bluefjord Systems GmbH" << "" << "Bluefjord Systems GmbH";
        // The space before the parenthesis remains when the full name is empty, so the line starts
        // with a blank.
        QTest::newRow("only a short name") << "" << "BFS" << " (BFS)";
    }
    void companyNameLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QFETCH(QString, line);
        InformationScreenModel company;
        company.organizationName = name;
        company.organizationShortName = shortName;
        // Qualified with kiosk:: because the test slot of the same name would otherwise be found
        // first. The same goes for boosterLines below.
        QCOMPARE(kiosk::companyNameLine(company), line);
    }

    void boosterLines()
    {
        QVERIFY(kiosk::boosterLines({}).isEmpty());
        // Numbering starts at 1 and follows the order of the list in the record; no sorting takes
        // place.
        QCOMPARE(kiosk::boosterLines(sampleDevice().boosters),
                 QStringList({QStringLiteral("1. booster-berlin.example:20018"),
                              QStringLiteral("2. booster-lyon.example:20018")}));
    }

    void rightsNotice()
    {
        QCOMPARE(makerRightsNotice(TranslateEn()), QStringLiteral("© Tessaro. All Rights Reserved."));
        QCOMPARE(makerRightsNotice(TranslateDe()), QStringLiteral("© Tessaro. Alle Rechte vorbehalten."));
        QCOMPARE(makerRightsNotice(TranslateFr()), QStringLiteral("© Tessaro. Tous droits réservés."));
        // Only the scheme is checked, so the address itself can change without touching this test.
        QVERIFY(QString::fromLatin1(makerLegalPageUrl).startsWith(u"https://"));
    }
};

// The guiless variant creates a QCoreApplication, so the tests run without a display. The moc
// include that follows is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDesktopInformationSections)
#include "tst_desktop_information_sections.moc"
