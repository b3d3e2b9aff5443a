// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "services/desktop_platform_service.h"
#include "services/native_host/desktop_native_host_channel.h"
#include "services/native_host/native_host_server.h"
#include "services/native_host/native_host_wire.h"
#include "support/task_observer.h"
#include "utils/json_writer.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

using namespace kiosk;
using namespace std::chrono_literals;
using kiosk::test::observe;

namespace {

// A host whose answers the test sets.
class ScriptedChannel : public NativeHostChannel {
public:
    // Never suspends, so the answer is the one set at the moment of the call. Arguments are
    // ignored.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant) override
    {
        calls.append(method);
        co_return answer;
    }
    QStringList calls;
    QVariant answer;
};

// Puts the four-byte big-endian length before a payload: "[]" becomes 00 00 00 02 5b 5d. Needed
// for payloads that the real encoder would not produce.
QByteArray framed(const QByteArray &payload)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(payload.size()), out.data());
    return out + payload;
}

} // namespace

class TestNativeHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("null") << QVariant() << QByteArray("null");
        // Non-ASCII text travels as plain UTF-8 (ü is c3 bc) and is not escaped; quotes are.
        QTest::newRow("text") << QVariant(QStringLiteral("Jürgen \"J\"")) << QByteArray("\"J\xc3\xbcrgen \\\"J\\\"\"");
        QTest::newRow("true") << QVariant(true) << QByteArray("true");
        QTest::newRow("integer") << QVariant(qlonglong(-42)) << QByteArray("-42");
        QTest::newRow("real") << QVariant(2.5) << QByteArray("2.5");
        QTest::newRow("list") << QVariant(QVariantList{qlonglong(1), QStringLiteral("a"), QVariant()}) << QByteArray("[1,\"a\",null]");
        // QVariantMap keeps its keys sorted, so the expected text is stable.
        QTest::newRow("map") << QVariant(QVariantMap{{"k", QVariantList{}}, {"n", true}}) << QByteArray("{\"k\":[],\"n\":true}");
    }
    // Checks the exact bytes as well as the way back, since an encoder and decoder with the same
    // mistake would still agree with each other. For true the payload {"id":9,"result":true} has
    // 22 bytes, so the header says 22 and the frame has 26.
    void valuesRoundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, json);
        const QByteArray frame = native_host_wire::encodeResult(9, value);
        QCOMPARE(frame.mid(4), QByteArray("{\"id\":9,\"result\":" + json + "}"));
        // The length counts the payload without its own four bytes.
        QCOMPARE(qFromBigEndian<quint32>(frame.constData()), quint32(frame.size() - 4));
        const native_host_wire::Message message = native_host_wire::decodeMessage(frame.mid(4));
        QCOMPARE(message.kind, native_host_wire::Message::Kind::result);
        QCOMPARE(message.id, 9);
        QCOMPARE(message.value, value);
    }

    void callsAndErrorsDecode()
    {
        const auto call = native_host_wire::decodeMessage(native_host_wire::encodeCall(3, {"showMainWindow", {}}).mid(4));
        QCOMPARE(call.kind, native_host_wire::Message::Kind::call);
        QCOMPARE(call.id, 3);
        QCOMPARE(call.method, QStringLiteral("showMainWindow"));
        // Empty arguments come back as an invalid QVariant, the same as null.
        QVERIFY(!call.value.isValid());
        const auto error = native_host_wire::decodeMessage(native_host_wire::encodeError(4, "timeout", "late").mid(4));
        QCOMPARE(error.kind, native_host_wire::Message::Kind::error);
        QCOMPARE(error.errorCode, QStringLiteral("timeout"));
        QCOMPARE(error.errorMessage, QStringLiteral("late"));
    }

    // Rows break one rule at a time: valid JSON in valid UTF-8, an object at the top, a numeric
    // id, a method that is text, and something that makes it a call or an answer.
    void badPayloads_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("not JSON") << QByteArray("{\"id\":");
        QTest::newRow("a list") << QByteArray("[1]");
        QTest::newRow("no id") << QByteArray("{\"method\":\"x\"}");
        QTest::newRow("text id") << QByteArray("{\"id\":\"1\",\"result\":null}");
        QTest::newRow("method not text") << QByteArray("{\"id\":1,\"method\":5}");
        QTest::newRow("neither call nor answer") << QByteArray("{\"id\":1}");
        // The byte ff cannot occur in UTF-8, though the JSON around it is well formed.
        QTest::newRow("bad UTF-8") << QByteArray("{\"id\":1,\"method\":\"\xff\"}");
    }
    void badPayloads()
    {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(native_host_wire::WireError, native_host_wire::decodeMessage(payload));
    }

    void framesArriveInPieces()
    {
        const QByteArray two = native_host_wire::encodeCall(1, {"a", {}}) + native_host_wire::encodeCall(2, {"b", {}});
        native_host_wire::FrameReader reader;
        QStringList methods;
        // One byte at a time is the worst split a socket can deliver: both the header and the
        // payload arrive in parts.
        for (char byte : two) {
            reader.append(QByteArray(1, byte));
            // Asks again after a payload was taken, which also shows that the same frame is not
            // handed out twice.
            while (auto payload = reader.nextPayload())
                methods.append(native_host_wire::decodeMessage(*payload).method);
        }
        QCOMPARE(methods, (QStringList{"a", "b"}));

        native_host_wire::FrameReader oversized;
        QByteArray header(4, '\0');
        // The width of this expression decides how many bytes are written, so it must stay 32 bits
        // to fit the header. No payload follows: the length alone has to be enough to refuse the
        // frame, before anything is buffered for it.
        qToBigEndian(native_host_wire::maxPayloadSize + 1, header.data());
        oversized.append(header);
        QVERIFY_THROWS_EXCEPTION(native_host_wire::WireError, oversized.nextPayload());
    }

    void socketPathEndsWithTheChannelName()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        QVERIFY(location.socketPath.endsWith(QStringLiteral("/kiosk2/native")));
        QVERIFY(location.socketPath.startsWith(location.privateDir + u'/'));
        // The user id in the name, such as "-1000", keeps users of a shared parent directory
        // apart.
        QVERIFY(location.privateDir.endsWith(u"-" + QString::number(geteuid())));
        QString error;
        QVERIFY2(location.prepare(&error), qPrintable(error));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(location.privateDir).constData(), &info), 0);
        // The mask removes the file type bits that st_mode also carries.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    void privateDirectoryIsChecked()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        // Left open to others: narrowed.
        QVERIFY(QDir().mkpath(location.privateDir));
        // Set explicitly, because the umask would take bits away from a newly made directory.
        QVERIFY(::chmod(QFile::encodeName(location.privateDir).constData(), 0777) == 0);
        QString error;
        QVERIFY2(location.prepare(&error), qPrintable(error));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(location.privateDir).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));

        // A link planted in its place (to a directory someone else controls) is refused.
        QTemporaryDir elsewhere;
        // A link cannot be made while the name is taken, so the real directory goes first.
        QVERIFY(QDir(location.privateDir).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), location.privateDir));
        // The link's target is a proper directory, so this passes only if the link itself is
        // examined and not what it points to.
        QVERIFY(!location.prepare(&error));
        QVERIFY(error.contains(QStringLiteral("not a directory")));
    }

    // Both servers live in this process; only the shared socket path makes them rivals. The first
    // to claim becomes primary, and calls to that path reach its handler.
    void secondClaimIsSecondaryAndReachesTheFirst()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        ScriptedChannel firstChannel;
        QStringList handled;
        firstChannel.setMethodCallHandler([&](const MethodCall &call) {
            handled.append(call.method);
            return call.method == u"echo" ? call.arguments : QVariant();
        });
        NativeHostServer first(&firstChannel, location);
        QCOMPARE(first.claim(), NativeHostServer::Claim::primary);
        QVERIFY(QFileInfo::exists(location.socketPath));

        ScriptedChannel secondChannel;
        NativeHostServer second(&secondChannel, location);
        QCOMPARE(second.claim(), NativeHostServer::Claim::secondary);
        // The loser must not listen, or it could take calls meant for the primary.
        QVERIFY(!second.isListening());

        // Both calls are under way at once. The expected order in handled is the order in which
        // they are started here.
        auto shown = observe(callNativeHost(location.socketPath, {"showMainWindow", {}}, 5s));
        auto echoed = observe(callNativeHost(location.socketPath, {"echo", QVariantList{qlonglong(1), "x"}}, 5s));
        QTRY_VERIFY(shown->finished && echoed->finished);
        QVERIFY(!shown->error);
        QVERIFY(!shown->value->isValid()); // null
        QVERIFY(!echoed->error);
        QCOMPARE(*echoed->value, QVariant(QVariantList{qlonglong(1), "x"}));
        QCOMPARE(handled, (QStringList{"showMainWindow", "echo"}));
    }

    void callsWaitForTheHandler()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        ScriptedChannel channel;
        NativeHostServer server(&channel, location);
        QCOMPARE(server.claim(), NativeHostServer::Claim::primary);
        auto call = observe(callNativeHost(location.socketPath, {"showMainWindow", {}}, 5s));
        // It arrives, and is not answered before a handler exists.
        QTRY_COMPARE(channel.waitingHostCalls(), 1);
        // One more turn of the event loop gives a premature answer the chance to show itself.
        QCoreApplication::processEvents();
        QVERIFY(!call->finished);
        int calls = 0;
        // Setting the handler is all it takes to have the waiting call answered; the caller does
        // not send it again.
        channel.setMethodCallHandler([&](const MethodCall &) {
            ++calls;
            return QVariant();
        });
        QTRY_VERIFY(call->finished);
        QVERIFY(!call->error);
        // The kept call is delivered once, not once on arrival and again later.
        QCOMPARE(calls, 1);
    }

    void failuresOfTheCaller()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        // Nobody listens.
        auto unreachable = observe(callNativeHost(location.socketPath, {"showMainWindow", {}}, 5s));
        QTRY_VERIFY(unreachable->finished);
        QVERIFY(unreachable->failedWith<NativeHostException>());

        // The handler raises: the caller gets the code back.
        ScriptedChannel channel;
        // The return type is spelled out because a lambda that only throws would be deduced as
        // void.
        channel.setMethodCallHandler([](const MethodCall &) -> QVariant { throw NativeHostException("busy", "not now"); });
        NativeHostServer server(&channel, location);
        QCOMPARE(server.claim(), NativeHostServer::Claim::primary);
        auto failed = observe(callNativeHost(location.socketPath, {"x", {}}, 5s));
        QTRY_VERIFY(failed->finished);
        // The stored exception has to be thrown again to read its code and message; both must
        // survive the trip over the socket.
        try {
            std::rethrow_exception(failed->error);
        } catch (const NativeHostException &error) {
            QCOMPARE(error.code(), QStringLiteral("busy"));
            QCOMPARE(error.message(), QStringLiteral("not now"));
        } catch (...) {
            QFAIL("unexpected failure");
        }
    }

    void brokenFramesCloseTheConnection()
    {
        QTemporaryDir runtime;
        const auto location = NativeHostSocketLocation::under(runtime.path());
        ScriptedChannel channel;
        int calls = 0;
        // Set before the client connects: without a handler a call would just wait, and the count
        // of 0 would prove nothing.
        channel.setMethodCallHandler([&](const MethodCall &) {
            ++calls;
            return QVariant();
        });
        NativeHostServer server(&channel, location);
        QCOMPARE(server.claim(), NativeHostServer::Claim::primary);
        // Spies are in place before the connection, so no signal is missed.
        QSignalSpy refused(&server, &NativeHostServer::connectionRefused);
        QLocalSocket socket;
        QSignalSpy disconnected(&socket, &QLocalSocket::disconnected);
        socket.connectToServer(location.socketPath);
        QTRY_COMPARE(socket.state(), QLocalSocket::ConnectedState);
        // The first frame has a correct length and valid JSON but holds a list, so it fails in
        // decoding, not in framing. A valid call is sent in the same write, so it may already be
        // in the server's buffer when the connection is dropped.
        socket.write(framed("[\"not an object\"]") + native_host_wire::encodeCall(1, {"showMainWindow", {}}));
        QTRY_COMPARE(disconnected.size(), 1);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(calls, 0); // nothing after the broken frame is taken
    }

    void platformServiceWantsText()
    {
        ScriptedChannel channel;
        DesktopPlatformService service(&channel);
        channel.answer = QStringLiteral("alice");
        auto named = observe(service.getLoggedInUserName());
        QTRY_VERIFY(named->finished);
        QCOMPARE(named->value, QStringLiteral("alice"));
        QCOMPARE(channel.calls, QStringList{"getLoggedInUserName"});

        // A number could be turned into text and a list could hold the right text; neither may be
        // accepted as a name.
        for (const QVariant &notText : {QVariant(), QVariant(qlonglong(5)), QVariant(QVariantList{"alice"})}) {
            channel.answer = notText;
            auto failed = observe(service.getLoggedInUserName());
            QTRY_VERIFY(failed->finished);
            QVERIFY(failed->failedWith<NativeHostException>());
        }
    }

    void desktopHostKnowsTheAccount()
    {
        DesktopNativeHostChannel channel;
        DesktopPlatformService service(&channel);
        auto named = observe(service.getLoggedInUserName());
        QProcess id;
        // The system's id tool gives the account name independently of the code under test.
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished(5000));
        QTRY_VERIFY(named->finished);
        QVERIFY(!named->error);
        // The tool ends its output with a newline, hence trimmed().
        QCOMPARE(*named->value, QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());

        // An unknown method must end in an exception, not in a null result that looks like
        // success.
        auto unknown = observe(channel.invokeMethod(QStringLiteral("launchRockets")));
        QTRY_VERIFY(unknown->finished);
        QVERIFY(unknown->failedWith<NativeHostException>());
    }
};

// Runs with a QCoreApplication and so needs no display.
QTEST_GUILESS_MAIN(TestNativeHost)
#include "tst_native_host.moc"
