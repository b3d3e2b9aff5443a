// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/notification_model.h"

#include "support/parsed_json.h"
#include "utils/format_error.h"
#include "utils/json_reader.h"

#include <QtTest>

using namespace kiosk;

namespace {

// The moment a test decodes at: 2024-05-01 10:00:00 UTC.
QDateTime decodingTime()
{
    // Built in UTC and then converted, so the instant is the same in whatever zone the test runs,
    // while the value handed to the decoder is in local time.
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime();
}

} // namespace

class TestNotificationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this once before the other test functions, so the zone is in place before the
    // first conversion. On 1 June New York is four hours behind UTC: 12:30 UTC reads 08:30 there,
    // and a mixed-up zone fails the comparison.
    void initTestCase()
    {
        // A zone away from UTC, so that a conversion that is forgotten shows.
        qputenv("TZ", "America/New_York");
    }

    // (Addresses inside the JSON texts below are written "https:\/\/...", which JSON reads
    // as "https://": moc takes a "//" in a raw string for the start of a comment.)
    void fromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("texts"); // title, body, author, url, urlLabel
        QTest::addColumn<bool>("hasLink");
        QTest::addColumn<QDateTime>("expiresAtUtc");

        const QDateTime at = QDateTime(QDate(2024, 6, 1), QTime(12, 30), Qt::UTC);
        QTest::newRow("every key, blanks trimmed")
            << QByteArray(R"({"title":"  Update tonight \n","body":"\tPlease save your work. ","author":" IT ",)"
                          R"("url":" https:\/\/it.example/plan ","url_label":" Read more ","expires_at":"2024-06-01T12:30:00Z"})")
            << QStringList{"Update tonight", "Please save your work.", "IT", "https://it.example/plan", "Read more"} << true << at;
        QTest::newRow("absent keys are empty, no expiry is the decoding time")
            << QByteArray(R"({})") << QStringList{"", "", "", "", ""} << false << decodingTime().toUTC();
        QTest::newRow("null keys as absent ones")
            << QByteArray(R"({"title":null,"body":null,"author":null,"url":null,"url_label":null,"expires_at":null})")
            << QStringList{"", "", "", "", ""} << false << decodingTime().toUTC();
        QTest::newRow("url without label has no link")
            << QByteArray(R"({"url":"https:\/\/it.example","url_label":"   ","expires_at":"2024-06-01T12:30:00Z"})")
            << QStringList{"", "", "", "https://it.example", ""} << false << at;
        QTest::newRow("label without url has no link")
            << QByteArray(R"({"url_label":"Open","expires_at":"2024-06-01T12:30:00Z"})")
            << QStringList{"", "", "", "", "Open"} << false << at;
        QTest::newRow("expiry with a positive UTC offset")
            << QByteArray(R"({"expires_at":"2024-06-01T14:30:00+02:00"})") << QStringList{"", "", "", "", ""} << false << at;
        QTest::newRow("expiry with a negative offset and microseconds")
            << QByteArray(R"({"expires_at":"2024-06-01T07:30:00.123456-05:00"})") << QStringList{"", "", "", "", ""} << false
            << at.addMSecs(123);
        QTest::newRow("bidirectional controls taken out")
            << QByteArray(R"({"title":"\u202Egnp.exe","body":"a\u2067b","author":"\u202AIT\u202C",)"
                          R"("url":"https:\/\/it.example","url_label":"\u2066Open\u2069","expires_at":"2024-06-01T12:30:00Z"})")
            << QStringList{"gnp.exe", "ab", "IT", "https://it.example", "Open"} << true << at;
        QTest::newRow("unknown keys are ignored")
            << QByteArray(R"({"title":"T","priority":3,"expires_at":"2024-06-01T12:30:00Z"})")
            << QStringList{"T", "", "", "", ""} << false << at;
    }
    void fromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, texts);
        QFETCH(bool, hasLink);
        QFETCH(QDateTime, expiresAtUtc);

        const test::ParsedJson parsed(json);
        const NotificationModel model = NotificationModel::fromJson(parsed.object(), decodingTime());
        QCOMPARE(model.title, texts[0]);
        QCOMPARE(model.body, texts[1]);
        QCOMPARE(model.author, texts[2]);
        QCOMPARE(model.url, texts[3]);
        QCOMPARE(model.urlLabel, texts[4]);
        QCOMPARE(model.hasLink(), hasLink);
        QCOMPARE(model.expiresAt.toUTC(), expiresAtUtc);
        QCOMPARE(model.expiresAt.timeSpec(), Qt::LocalTime);
        // The same record from the message's text.
        QCOMPARE(NotificationModel::fromJsonMessage(QString::fromUtf8(json), decodingTime()), model);
    }

    void expiry_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("secondsAfterDecoding"); // when the check runs
        QTest::addColumn<bool>("expired");
        // Expiry and check are the same instant here, which fixes the boundary: a record is
        // expired at its expiry, not just after it.
        QTest::newRow("no expiry, checked at once") << QByteArray("{}") << 0 << true;
        QTest::newRow("no expiry, checked later") << QByteArray("{}") << 1 << true;
        // 10:00 UTC is 12:00 at +02:00: a minute before and after the decoding time.
        QTest::newRow("offset, a minute ahead") << QByteArray(R"({"expires_at":"2024-05-01T12:01:00+02:00"})") << 0 << false;
        QTest::newRow("offset, a minute ago") << QByteArray(R"({"expires_at":"2024-05-01T11:59:00+02:00"})") << 0 << true;
        // The expiry is 60 seconds after decoding and the check 61 seconds after, so a record that
        // was still good when decoded has run out by one second.
        QTest::newRow("ahead, but checked after it") << QByteArray(R"({"expires_at":"2024-05-01T10:01:00Z"})") << 61 << true;
    }
    void expiry()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, secondsAfterDecoding);
        QFETCH(bool, expired);
        const NotificationModel model = NotificationModel::fromJsonMessage(QString::fromUtf8(json), decodingTime());
        QCOMPARE(model.isExpiredAt(decodingTime().addSecs(secondsAfterDecoding)), expired);
    }

    void unreadableMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failure");
        // Text that is not JSON, or whose top level is not an object, gives FormatError. An object
        // holding a value of the wrong kind gives JsonTypeError.
        QTest::newRow("a list") << "[1,2]" << "FormatError";
        QTest::newRow("a text") << "\"hello\"" << "FormatError";
        QTest::newRow("not JSON") << "{title:" << "FormatError";
        QTest::newRow("empty") << "" << "FormatError";
        QTest::newRow("a number as title") << R"({"title":3})" << "JsonTypeError";
        // The value has the right JSON type but cannot be read as a date, and that too counts as a
        // type error.
        QTest::newRow("expiry that is no date") << R"({"expires_at":"tomorrow"})" << "JsonTypeError";
        QTest::newRow("expiry as a number") << R"({"expires_at":1714557600})" << "JsonTypeError";
    }
    void unreadableMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, failure);
        try {
            NotificationModel::fromJsonMessage(text, decodingTime());
            // Reached only if decoding threw nothing, so an input that is wrongly accepted fails
            // the row.
            QFAIL("no failure");
        } catch (const Error &error) {
            QCOMPARE(error.typeName(), failure);
        }
    }

    void equalityAndPrintedForm()
    {
        const NotificationModel a =
            NotificationModel::fromJsonMessage(R"({"title":"T","author":"A","expires_at":"2024-06-01T12:30:00Z"})", decodingTime());
        NotificationModel b = a;
        QCOMPARE(a, b);
        b.urlLabel = QStringLiteral("x");
        QVERIFY(a != b);
        // Starts again from an equal copy, so that the next inequality rests on the expiry alone.
        b = a;
        b.expiresAt = b.expiresAt.addSecs(1);
        QVERIFY(a != b);
        // The body, url and label are empty in this record and do not appear. The expiry prints in
        // UTC with milliseconds, although the record holds it in local time.
        QCOMPARE(a.toString(), QStringLiteral("NotificationModel(title: \"T\", author: \"A\", expiresAt: 2024-06-01T12:30:00.000Z)"));
    }
};

QTEST_GUILESS_MAIN(TestNotificationModel)
#include "tst_notification_model.moc"
