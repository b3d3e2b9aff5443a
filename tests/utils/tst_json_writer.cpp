// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/parsed_json.h"
#include "utils/json_writer.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kiosk;

class TestJsonWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void structureAndCommas();
    void strings_data();
    void strings();
    void escapesSurviveAReadBack();
    void reals_data();
    void reals();
    void integers();
};

void TestJsonWriter::structureAndCommas()
{
    JsonWriter w;
    w.beginObject();
    w.key("a");
    // The caller never passes a comma. This list needs one after a number, after a closed object
    // and after an empty list, but none right after an opening bracket.
    w.beginArray();
    w.intValue(1);
    w.beginObject();
    w.key("b");
    w.nullValue();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.boolValue(false);
    w.endArray();
    w.key("c");
    w.beginObject();
    w.endObject();
    w.key("d");
    // Raw text goes in unchanged and counts as one value, so the key after it still gets its
    // comma.
    w.rawValue("{\"x\":1}");
    w.key("e");
    w.boolValue(true);
    w.endObject();
    QCOMPARE(w.take(), QByteArray(R"({"a":[1,{"b":null},[],false],"c":{},"d":{"x":1},"e":true})"));
    // A taken writer starts afresh.
    w.beginArray();
    w.endArray();
    QCOMPARE(w.take(), QByteArray("[]"));
}

void TestJsonWriter::strings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain") << QStringLiteral("abc") << QByteArray(R"("abc")");
    QTest::newRow("empty") << QString() << QByteArray(R"("")");
    QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray(R"("a\"b\\c")");
    QTest::newRow("short escapes") << QStringLiteral("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("other controls") << (QString(QChar(0x01)) + QChar(0x1f) + QChar(0x00))
                                    << QByteArray(R"("\u0001\u001f\u0000")");
    QTest::newRow("slash and DEL stay") << QStringLiteral("/\x7f") << QByteArray("\"/\x7f\"");
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("für €") << QByteArray("\"f\xc3\xbcr \xe2\x82\xac\"");
    QTest::newRow("astral character") << QString::fromUcs4(U"\U0001F600") << QByteArray("\"\xf0\x9f\x98\x80\"");
    // Half a surrogate pair has no UTF-8 form. It is replaced by U+FFFD, whose bytes are EF BF BD,
    // so the output stays valid UTF-8.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("\"\xef\xbf\xbd\"");
    // Escapes on either side of the eight-byte steps of the scan.
    QTest::newRow("escape at 7") << QStringLiteral("0123456\"89") << QByteArray(R"("0123456\"89")");
    // Counting from 0, index 7 is the last byte of the first step, 8 the first of the second and
    // 16 the first of the third.
    QTest::newRow("escape at 8") << QStringLiteral("01234567\n9") << QByteArray(R"("01234567\n9")");
    QTest::newRow("escape at 16") << QStringLiteral("0123456789abcdef\tx") << QByteArray(R"("0123456789abcdef\tx")");
    // Forty characters fill exactly five steps of eight, which leaves the backslash alone in the
    // remainder.
    QTest::newRow("escape at end of long text")
        << (QString(40, QLatin1Char('x')) + QLatin1Char('\\'))
        << (QByteArray("\"") + QByteArray(40, 'x') + QByteArray(R"(\\")"));
    // Each é is the two bytes C3 A9, so the control sits at byte 10 among bytes with the top bit
    // set. Compared as signed numbers those would count as below 0x20 and be escaped by mistake.
    QTest::newRow("high bytes next to a control")
        << (QStringLiteral("ééééé") + QChar(0x1f) + QStringLiteral("é"))
        << QByteArray("\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\\u001f\xc3\xa9\"");
}

void TestJsonWriter::strings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);

    JsonWriter fromUtf16;
    fromUtf16.stringValue(text);
    QCOMPARE(fromUtf16.take(), json);

    // The UTF-8 path writes the same text (a lone surrogate has no UTF-8 form).
    if (!text.contains(QChar(0xD800))) {
        JsonWriter fromUtf8;
        fromUtf8.utf8Value(text.toUtf8());
        QCOMPARE(fromUtf8.take(), json);
    }
}

void TestJsonWriter::escapesSurviveAReadBack()
{
    // Every ASCII character, in runs that cross the scan's word boundaries, and a key that
    // needs escaping too.
    QString text;
    // One round is 128 + 2 + 3 = 133 bytes in UTF-8 and 130 units in UTF-16. Neither is a multiple
    // of eight, so a character lands at a different offset within a step in each round.
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (char16_t c = 0; c < 0x80; ++c)
            text.append(QChar(c));
        text.append(QStringLiteral("ü漢"));
    }
    JsonWriter w;
    w.beginObject();
    w.key("k\"ey\n");
    w.stringValue(text);
    w.endObject();
    const test::ParsedJson parsed(w.take());
    std::string_view value;
    // The lookup uses the plain key, so it succeeds only if escaping on write and decoding on read
    // cancel out.
    QCOMPARE(parsed.object()["k\"ey\n"].get(value), simdjson::SUCCESS);
    // The view does not own its bytes, so parsed must outlive it. The explicit size keeps the NUL
    // in the text from cutting it short.
    QCOMPARE(QString::fromUtf8(value.data(), qsizetype(value.size())), text);
}

void TestJsonWriter::reals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("json");

    // Without the fraction a reader would take the number for an integer.
    QTest::newRow("whole number keeps a fraction") << 3.0 << QByteArray("3.0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0.0");
    QTest::newRow("fraction") << 0.1 << QByteArray("0.1");
    QTest::newRow("shortest round trip") << 1.0 / 3.0 << QByteArray("0.3333333333333333");
    QTest::newRow("large") << 1e21 << QByteArray("1e+21");
    // An exponent already marks the number as real, so no ".0" is added; it has a sign and at
    // least two digits, as in e-07.
    QTest::newRow("small") << 1.5e-7 << QByteArray("1.5e-07");
    QTest::newRow("max") << std::numeric_limits<double>::max() << QByteArray("1.7976931348623157e+308");
    QTest::newRow("nan") << std::nan("") << QByteArray("null");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
}

void TestJsonWriter::reals()
{
    QFETCH(double, value);
    QFETCH(QByteArray, json);

    JsonWriter w;
    w.realValue(value);
    const QByteArray written = w.take();
    QCOMPARE(written, json);
    // NaN and infinity have no JSON form and are written as null, so there is no number to read
    // back.
    if (!std::isfinite(value))
        return;
    // Read back as a real, not an integer, with the same value.
    const test::ParsedJson parsed(written);
    QCOMPARE(parsed.root().type(), simdjson::dom::element_type::DOUBLE);
    QCOMPARE(parsed.root().get_double().value(), value);
}

void TestJsonWriter::integers()
{
    JsonWriter w;
    w.beginArray();
    w.intValue(0);
    w.intValue(-1);
    w.intValue(std::numeric_limits<std::int64_t>::max());
    // The smallest value has no positive counterpart in 64 bits, so a writer that negates first
    // and then prints digits would overflow here.
    w.intValue(std::numeric_limits<std::int64_t>::min());
    w.endArray();
    QCOMPARE(w.take(), QByteArray("[0,-1,9223372036854775807,-9223372036854775808]"));
}

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
