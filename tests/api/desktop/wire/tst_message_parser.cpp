// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/wire/message_parser_sink.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/wire/socket_error.h"
#include "utils/json_reader.h"
#include "support/log_capture.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using kiosk::LogLevel;
using kiosk::TessdKioskMessageTransformer;

namespace {

// A frame built by hand, so that these tests do not depend on the writer.
QByteArray frame(const QByteArray &payload)
{
    const quint32 n = quint32(payload.size());
    QByteArray out;
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + payload;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QString render(const simdjson::dom::object &object)
{
    return QString::fromStdString(simdjson::minify(object));
}

// Collects what a transformer emits as "<chunk index>:<event>" texts.
class Recorder {
public:
    explicit Recorder(TessdKioskMessageTransformer &transformer)
    {
        QObject::connect(&transformer, &TessdKioskMessageTransformer::messageReceived, &transformer,
                         [this](const simdjson::dom::object &message) { record(render(message)); });
        QObject::connect(&transformer, &TessdKioskMessageTransformer::errorReceived, &transformer,
                         [this](const std::exception_ptr &error, const QString &) {
                             lastError = error;
                             record(u"error " + kiosk::printableError(error));
                         });
        QObject::connect(&transformer, &TessdKioskMessageTransformer::closed, &transformer,
                         [this] { record(QStringLiteral("closed")); });
    }

    QStringList events;
    int chunk = 0;
    std::exception_ptr lastError;

private:
    void record(const QString &event) { events.append(QString::number(chunk) + u':' + event); }
};

// "v " or "e " and the message without the "[TESSD] " prefix, which every line must carry.
QStringList tessdLines(const kiosk::test::LogCapture &capture)
{
    QStringList lines;
    for (const auto &record : capture.records()) {
        if (!record.message.startsWith(u"[TESSD] "))
            lines.append(u"missing prefix: " + record.message);
        const QString level = record.level == LogLevel::Finest ? QStringLiteral("v ")
            : record.level == LogLevel::Severe                 ? QStringLiteral("e ")
                                                               : kiosk::logLevelName(record.level) + u' ';
        lines.append(level + record.message.mid(8));
    }
    return lines;
}

// Equal lists, where an expected entry ending in '*' matches any text beginning with the rest.
bool matches(const QStringList &actual, const QStringList &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const QString &e = expected[i];
        if (e.endsWith(u'*') ? !actual[i].startsWith(e.chopped(1)) : actual[i] != e)
            return false;
    }
    return true;
}

#define COMPARE_LINES(actual, expected)                                                                 \
    do {                                                                                                \
        const QStringList a_ = (actual);                                                                \
        if (!matches(a_, (expected)))                                                                   \
            QFAIL(qPrintable(u"got:\n  " + a_.join(u"\n  ") + u"\nexpected:\n  " + (expected).join(u"\n  "))); \
    } while (false)

const QStringList invalidBodyLogs = {
    QStringLiteral("e Failed to parse message body: *"),
    QStringLiteral("e Failed to parse message: InvalidMessage: Failed to parse message body: *"),
};

// Parses {"v": "xxx..."} (a text of textSize bytes); gives the length of "v" as read.
qsizetype parseText(kiosk::TessdKioskMessageParser &parser, qsizetype textSize)
{
    QByteArray payload = R"({"v":")" + QByteArray(textSize, 'x') + R"("})";
    const qsizetype size = payload.size();
    payload.append(QByteArray(kiosk::FrameBuffer::padding, ' '));
    const simdjson::dom::object object = parser.parseMessage(qint32(size), kiosk::PaddedBytes{payload.constData(), size});
    return qsizetype(std::string_view(object["v"].get_string().value()).size());
}

} // namespace

class TestMessageParser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chunkings_data();
    void chunkings();
    void largeFrameInOddChunks();
    void numbersKeepTheirKinds();
    void errorsPassThroughAndCloseDropsPartialFrame();
    void frameSizeIsBounded_data();
    void frameSizeIsBounded();
    void frameThatStopsArrivingTimesOut();
    void largeMessageIndexIsReleasedWhenQuiet();
    void slightlyLongerLargeMessageKeepsTheBuffers();
    void outputMayDestroyTransformerWhileEmitting();
    void jsonTestSuite_data();
    void jsonTestSuite();
    void readsBoundSocketUntilPeerCloses();
    void keptTextsSurviveLaterFramesAndFreedDocumentsAreReused();
};

void TestMessageParser::chunkings_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("events");
    // Verbose ("v ") and severe ("e ") lines in order; an empty list is not checked.
    QTest::addColumn<QStringList>("logs");

    const QByteArray a = frame(R"({"a":1})");
    const QByteArray b = frame(R"({"b":[2]})");

    QTest::newRow("header split after three bytes")
        << QList<QByteArray>{hex("000000"), hex("027B7D")} << QStringList{"1:{}"}
        << QStringList{"v received 3 bytes", "v not enough data for header", "v received 3 bytes", "v received header",
                       "v payload size: 2", "v received full message"};
    QTest::newRow("exactly the prefix, then the payload")
        << QList<QByteArray>{hex("00000002"), "{}"} << QStringList{"1:{}"}
        << QStringList{"v received 4 bytes", "v received header", "v payload size: 2", "v not enough data for payload",
                       "v received 2 bytes", "v received full message"};
    QTest::newRow("split after five bytes reads the header once")
        << QList<QByteArray>{hex("000000027B"), hex("7D")} << QStringList{"1:{}"}
        << QStringList{"v received 5 bytes", "v received header", "v payload size: 2", "v not enough data for payload",
                       "v received 1 bytes", "v received full message"};
    // 12 of 14 bytes: more than the payload length, still short of the frame.
    QTest::newRow("short by less than the prefix")
        << QList<QByteArray>{hex("0000000A") + R"({"a":1)", "23", "4}"} << QStringList{R"(2:{"a":1234})"}
        << QStringList{"v received 10 bytes", "v received header", "v payload size: 10",
                       "v not enough data for payload", "v received 2 bytes", "v not enough data for payload",
                       "v received 2 bytes", "v received full message"};
    QTest::newRow("two frames in one chunk")
        << QList<QByteArray>{a + b} << QStringList{R"(0:{"a":1})", R"(0:{"b":[2]})"}
        << QStringList{"v received 24 bytes", "v received header", "v payload size: 7", "v received full message",
                       "v received header", "v payload size: 9", "v received full message"};
    QTest::newRow("one and a half frames")
        << QList<QByteArray>{a + b.left(6), b.mid(6)} << QStringList{R"(0:{"a":1})", R"(1:{"b":[2]})"}
        << QStringList{"v received 17 bytes", "v received header", "v payload size: 7", "v received full message",
                       "v received header", "v payload size: 9", "v not enough data for payload",
                       "v received 7 bytes", "v received full message"};
    QTest::newRow("a frame and half a header")
        << QList<QByteArray>{a + hex("0000"), b.mid(2)} << QStringList{R"(0:{"a":1})", R"(1:{"b":[2]})"}
        << QStringList{"v received 13 bytes", "v received header", "v payload size: 7", "v received full message",
                       "v not enough data for header", "v received 11 bytes", "v received header",
                       "v payload size: 9", "v received full message"};
    // The length counts bytes: "é" is two of them, and a chunk may end between them.
    const QByteArray accented = frame("{\"k\":\"\xC3\xA9\"}");
    QTest::newRow("split inside a two-byte character")
        << QList<QByteArray>{accented.left(10), accented.mid(10)} << QStringList{QString::fromUtf8("1:{\"k\":\"é\"}")}
        << QStringList{};
    QList<QByteArray> bytes;
    for (const char c : QByteArray(a + b))
        bytes.append(QByteArray(1, c));
    QTest::newRow("one byte at a time") << bytes << QStringList{R"(10:{"a":1})", R"(23:{"b":[2]})"} << QStringList{};

    QTest::newRow("empty payload")
        << QList<QByteArray>{hex("00000000")} << QStringList{"0:error InvalidMessage: Failed to parse message body: *"}
        << QStringList{"v received 4 bytes", "v received header", "v payload size: 0", "v received full message"}
               + invalidBodyLogs;
    QTest::newRow("array payload")
        << QList<QByteArray>{frame("[1]")} << QStringList{"0:error InvalidMessage: Failed to parse message body: *"}
        << QStringList{"v received 7 bytes", "v received header", "v payload size: 3", "v received full message"}
               + invalidBodyLogs;
    QTest::newRow("not UTF-8")
        << QList<QByteArray>{frame("{\"a\":\"\xC3\x28\"}")}
        << QStringList{"0:error InvalidMessage: Failed to parse message body: *"} << QStringList{};
    // The byte after the payload would close the object: it must not be read as part of it.
    QTest::newRow("payload ends before the object does")
        << QList<QByteArray>{frame(R"({"a":1)") + "}"}
        << QStringList{"0:error InvalidMessage: Failed to parse message body: *"} << QStringList{};
    QTest::newRow("negative length")
        << QList<QByteArray>{hex("FFFFFFFE7B7D")} << QStringList{"0:error InvalidMessage: invalid payload size: -2"}
        << QStringList{"v received 6 bytes", "v received header", "v payload size: -2",
                       "e Failed to parse message: InvalidMessage: invalid payload size: -2"};
    // After a bad frame the parser stays on it: the next chunk meets it again, without
    // reading its header a second time.
    QTest::newRow("bad frame stays at the head")
        << QList<QByteArray>{a + frame("[1]"), b}
        << QStringList{R"(0:{"a":1})", "0:error InvalidMessage: *", "1:error InvalidMessage: *"}
        << QStringList{"v received 18 bytes", "v received header", "v payload size: 7", "v received full message",
                       "v received header", "v payload size: 3", "v received full message"}
               + invalidBodyLogs + QStringList{"v received 13 bytes", "v received full message"} + invalidBodyLogs;
}

void TestMessageParser::chunkings()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, events);
    QFETCH(QStringList, logs);

    kiosk::test::LogCapture capture;
    TessdKioskMessageTransformer transformer;
    Recorder recorder(transformer);
    for (const QByteArray &chunk : chunks) {
        transformer.add(chunk);
        ++recorder.chunk;
    }
    COMPARE_LINES(recorder.events, events);
    if (!logs.isEmpty())
        COMPARE_LINES(tessdLines(capture), logs);
    if (recorder.lastError) {
        try {
            std::rethrow_exception(recorder.lastError);
        } catch (const kiosk::InvalidMessage &) {
        } catch (...) {
            QFAIL("the error is not an InvalidMessage");
        }
    }
}

// Large frames take another copy path into the buffer; chunks of odd sizes leave it at
// every alignment.
void TestMessageParser::largeFrameInOddChunks()
{
    QByteArray icon(5 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < icon.size(); ++i)
        icon[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7 + i / 61) % 64];
    const QByteArray whole = frame(QByteArray(R"({"icon":")" + icon + R"("})")) + frame("{}");
    TessdKioskMessageTransformer transformer;
    QList<qsizetype> sizes;
    bool same = false;
    connect(&transformer, &TessdKioskMessageTransformer::messageReceived, this,
            [&](const simdjson::dom::object &message) {
                sizes.append(message.size());
                std::string_view text;
                if (message["icon"].get(text) == simdjson::SUCCESS)
                    same = QByteArrayView(text.data(), qsizetype(text.size())) == icon;
            });
    for (qsizetype offset = 0, step = 1; offset < whole.size(); offset += step, step = step * 3 % 100003 + 1)
        transformer.add(QByteArrayView(whole).sliced(offset, std::min(step, whole.size() - offset)));
    QCOMPARE(sizes, (QList<qsizetype>{1, 0}));
    QVERIFY(same);
    // The large frame's buffer is kept for the frames that follow closely, and freed once
    // the link has been quiet for a while.
    QVERIFY(transformer.bufferCapacity() >= icon.size());
    QTRY_COMPARE_WITH_TIMEOUT(transformer.bufferCapacity(), 0,
                              int(TessdKioskMessageTransformer::releaseSpareDocumentsAfter.count()) + 2000);
}

void TestMessageParser::numbersKeepTheirKinds()
{
    TessdKioskMessageTransformer transformer;
    bool seen = false;
    connect(&transformer, &TessdKioskMessageTransformer::messageReceived, this,
            [&seen](const simdjson::dom::object &message) {
                seen = true;
                QVERIFY(message["i"].is_int64());
                QCOMPARE(int64_t(message["i"]), 3);
                QVERIFY(!message["r"].is_int64());
                QVERIFY(message["r"].is_double());
                QVERIFY(message["e"].is_double());
            });
    transformer.add(frame(R"({"i":3,"r":3.0,"e":3e0})"));
    QVERIFY(seen);
}

void TestMessageParser::errorsPassThroughAndCloseDropsPartialFrame()
{
    kiosk::test::LogCapture capture;
    TessdKioskMessageTransformer transformer;
    Recorder recorder(transformer);
    const QByteArray whole = frame(R"({"a":1})");
    transformer.add(whole.left(5));
    const auto error = std::make_exception_ptr(kiosk::SocketError(QStringLiteral("Connection reset by peer")));
    transformer.addError(error);
    transformer.close();
    transformer.add(whole.mid(5)); // after the end: ignored
    transformer.close();

    COMPARE_LINES(recorder.events, (QStringList{"0:error SocketError: Connection reset by peer", "0:closed"}));
    QVERIFY(recorder.lastError == error);
    COMPARE_LINES(tessdLines(capture),
                  (QStringList{"v received 5 bytes", "v received header", "v payload size: 7",
                               "v not enough data for payload", "v sink error: SocketError: Connection reset by peer",
                               "v sink closed"}));
}

// A length prefix beyond the bound is an unreadable frame at once (the link is dropped and
// tried again after the pause), not gigabytes to wait for; up to the bound the announced
// size is made room for in one go.
void TestMessageParser::frameSizeIsBounded_data()
{
    QTest::addColumn<qint64>("payloadSize");
    QTest::addColumn<bool>("accepted");
    const qint64 bound = kiosk::TessdKioskMessageParserSink::maxPayloadSize;
    QTest::newRow("2 GB") << qint64(0x7fffffff) << false;
    QTest::newRow("one byte past the bound") << bound + 1 << false;
    QTest::newRow("the bound") << bound << true;
    QTest::newRow("100 MB") << qint64(100) * 1000 * 1000 << true;
}

void TestMessageParser::frameSizeIsBounded()
{
    QFETCH(qint64, payloadSize);
    QFETCH(bool, accepted);
    kiosk::test::LogCapture capture;
    TessdKioskMessageTransformer transformer;
    Recorder recorder(transformer);
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian(qint32(payloadSize), header.data());
    transformer.add(QByteArray(header + QByteArray("{\"a\":")));
    if (accepted) {
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(transformer.bufferCapacity() >= payloadSize + 4);
    } else {
        COMPARE_LINES(recorder.events, (QStringList{u"0:error InvalidMessage: payload size " + QString::number(payloadSize)
                                                    + u" exceeds the limit of 536870912 bytes"}));
        // Nothing made room for it.
        QVERIFY(transformer.bufferCapacity() < (qsizetype(1) << 20));
    }
}

// A frame that stops arriving half-way is given up after the stall time without a byte;
// bytes that keep coming, however slowly, and complete frames are not.
void TestMessageParser::frameThatStopsArrivingTimesOut()
{
    TessdKioskMessageTransformer transformer;
    QCOMPARE(transformer.stallTimeout(), std::chrono::milliseconds(30000));
    transformer.setStallTimeout(std::chrono::milliseconds(150));
    Recorder recorder(transformer);
    const QByteArray whole = frame(R"({"slow":"but steady"})");
    for (int i = 0; i < whole.size() - 1; i += 4) {
        transformer.add(whole.mid(i, std::min<qsizetype>(4, whole.size() - 1 - i)));
        QTest::qWait(40);
    }
    transformer.add(whole.right(1));
    QTest::qWait(250);
    COMPARE_LINES(recorder.events, (QStringList{R"(0:{"slow":"but steady"})"}));

    transformer.add(frame(R"({"b":2})").left(7));
    QTest::qWait(60);
    QCOMPARE(recorder.events.size(), 1);
    QTRY_COMPARE(recorder.events.size(), 2);
    COMPARE_LINES(recorder.events.mid(1),
                  (QStringList{"0:error SocketError: no byte for 150 ms in the middle of a frame"}));
    bool timedOut = false;
    try {
        std::rethrow_exception(recorder.lastError);
    } catch (const kiosk::SocketError &error) {
        timedOut = error.code() == QAbstractSocket::SocketTimeoutError;
    } catch (...) {
    }
    QVERIFY(timedOut);
    // Told once.
    QTest::qWait(300);
    QCOMPARE(recorder.events.size(), 2);
}

// A consumer that drops the connection on the first message (or error) may delete the
// transformer from its slot; the rest of the chunk must then not be touched.
void TestMessageParser::outputMayDestroyTransformerWhileEmitting()
{
    for (const bool onError : {false, true}) {
        QPointer<TessdKioskMessageTransformer> transformer = new TessdKioskMessageTransformer;
        int calls = 0;
        auto drop = [&] {
            ++calls;
            delete transformer.data();
        };
        connect(transformer, &TessdKioskMessageTransformer::messageReceived, this, [&](const auto &) { drop(); });
        connect(transformer, &TessdKioskMessageTransformer::errorReceived, this, [&](const auto &, const auto &) { drop(); });
        const QByteArray first = onError ? frame("[1]") : frame("{}");
        transformer->add(QByteArray(first + frame("{}") + frame("{}")));
        QCOMPARE(calls, 1);
        QVERIFY(transformer.isNull());
    }
}

void TestMessageParser::jsonTestSuite_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    // The corpus is part of the repository. Without it this test must fail with a reason,
    // not pass with no rows (and not abort the other tests of this program).
    const QDir dir(QStringLiteral(KIOSK_FIXTURES "/json-test-suite/test_parsing"));
    const QStringList names = dir.entryList({QStringLiteral("n_*.json"), QStringLiteral("y_*.json")}, QDir::Files);
    if (names.size() < 250) {
        QTest::newRow("corpus") << QString() << false;
        return;
    }
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Only an object is a message; the y_ files holding arrays or scalars are not.
        const qsizetype start = [&] {
            qsizetype i = 0;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
                ++i;
            return i;
        }();
        const bool valid = name.startsWith(u"y_") && start < text.size() && text[start] == '{';
        QTest::newRow(qPrintable(name)) << file.fileName() << valid;
    }
}

void TestMessageParser::jsonTestSuite()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    if (path.isEmpty())
        QFAIL("the JSONTestSuite corpus is missing from tests/fixtures/json-test-suite/test_parsing");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + u": " + file.errorString()));
    TessdKioskMessageTransformer transformer;
    Recorder recorder(transformer);
    transformer.add(frame(file.readAll()));
    QCOMPARE(recorder.events.size(), 1);
    if (valid) {
        QVERIFY2(!recorder.lastError, qPrintable(recorder.events.join(u' ')));
    } else {
        QVERIFY2(recorder.events.first().startsWith(u"0:error InvalidMessage: "), qPrintable(recorder.events.first()));
    }
}

void TestMessageParser::readsBoundSocketUntilPeerCloses()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QTRY_VERIFY(server.hasPendingConnections());
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);

    TessdKioskMessageTransformer transformer;
    Recorder recorder(transformer);
    transformer.bind(&client);

    const QByteArray second = frame(R"({"b":"second"})");
    peer->write(frame(R"({"a":"first"})") + second.left(3));
    QTRY_COMPARE(recorder.events, QStringList{R"(0:{"a":"first"})"});
    peer->write(second.mid(3));
    peer->disconnectFromHost();
    // The peer's close ends the stream; it is not reported as an error.
    QTRY_COMPARE(recorder.events, (QStringList{R"(0:{"a":"first"})", R"(0:{"b":"second"})", "0:closed"}));
}

// After a large message the parser's index (several times the message's size) goes with
// the spare documents; after small ones it stays.
void TestMessageParser::largeMessageIndexIsReleasedWhenQuiet()
{
    kiosk::TessdKioskMessageParser parser;
    const auto parse = [&parser](qsizetype textSize) { parseText(parser, textSize); };
    parse(1000);
    parser.releaseSpareDocuments();
    QVERIFY(parser.indexCapacity() >= 1000);
    parse(5 << 20);
    QVERIFY(parser.indexCapacity() >= size_t(5) << 20);
    parser.releaseSpareDocuments();
    QCOMPARE(parser.indexCapacity(), size_t(0));
    parse(1000); // and it parses again
    QVERIFY(parser.indexCapacity() >= 1000);
}

// States of one catalog differ by a few bytes: one a little longer than the last is parsed
// into the index and the document it had, not into ones made anew for its size.
void TestMessageParser::slightlyLongerLargeMessageKeepsTheBuffers()
{
    kiosk::TessdKioskMessageParser parser;
    const auto parse = [&parser](qsizetype textSize) { QCOMPARE(parseText(parser, textSize), textSize); };
    parse(5 << 20);
    const size_t index = parser.indexCapacity();
    const size_t document = parser.currentDocument()->capacity();
    for (const qsizetype longer : {2, 100, 4096}) {
        parse((5 << 20) + longer);
        QCOMPARE(parser.indexCapacity(), index);
        QCOMPARE(parser.currentDocument()->capacity(), document);
    }
}

void TestMessageParser::keptTextsSurviveLaterFramesAndFreedDocumentsAreReused()
{
    kiosk::TessdKioskMessageParser parser;
    const auto text = [](int i) { return QByteArray(3000, char('a' + i)); };
    // Parses {"v": text(i)} and reads "v" as a slot does during the delivery.
    const auto read = [&parser](const QByteArray &value) {
        QByteArray payload = R"({"v":")" + value + R"("})";
        const qsizetype size = payload.size();
        payload.append(QByteArray(kiosk::FrameBuffer::padding, ' '));
        const simdjson::dom::object object = parser.parseMessage(qint32(size), kiosk::PaddedBytes{payload.constData(), size});
        const kiosk::json::DocumentScope scope(parser.currentDocument());
        return kiosk::json::toSharedBytes(object["v"].value_unsafe(), "v");
    };

    // Four frames in a row whose texts are all still held: none may land in a document that
    // a kept text lies in.
    QList<kiosk::SharedBytes> kept;
    QSet<const void *> documents;
    for (int i = 0; i < 4; ++i) {
        kept.append(read(text(i)));
        documents.insert(parser.currentDocument().get());
    }
    QCOMPARE(documents.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(kept[i].isSlice());
        QCOMPARE(kept[i].toByteArray(), text(i));
    }

    // Once nothing holds them, frames go to the two kept documents again, alternating while
    // the last one's text is held.
    kept.clear();
    QSet<const void *> reused;
    kiosk::SharedBytes held;
    for (int i = 0; i < 6; ++i) {
        const void *previous = parser.currentDocument().get();
        held = read(text(i));
        reused.insert(parser.currentDocument().get());
        QVERIFY(parser.currentDocument().get() != previous);
        QCOMPARE(held.toByteArray(), text(i));
    }
    QCOMPARE(reused.size(), 2);

    // Releasing the spare documents frees the one nobody holds and keeps the held one.
    const std::weak_ptr<const simdjson::dom::document> current = parser.currentDocument();
    held = kiosk::SharedBytes();
    const kiosk::SharedBytes last = read(text(7));
    const std::weak_ptr<const simdjson::dom::document> spare = current.lock() == parser.currentDocument()
        ? std::weak_ptr<const simdjson::dom::document>() : current;
    QVERIFY(!spare.expired());
    parser.releaseSpareDocuments();
    QVERIFY(spare.expired());
    QCOMPARE(last.toByteArray(), text(7));
    // The next frame still gets a document of its own.
    const kiosk::SharedBytes next = read(text(8));
    QCOMPARE(next.toByteArray(), text(8));
    QCOMPARE(last.toByteArray(), text(7));
}

QTEST_GUILESS_MAIN(TestMessageParser)
#include "tst_message_parser.moc"
