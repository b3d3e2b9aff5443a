// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/parsed_json.h"
#include "utils/json_reader.h"

#include <QTest>

using namespace kiosk;

namespace {

// Reads key "v" of the object with the named reader and renders the outcome as text:
// the value, "absent", or "error: <expected>, found <kind>".
QString readAs(const QByteArray &reader, const simdjson::dom::object &obj)
{
    // All reader calls sit inside one try block, so a JsonTypeError from any of them becomes
    // comparable text instead of ending the row with an exception.
    try {
        if (reader == "int") {
            const auto v = json::optionalInt(obj, "v");
            return v ? QString::number(*v) : QStringLiteral("absent");
        }
        if (reader == "real") {
            const auto v = json::optionalReal(obj, "v");
            // Seventeen significant digits tell any two doubles apart, and the 'g' format drops
            // trailing zeros, so 3 prints as "3" and 0.25 as "0.25".
            return v ? QString::number(*v, 'g', 17) : QStringLiteral("absent");
        }
        if (reader == "bool") {
            const auto v = json::optionalBool(obj, "v");
            return v ? QString(*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("absent");
        }
        if (reader == "string") {
            const auto v = json::optionalString(obj, "v");
            // The quotes keep a JSON string holding the word absent distinct from a missing value.
            return v ? QStringLiteral("'%1'").arg(*v) : QStringLiteral("absent");
        }
        if (reader == "object")
            return json::optionalObject(obj, "v") ? QStringLiteral("object") : QStringLiteral("absent");
        if (reader == "array")
            return json::optionalArray(obj, "v") ? QStringLiteral("array") : QStringLiteral("absent");
    } catch (const JsonTypeError &error) {
        // The key asked for is "v", so any other path is reported in place of the usual text; the
        // row then fails and shows the wrong path.
        if (error.path() != QLatin1String("v"))
            return QStringLiteral("error names ") + error.path();
        return QStringLiteral("error: %1, found %2").arg(error.expected(), error.found());
    }
    // No row expects this text, so a misspelt reader name in the table fails instead of passing
    // unnoticed.
    return QStringLiteral("unknown reader");
}

} // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two by name: kinds runs once for each row that kinds_data adds.
    void kinds_data();
    void kinds();
    void fieldsFindKeysInAnyOrder();
    void errorTextNamesThePath();
    void textsAreSharedOnlyWithTheOpenScopesDocument();
};

void TestJsonReader::kinds_data()
{
    // Column names and types must match the QFETCH lines in kinds. A mismatch shows up only when
    // the test runs, not when it compiles.
    QTest::addColumn<QByteArray>("reader");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("result");

    QTest::newRow("int from integer") << QByteArray("int") << QByteArray("42") << QStringLiteral("42");
    QTest::newRow("int negative") << QByteArray("int") << QByteArray("-7") << QStringLiteral("-7");
    // 9223372036854775807 is 2^63 - 1, the largest signed 64-bit value. The next row is one
    // higher: still an integer to the parser, which holds it as unsigned, so the error speaks of
    // range and not of a wrong kind.
    QTest::newRow("int max") << QByteArray("int") << QByteArray("9223372036854775807")
                             << QStringLiteral("9223372036854775807");
    QTest::newRow("int beyond int64") << QByteArray("int") << QByteArray("9223372036854775808")
                                      << QStringLiteral("error: an integer, found an integer out of range");
    // The notation decides, not the value: 3.0 and 3e0 are both whole, yet a fraction or an
    // exponent makes the parser class them as real numbers.
    QTest::newRow("int from 3.0") << QByteArray("int") << QByteArray("3.0")
                                  << QStringLiteral("error: an integer, found a real number");
    QTest::newRow("int from 3e0") << QByteArray("int") << QByteArray("3e0")
                                  << QStringLiteral("error: an integer, found a real number");
    QTest::newRow("int from text") << QByteArray("int") << QByteArray("\"3\"")
                                   << QStringLiteral("error: an integer, found a text");
    QTest::newRow("int from bool") << QByteArray("int") << QByteArray("true")
                                   << QStringLiteral("error: an integer, found a truth value");
    // A null reads like a missing key and not like a wrong type, whichever kind was asked for.
    QTest::newRow("int null") << QByteArray("int") << QByteArray("null") << QStringLiteral("absent");
    QTest::newRow("real from integer") << QByteArray("real") << QByteArray("3") << QStringLiteral("3");
    QTest::newRow("real from fraction") << QByteArray("real") << QByteArray("0.25") << QStringLiteral("0.25");
    // This is 2^64 - 1, which a double cannot hold exactly. It rounds to 2^64, hence the digits
    // 1.8446744073709552e+19.
    QTest::newRow("real from big integer") << QByteArray("real") << QByteArray("18446744073709551615")
                                           << QStringLiteral("1.8446744073709552e+19");
    QTest::newRow("real from text") << QByteArray("real") << QByteArray("\"0.5\"")
                                    << QStringLiteral("error: a real number, found a text");
    QTest::newRow("bool") << QByteArray("bool") << QByteArray("false") << QStringLiteral("false");
    QTest::newRow("bool from 0") << QByteArray("bool") << QByteArray("0")
                                 << QStringLiteral("error: a truth value, found an integer");
    QTest::newRow("bool from text") << QByteArray("bool") << QByteArray("\"true\"")
                                    << QStringLiteral("error: a truth value, found a text");
    // The raw literal hands the backslashes to the parser untouched, while the expected text holds
    // the decoded quote, é and line feed.
    QTest::newRow("string with escapes") << QByteArray("string") << QByteArray(R"("a\"\u00e9\n")")
                                         << QStringLiteral("'a\"é\n'");
    QTest::newRow("string from number") << QByteArray("string") << QByteArray("1")
                                        << QStringLiteral("error: a text, found an integer");
    QTest::newRow("string from object") << QByteArray("string") << QByteArray("{}")
                                        << QStringLiteral("error: a text, found an object");
    QTest::newRow("string null") << QByteArray("string") << QByteArray("null") << QStringLiteral("absent");
    QTest::newRow("object") << QByteArray("object") << QByteArray("{}") << QStringLiteral("object");
    QTest::newRow("object from list") << QByteArray("object") << QByteArray("[]")
                                      << QStringLiteral("error: an object, found a list");
    QTest::newRow("array") << QByteArray("array") << QByteArray("[1]") << QStringLiteral("array");
    QTest::newRow("array from object") << QByteArray("array") << QByteArray("{}")
                                       << QStringLiteral("error: a list, found an object");
}

void TestJsonReader::kinds()
{
    QFETCH(QByteArray, reader);
    QFETCH(QByteArray, value);
    QFETCH(QString, result);

    // The value is spliced in as raw JSON, which is why text rows carry their own quotes.
    const test::ParsedJson present("{\"v\":" + value + "}");
    QCOMPARE(readAs(reader, present.object()), result);
    // The same value under another key must give "absent" in every row, even where it would be a
    // type error under "v".
    const test::ParsedJson missing("{\"w\":" + value + "}");
    QCOMPARE(readAs(reader, missing.object()), QStringLiteral("absent"));
}

void TestJsonReader::fieldsFindKeysInAnyOrder()
{
    // The position in this list is the index used below: 0 is "a", 1 is "b" and 2 is "c".
    static constexpr json::Fields<3>::Keys keys{"a", "b", "c"};
    // Reversed order, an unknown key, a null, and a duplicate: the first one wins, as with
    // a plain lookup.
    const test::ParsedJson parsed(R"({"x":0,"c":3,"b":null,"a":1,"c":"late"})");
    const json::Fields<3> f(parsed.object(), keys);
    QCOMPARE(f.intOr(0, -1), 1);
    // A null sets the two queries apart: the key was seen, but it has no value, so intOr returns
    // the fallback -1.
    QVERIFY(f.seen(1));
    QVERIFY(!f.has(1));
    QCOMPARE(f.intOr(1, -1), -1);
    // The later "c" holds a text, so picking it by mistake could not yield 3.
    QCOMPARE(f.intOr(2, -1), 3);
    QCOMPARE(json::intOr(parsed.object(), "c", -1), 3);
}

void TestJsonReader::errorTextNamesThePath()
{
    // The path grows from the inside out, as when an error climbs through nested readers: title,
    // kioskInfo.title, [2].kioskInfo.title, fileset[2].kioskInfo.title. A dot separates two keys,
    // but none stands before a bracket.
    JsonTypeError error(QStringLiteral("title"), QStringLiteral("a text"), QStringLiteral("an integer"));
    error.prependKey("kioskInfo");
    error.prependIndex(2);
    error.prependKey("fileset");
    QCOMPARE(error.path(), QStringLiteral("fileset[2].kioskInfo.title"));
    QCOMPARE(error.key(), QStringLiteral("title"));
    QCOMPARE(error.toString(),
             QStringLiteral("JsonTypeError: \"fileset[2].kioskInfo.title\" expected a text, found an integer"));

    // When a list element itself has the wrong type there is no inner key, so the path starts out
    // empty and no dot may trail after the index. key() then gives the nearest key, "profiles".
    JsonTypeError element(QString(), QStringLiteral("an object"), QStringLiteral("an integer"));
    element.prependIndex(0);
    element.prependKey("profiles");
    QCOMPARE(element.path(), QStringLiteral("profiles[0]"));
    QCOMPARE(element.key(), QStringLiteral("profiles"));
}

void TestJsonReader::textsAreSharedOnlyWithTheOpenScopesDocument()
{
    simdjson::dom::parser parser;
    const auto parseInto = [&parser](simdjson::dom::document &document, const char *text) {
        // The padded copy dies when the lambda returns. That is allowed because the parser stores
        // decoded strings in the document's own buffer. One parser can serve both documents for
        // the same reason: each result lives in the document passed in.
        const simdjson::padded_string padded{std::string_view(text)};
        simdjson::dom::element root;
        if (parser.parse_into_document(document, padded).get(root) != simdjson::SUCCESS)
            qFatal("fixture is not JSON");
        return root.get_object().value_unsafe();
    };
    auto a = std::make_shared<simdjson::dom::document>();
    auto b = std::make_shared<simdjson::dom::document>();
    const simdjson::dom::object fromA = parseInto(*a, R"({"v":"text of a"})");
    const simdjson::dom::object fromB = parseInto(*b, R"({"v":"text of b"})");
    const auto read = [](const simdjson::dom::object &object) { return json::toSharedBytes(object["v"].value_unsafe(), "v"); };

    // With no scope open there is no known owner for a slice to hold, so the text is copied.
    QVERIFY(!read(fromA).isSlice());
    SharedBytes kept;
    {
        const json::DocumentScope scope(a);
        kept = read(fromA);
        QVERIFY(kept.isSlice());
        // A text of another document is copied: a slice would not keep its memory alive.
        const SharedBytes other = read(fromB);
        QVERIFY(!other.isSlice());
        QCOMPARE(other.toByteArray(), QByteArray("text of b"));
        {
            // The inner scope takes the place of the outer one instead of adding to it: texts of b
            // are shared now and texts of a are copied. Closing it brings the outer scope back.
            const json::DocumentScope inner(b);
            QVERIFY(read(fromB).isSlice());
            QVERIFY(!read(fromA).isSlice());
        }
        QVERIFY(read(fromA).isSlice());
    }
    QVERIFY(!read(fromA).isSlice());

    // The slice alone keeps its document; an owned copy does not.
    const std::weak_ptr<simdjson::dom::document> watch = a;
    // This drops the test's own reference, which leaves kept as the sole owner. fromA only points
    // into the document and owns nothing, so it must not be read once kept is cleared.
    a.reset();
    QVERIFY(!watch.expired());
    // The copy has to be taken while the slice still holds the document; it is read again after
    // the document has gone.
    const SharedBytes copy = kept.owned();
    QVERIFY(!copy.isSlice());
    kept = SharedBytes();
    QVERIFY(watch.expired());
    QCOMPARE(copy.toByteArray(), QByteArray("text of a"));
}

// The main function it generates starts no GUI, so no display is needed. The moc include below
// must stay, because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
