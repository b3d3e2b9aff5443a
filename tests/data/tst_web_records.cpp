// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/information_screen_model.h"
#include "data/organization_information_model.h"
#include "data/vpp_invites_model.h"
#include "support/parsed_json.h"
#include "utils/json_reader.h"

#include <QTest>

using namespace kiosk;
using kiosk::test::ParsedJson;

namespace {

// Puts the given array into a record whose welcome name is "Ann". The text is inserted as it
// stands, so it must itself be valid JSON. The model outlives the parsed document, so it must own
// its strings.
VppInvitesModel invites(const QByteArray &users)
{
    const ParsedJson json(R"({"welcome_name":"Ann","users":)" + users + "}");
    return VppInvitesModel::fromJson(json.object());
}

// Flattens each organization to "name|link" in list order, so that a row can state its result as
// plain strings. An organization without a link shows as "R|".
QStringList names(const QList<VppOrganization> &organizations)
{
    QStringList result;
    for (const VppOrganization &o : organizations)
        result << o.organizationName + QLatin1Char('|') + o.inviteUrl;
    return result;
}

// The path of the JsonTypeError raised by reading, or "" when reading succeeded.
template<typename Record> QString typeErrorPath(const QByteArray &text)
{
    const ParsedJson json(text);
    try {
        // The record itself is dropped; what matters is whether reading throws. An exception of
        // another type is not caught here and so cannot pass for a type error.
        Record::fromJson(json.object());
    } catch (const JsonTypeError &error) {
        return error.path();
    }
    // A null string equals "" in QCOMPARE. Each row that uses this function expects a path, so a
    // read that wrongly succeeds fails the comparison.
    return {};
}

} // namespace

class TestWebRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which elements of "users" become invitations and which retired organizations.
    void invitationFiltering_data()
    {
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QStringList>("organizations");
        QTest::addColumn<QStringList>("retired");
        QTest::newRow("registered with a link")
            << QByteArray(R"([{"organization_name":"A","invite_url":"link-a","status":"Registered"}])")
            << QStringList{"A|link-a"} << QStringList{};
        // An empty, absent or null link all mean that there is nothing to open, so a registered
        // organization is left out without an error.
        QTest::newRow("registered, empty link")
            << QByteArray(R"([{"organization_name":"A","invite_url":"","status":"Registered"}])") << QStringList{}
            << QStringList{};
        QTest::newRow("registered, no link") << QByteArray(R"([{"organization_name":"A","status":"Registered"}])")
                                             << QStringList{} << QStringList{};
        QTest::newRow("registered, null link")
            << QByteArray(R"([{"organization_name":"A","invite_url":null,"status":"Registered"}])") << QStringList{}
            << QStringList{};
        QTest::newRow("retired with a link")
            << QByteArray(R"([{"organization_name":"R","invite_url":"link-r","status":"Retired"}])")
            << QStringList{} << QStringList{"R|link-r"};
        // Unlike a registered organization, a retired one is listed even without a link.
        QTest::newRow("retired without a link") << QByteArray(R"([{"organization_name":"R","status":"Retired"}])")
                                                << QStringList{} << QStringList{"R|"};
        // The status is matched exactly: neither a different case nor a trailing blank, as in the
        // next row, is forgiven. Such an element lands in neither list and raises no error.
        QTest::newRow("status in lower case")
            << QByteArray(R"([{"organization_name":"A","invite_url":"link-a","status":"registered"}])")
            << QStringList{} << QStringList{};
        QTest::newRow("status with blanks")
            << QByteArray(R"([{"organization_name":"A","invite_url":"link-a","status":"Registered "}])")
            << QStringList{} << QStringList{};
        QTest::newRow("no status") << QByteArray(R"([{"organization_name":"A","invite_url":"link-a"}])")
                                   << QStringList{} << QStringList{};
        QTest::newRow("null status")
            << QByteArray(R"([{"organization_name":"A","invite_url":"link-a","status":null}])") << QStringList{}
            << QStringList{};
        // "B" before "A" shows that the lists are not sorted. The pending "P" disappears, and each
        // list keeps the order in which its own elements came: B, A and X, W.
        QTest::newRow("list order kept")
            << QByteArray(R"([{"organization_name":"B","invite_url":"b","status":"Registered"},)"
                          R"({"organization_name":"X","invite_url":"x","status":"Retired"},)"
                          R"({"organization_name":"P","invite_url":"p","status":"Pending"},)"
                          R"({"organization_name":"A","invite_url":"a","status":"Registered"},)"
                          R"({"organization_name":"W","status":"Retired"}])")
            << QStringList{"B|b", "A|a"} << QStringList{"X|x", "W|"};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList{} << QStringList{};
    }
    void invitationFiltering()
    {
        QFETCH(QByteArray, users);
        QFETCH(QStringList, organizations);
        QFETCH(QStringList, retired);
        // Both lists are compared in each row, so an organization that landed in the wrong list,
        // or in both, would be noticed.
        const VppInvitesModel model = invites(users);
        QCOMPARE(model.welcomeName, QStringLiteral("Ann"));
        QCOMPARE(names(model.organizations), organizations);
        QCOMPARE(names(model.retiredOrganizations), retired);
    }

    // Missing required keys and values of the wrong kind fail the whole record; the error
    // names the value.
    void invitationTypeErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("path");
        // For a required key, absence, null and a wrong kind all end in the same path, as this row
        // and the next two show.
        QTest::newRow("no welcome_name") << QByteArray(R"({"users":[]})") << "welcome_name";
        QTest::newRow("null welcome_name") << QByteArray(R"({"welcome_name":null,"users":[]})") << "welcome_name";
        QTest::newRow("welcome_name a number") << QByteArray(R"({"welcome_name":1,"users":[]})") << "welcome_name";
        QTest::newRow("no users") << QByteArray(R"({"welcome_name":"A"})") << "users";
        QTest::newRow("users an object") << QByteArray(R"({"welcome_name":"A","users":{}})") << "users";
        // Elements are counted from 0 in the path, so the first one is "users[0]".
        QTest::newRow("element not an object") << QByteArray(R"({"welcome_name":"A","users":["x"]})") << "users[0]";
        QTest::newRow("registered element without organization_name")
            << QByteArray(R"({"welcome_name":"A","users":[{"invite_url":"u","status":"Registered"}]})")
            << "users[0].organization_name";
        // The name is required even of an element that would be listed nowhere. The first element
        // has a name and no status and passes, so the error points at index 1.
        QTest::newRow("unlisted element without organization_name")
            << QByteArray(R"({"welcome_name":"A","users":[{"organization_name":"A"},{"status":"Pending"}]})")
            << "users[1].organization_name";
        // The link may be missing or null, but a number is not converted to text.
        QTest::newRow("invite_url a number")
            << QByteArray(R"({"welcome_name":"A","users":[{"organization_name":"A","invite_url":5,"status":"Registered"}]})")
            << "users[0].invite_url";
        QTest::newRow("status a truth value")
            << QByteArray(R"({"welcome_name":"A","users":[{"organization_name":"A","status":true}]})")
            << "users[0].status";
    }
    void invitationTypeErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, path);
        QCOMPARE(typeErrorPath<VppInvitesModel>(text), path);
    }

    void emptyInvitations()
    {
        const VppInvitesModel empty;
        QVERIFY(empty.welcomeName.isEmpty() && empty.organizations.isEmpty() && empty.retiredOrganizations.isEmpty());
        // The extra parentheses keep the commas between the braces from being read as separators
        // of macro arguments.
        QCOMPARE(invites("[]"), (VppInvitesModel{QStringLiteral("Ann"), {}, {}}));
        // The two models differ in the welcome name alone, so equality has to take it into account
        // even when both lists are empty.
        QVERIFY(!(invites("[]") == empty));
    }

    void organizationInformation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("footnote");
        QTest::addColumn<QString>("phone");
        QTest::newRow("trimmed")
            << QByteArray(R"({"OrganizationLostModeMessage":"\n Lost \t","OrganizationLostModeFootnote":" Call us ","OrganizationPhone":"  +1 555 0100  "})")
            << "Lost" << "Call us" << "+1 555 0100";
        QTest::newRow("bidirectional controls taken out")
            << QByteArray(R"({"OrganizationLostModeMessage":"\u202ELost","OrganizationLostModeFootnote":"Call\u2068 us","OrganizationPhone":"+1 555\u202C 0100"})")
            << "Lost" << "Call us" << "+1 555 0100";
        QTest::newRow("absent and null") << QByteArray(R"({"OrganizationPhone":null})") << "" << "" << "";
        QTest::newRow("inner blanks kept") << QByteArray(R"({"OrganizationLostModeMessage":"a  b"})") << "a  b" << ""
                                           << "";
    }
    void organizationInformation()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QFETCH(QString, footnote);
        QFETCH(QString, phone);
        const ParsedJson json(text);
        QCOMPARE(OrganizationInformationModel::fromJson(json.object()),
                 (OrganizationInformationModel{message, footnote, phone}));
    }

    // A phone number written as a JSON number is an error that names the key, not a value to
    // convert.
    void organizationInformationTypeError()
    {
        QCOMPARE(typeErrorPath<OrganizationInformationModel>(R"({"OrganizationPhone":5551234})"),
                 QStringLiteral("OrganizationPhone"));
    }

    // Covers trimming at either end, a null phone and an absent time within one record, so that a
    // mix-up between two keys would show as well.
    void informationScreenTexts()
    {
        const ParsedJson json(R"({"organization_name":" Acme ","organization_short_name":"AC",)"
                              R"("organization_address":"1 Road\n","organization_email":"\tit@acme.test",)"
                              R"("organization_phone":null,"mdm_server_host":"mdm.acme.test"})");
        const InformationScreenModel model = InformationScreenModel::fromJson(json.object());
        QCOMPARE(model.organizationName, QStringLiteral("Acme"));
        QCOMPARE(model.organizationShortName, QStringLiteral("AC"));
        QCOMPARE(model.organizationAddress, QStringLiteral("1 Road"));
        QCOMPARE(model.organizationEmail, QStringLiteral("it@acme.test"));
        // QString() matches any empty string here, so this does not tell a null string from an
        // empty one.
        QCOMPARE(model.organizationPhone, QString());
        QCOMPARE(model.mdmServerHost, QStringLiteral("mdm.acme.test"));
        // Without a "last_verified" key the time has no value at all, as opposed to an invalid
        // QDateTime.
        QCOMPARE(model.lastVerified, std::nullopt);
        QVERIFY(!model.isEmpty());
    }

    void informationScreenEmptiness_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty object") << QByteArray("{}") << true;
        // Texts are trimmed before they are judged, so two blanks count as no text.
        QTest::newRow("blank texts, no time") << QByteArray(R"({"organization_name":"  ","mdm_server_host":""})") << true;
        // The time counts as content: a record without a single text is not empty if it holds a
        // time.
        QTest::newRow("only the time") << QByteArray(R"({"last_verified":"2024-05-01T10:20:30Z"})") << false;
        QTest::newRow("only a phone") << QByteArray(R"({"organization_phone":"1"})") << false;
    }
    void informationScreenEmptiness()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, empty);
        const ParsedJson json(text);
        QCOMPARE(InformationScreenModel::fromJson(json.object()).isEmpty(), empty);
    }

    // "last_verified" in its ISO 8601 forms; the record holds local time.
    void lastVerified_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        // The instant that the rows below describe in different notations.
        const QDateTime utc(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC);
        QTest::newRow("UTC") << "2024-05-01T10:20:30Z" << utc;
        // 12:20:30 at two hours ahead of UTC is 10:20:30 UTC, the same instant.
        QTest::newRow("offset") << "2024-05-01T12:20:30+02:00" << utc;
        // Digits beyond milliseconds are cut off, not rounded: .250999 gives 250 ms, where
        // rounding would give 251.
        QTest::newRow("microseconds") << "2024-05-01T10:20:30.250999Z" << utc.addMSecs(250);
        QTest::newRow("basic format") << "20240501T102030Z" << utc;
        // The expected instant depends on the time zone of the machine, so it is built as local
        // time too.
        QTest::newRow("no offset is local time") << "2024-05-01T10:20:30"
                                                 << QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::LocalTime);
    }
    void lastVerified()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        const ParsedJson json("{\"last_verified\":\"" + text.toUtf8() + "\"}");
        const InformationScreenModel model = InformationScreenModel::fromJson(json.object());
        // Has to come before the two comparisons, which dereference the optional.
        QVERIFY(model.lastVerified);
        QCOMPARE(model.lastVerified->timeSpec(), Qt::LocalTime);
        // Milliseconds since the epoch compare the instant alone, so the result does not depend on
        // the zone the test runs in.
        QCOMPARE(model.lastVerified->toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
    }

    void informationScreenTypeErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("path");
        QTest::newRow("name a number") << QByteArray(R"({"organization_name":1})") << "organization_name";
        // A count of seconds is refused even though it could be read as a time; the value has to
        // be a string.
        QTest::newRow("time a number") << QByteArray(R"({"last_verified":1714558830})") << "last_verified";
        // A string that cannot be read as a time is treated like a value of the wrong kind. The
        // next row does the same with a well-formed text whose month is 13.
        QTest::newRow("time not a date") << QByteArray(R"({"last_verified":"yesterday"})") << "last_verified";
        QTest::newRow("time out of range") << QByteArray(R"({"last_verified":"2024-13-01T00:00:00Z"})") << "last_verified";
    }
    void informationScreenTypeErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, path);
        QCOMPARE(typeErrorPath<InformationScreenModel>(text), path);
    }
};

// QTEST_MAIN chooses the application class by the Qt modules that the test is built with.
QTEST_MAIN(TestWebRecords)
#include "tst_web_records.moc"
