// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/wire/fileset_record_reuse.h"
#include "api/desktop/wire/message_parser.h"
#include "api/state_records.h"
#include "utils/json_document_scope.h"
#include "utils/json_reader.h"

#include <memory>

using namespace kiosk;

namespace {

// A payload parsed as the frame reader does, kept with its parser (the object lives in the
// parser's document).
struct Parsed {
    TessdKioskMessageParser parser;
    QByteArray bytes;
    simdjson::dom::object object;

    explicit Parsed(const QByteArray &json) : bytes(json)
    {
        bytes.append(QByteArray(FrameBuffer::padding, ' '));
        object = parser.parseMessage(qint32(json.size()), PaddedBytes{bytes.constData(), json.size()});
    }
};

quint64 fingerprintOf(const QByteArray &json)
{
    Parsed parsed("{\"v\":" + json + "}");
    FilesetRecordReuse::Fingerprinter fingerprinter;
    return fingerprinter.of(parsed.object["v"].value_unsafe());
}

QByteArray fileset(qint64 id, const QByteArray &status, const QByteArray &description = "About it")
{
    return "{\"filesetId\":" + QByteArray::number(id * 10) + ",\"filesetRevisionId\":" + QByteArray::number(id)
        + ",\"status\":\"" + status + "\",\"kioskInfo\":{\"title\":\"Fileset " + QByteArray::number(id)
        + "\",\"iconData\":\"" + QByteArray(400, 'A') + "\",\"description\":\"" + description + "\"}}";
}

QByteArray state(const QList<QByteArray> &filesets)
{
    return "{\"fileset\":[" + filesets.join(',')
        + "],\"connected\":true,\"categoryResponse\":{\"categories\":[{\"id\":1,\"parentId\":0,\"name\":\"C\","
          "\"iconData\":\"" + QByteArray(200, 'B') + "\"}]}}";
}

// Reads a state the way the daemon link does: inside the frame reader's document scope, with
// `reuse` (or without one when null).
ControllerState readState(Parsed &parsed, const FilesetRecordReuse *reuse)
{
    const json::DocumentScope scope(parsed.parser.currentDocument());
    const FilesetRecordReuse::Scope reuseScope(reuse);
    return ControllerState::fromJson(parsed.object);
}

} // namespace

class TestFilesetRecordReuse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fingerprint_data();
    void rememberingAStateForgetsWhatItNoLongerHolds();
    void fingerprint();
    void unchangedFilesetsAreTakenOverChangedOnesRead();
    void aStateReadForReuseKeepsNothingOfItsDocument();
    void aWrongKindStillFailsTheState();
};

void TestFilesetRecordReuse::fingerprint_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    const QByteArray longText(300, 'x');
    QByteArray longTextChanged = longText;
    longTextChanged[150] = 'y';
    QTest::newRow("same bytes") << fileset(1, "INSTALLED") << fileset(1, "INSTALLED") << true;
    QTest::newRow("white space only") << QByteArray(R"({"a":1,"b":[true,null]})")
                                      << QByteArray("{ \"a\" : 1 ,\n \"b\" : [ true , null ] }") << true;
    QTest::newRow("one status") << fileset(1, "INSTALLED") << fileset(1, "NOT_INSTALLED") << false;
    QTest::newRow("integer and real") << QByteArray(R"({"a":3})") << QByteArray(R"({"a":3.0})") << false;
    QTest::newRow("true and its text") << QByteArray(R"({"a":true})") << QByteArray(R"({"a":"true"})") << false;
    QTest::newRow("null and absent") << QByteArray(R"({"a":1,"b":null})") << QByteArray(R"({"a":1})") << false;
    QTest::newRow("texts trading bytes") << QByteArray(R"({"a":"xy","b":"z"})") << QByteArray(R"({"a":"x","b":"yz"})")
                                         << false;
    QTest::newRow("key and value trading") << QByteArray(R"({"ab":"c"})") << QByteArray(R"({"a":"bc"})") << false;
    QTest::newRow("nesting") << QByteArray(R"({"a":[1,[2]]})") << QByteArray(R"({"a":[[1],2]})") << false;
    QTest::newRow("order of keys") << QByteArray(R"({"a":1,"b":2})") << QByteArray(R"({"b":2,"a":1})") << false;
    QTest::newRow("one byte inside a long text") << QByteArray("{\"d\":\"" + longText + "\"}")
                                                 << QByteArray("{\"d\":\"" + longTextChanged + "\"}") << false;
    QTest::newRow("long text, one byte longer") << QByteArray("{\"d\":\"" + longText + "\"}")
                                                << QByteArray("{\"d\":\"" + longText + "x\"}") << false;
}

void TestFilesetRecordReuse::fingerprint()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(fingerprintOf(a) == fingerprintOf(b), same);
}

void TestFilesetRecordReuse::unchangedFilesetsAreTakenOverChangedOnesRead()
{
    FilesetRecordReuse reuse;
    Parsed first(state({fileset(1, "INSTALLED", "Long description one"), fileset(2, "NOT_INSTALLED")}));
    const ControllerState before = readState(first, &reuse);
    QCOMPARE(before.filesetFingerprints.values.size(), 2);
    reuse.remember(before.fileset, before.filesetFingerprints.values);
    QCOMPARE(reuse.size(), 2);

    // Fileset 1 as before, fileset 2 changed, fileset 3 new.
    Parsed second(state({fileset(1, "INSTALLED", "Long description one"), fileset(2, "INSTALLED"),
                         fileset(3, "NOT_INSTALLED")}));
    const ControllerState after = readState(second, &reuse);
    QCOMPARE(after.fileset.size(), 3);
    // Taken over: the very texts of the record before, not read again.
    QCOMPARE(after.fileset[0].kioskInfo.description->constData(), before.fileset[0].kioskInfo.description->constData());
    QCOMPARE(after.fileset[0].kioskInfo.iconData->constData(), before.fileset[0].kioskInfo.iconData->constData());
    QCOMPARE(after.fileset[1].status, KioskFilesetStatus::installed);
    QVERIFY(after.fileset[1].kioskInfo.title->constData() != before.fileset[1].kioskInfo.title->constData());
    // Read anew, but its icon is the one it had: that text is taken rather than a copy.
    QCOMPARE(after.fileset[1].kioskInfo.iconData->constData(), before.fileset[1].kioskInfo.iconData->constData());
    QCOMPARE(after.fileset[2].filesetRevisionId, 3);

    // Whatever was taken over, the state reads as it does without any reuse.
    Parsed plain(state({fileset(1, "INSTALLED", "Long description one"), fileset(2, "INSTALLED"),
                        fileset(3, "NOT_INSTALLED")}));
    const ControllerState whole = readState(plain, nullptr);
    QVERIFY(whole.filesetFingerprints.values.isEmpty());
    QCOMPARE(after.fileset, whole.fileset);
    QVERIFY(after == whole);
}

// Each state remembered replaces what the reuse holds: a record whose value the state no
// longer has is not found any more, nor is the icon of a fileset it dropped shared again.
void TestFilesetRecordReuse::rememberingAStateForgetsWhatItNoLongerHolds()
{
    FilesetRecordReuse reuse;
    Parsed first(state({fileset(1, "INSTALLED"), fileset(2, "NOT_INSTALLED")}));
    const ControllerState one = readState(first, &reuse);
    reuse.remember(one.fileset, one.filesetFingerprints.values);

    Parsed second(state({fileset(1, "INSTALLED"), fileset(2, "INSTALLED")}));
    const ControllerState two = readState(second, &reuse);
    reuse.remember(two.fileset, two.filesetFingerprints.values);
    QCOMPARE(reuse.size(), 2);
    QVERIFY(reuse.find(two.filesetFingerprints.values[0]));
    QVERIFY(reuse.find(two.filesetFingerprints.values[1]));
    QVERIFY(!reuse.find(one.filesetFingerprints.values[1]));
    QCOMPARE(reuse.find(two.filesetFingerprints.values[1])->status, KioskFilesetStatus::installed);

    Parsed third(state({fileset(2, "INSTALLED")}));
    const ControllerState three = readState(third, &reuse);
    reuse.remember(three.fileset, three.filesetFingerprints.values);
    QCOMPARE(reuse.size(), 1);
    QVERIFY(!reuse.find(one.filesetFingerprints.values[0]));
    KioskFileset back = one.fileset[0];
    back.kioskInfo.iconData = SharedBytes(QByteArray(400, 'A'));
    const char *own = back.kioskInfo.iconData->constData();
    reuse.shareKnownIcon(back);
    QCOMPARE(back.kioskInfo.iconData->constData(), own);
    // The one it kept still is.
    KioskFileset kept = three.fileset[0];
    kept.kioskInfo.iconData = SharedBytes(QByteArray(400, 'A'));
    reuse.shareKnownIcon(kept);
    QCOMPARE(kept.kioskInfo.iconData->constData(), three.fileset[0].kioskInfo.iconData->constData());
}

void TestFilesetRecordReuse::aStateReadForReuseKeepsNothingOfItsDocument()
{
    // The records of a state outlive its document (they are taken over by the states after
    // it), so nothing read for the store may share the document: once the link is quiet the
    // parser lets the document go, and it must then be freed.
    for (const bool withReuse : {false, true}) {
        FilesetRecordReuse reuse;
        Parsed parsed(state({fileset(1, "INSTALLED")}));
        const ControllerState read = readState(parsed, withReuse ? &reuse : nullptr);
        const std::weak_ptr<const simdjson::dom::document> document = parsed.parser.currentDocument();
        parsed.parser.releaseSpareDocuments();
        QVERIFY(!parsed.parser.currentDocument());
        // Read without reuse (any other message), the large texts share the document; that
        // keeps it, as it should.
        QCOMPARE(document.expired(), withReuse);
        QCOMPARE(read.fileset[0].kioskInfo.iconData->isSlice(), !withReuse);
        QCOMPARE(read.fileset[0].kioskInfo.iconData->toByteArray(), QByteArray(400, 'A'));
        QCOMPARE(read.categoryResponse->categories[0].iconData->toByteArray(), QByteArray(200, 'B'));
    }
}

void TestFilesetRecordReuse::aWrongKindStillFailsTheState()
{
    FilesetRecordReuse reuse;
    Parsed good(state({fileset(1, "INSTALLED")}));
    const ControllerState before = readState(good, &reuse);
    reuse.remember(before.fileset, before.filesetFingerprints.values);

    Parsed bad(R"({"fileset":[)" + fileset(1, "INSTALLED") + R"(,7],"connected":true})");
    try {
        readState(bad, &reuse);
        QFAIL("a fileset that is no object was read");
    } catch (const JsonTypeError &error) {
        QCOMPARE(error.path(), QStringLiteral("fileset[1]"));
    }
}

QTEST_GUILESS_MAIN(TestFilesetRecordReuse)
#include "tst_fileset_record_reuse.moc"
