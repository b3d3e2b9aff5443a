// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/socket_error.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include <sys/socket.h>

namespace {

enum class Outcome { Running, Done, Failed };

// Runs one write to its end, recording how it ended.
QCoro::Task<void> write(QIODevice *device, QByteArray body, Outcome &outcome, QString &error)
{
    try {
        co_await kiosk::writeFrame(device, std::move(body));
        outcome = Outcome::Done;
    } catch (const kiosk::SocketError &failure) {
        error = failure.toString();
        outcome = Outcome::Failed;
    }
}

// A connection's owner, as the daemon API is: the socket is one of its members.
struct SocketOwner : QObject {
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
};

// A sender that, like the daemon API's, checks its owner after the write before using it.
QCoro::Task<void> sendFor(QPointer<SocketOwner> owner, QIODevice *device, QByteArray body, bool &ownerSeen,
                          bool &ended)
{
    try {
        co_await kiosk::writeFrame(device, std::move(body));
    } catch (const kiosk::SocketError &) {
        ownerSeen = !owner.isNull();
    }
    ended = true;
}

struct Loopback {
    QTcpServer server;
    QTcpSocket client;
    std::unique_ptr<QTcpSocket> peer;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); }))
            return false;
        peer.reset(server.nextPendingConnection());
        return QTest::qWaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; });
    }
};

} // namespace

class TestFrameWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameBytes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expectedPrefix");
        QTest::newRow("empty object") << QByteArray("{}") << QByteArray::fromHex("00000002");
        // Ten bytes for nine characters.
        QTest::newRow("non-ASCII counts bytes") << QByteArray("{\"t\":\"\xC3\xA9\"}") << QByteArray::fromHex("0000000A");
        QTest::newRow("length above one byte") << QByteArray(0x0102, 'x') << QByteArray::fromHex("00000102");
        QTest::newRow("empty body") << QByteArray() << QByteArray::fromHex("00000000");
    }
    // The frame is the same whether encoded in memory or written to a device.
    void frameBytes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expectedPrefix);
        QCOMPARE(kiosk::encodeFrame(body), expectedPrefix + body);

        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        Outcome outcome = Outcome::Running;
        QString error;
        auto task = write(&buffer, body, outcome, error);
        QCOMPARE(outcome, Outcome::Done);
        QCOMPARE(buffer.data(), expectedPrefix + body);
    }

    void emptyObjectOnTheWire()
    {
        QCOMPARE(kiosk::encodeFrame("{}").toHex(' '), QByteArray("00 00 00 02 7b 7d"));
    }

    void completesWhenFlushedToSocket()
    {
        Loopback link;
        QVERIFY(link.open());
        const QByteArray body = "{\"type\":\"verify\",\"note\":\"\xE2\x82\xAC\"}";
        Outcome outcome = Outcome::Running;
        QString error;
        auto task = write(&link.client, body, outcome, error);
        QTRY_COMPARE(outcome, Outcome::Done);
        QCOMPARE(link.client.bytesToWrite(), 0);
        QTRY_COMPARE(link.peer->bytesAvailable(), qint64(4 + body.size()));
        QCOMPARE(link.peer->readAll(), kiosk::encodeFrame(body));
    }

    void failsOnUnconnectedSocket()
    {
        QTcpSocket socket;
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QTcpSocket): device not open");
        Outcome outcome = Outcome::Running;
        QString error;
        auto task = write(&socket, "{}", outcome, error);
        QCOMPARE(outcome, Outcome::Failed);
        QVERIFY2(error.startsWith(u"SocketError: "), qPrintable(error));
    }

    // A frame the peer does not read stays partly buffered; closing the socket then must fail
    // the write instead of reporting it sent.
    void failsWhenClosedBeforeFlushed()
    {
        Loopback link;
        QVERIFY(link.open());
        Outcome outcome = Outcome::Running;
        QString error;
        auto task = write(&link.client, QByteArray(32 << 20, ' '), outcome, error);
        QCOMPARE(outcome, Outcome::Running);
        link.client.abort();
        QCOMPARE(outcome, Outcome::Running); // told from the event loop, after abort() is done
        QTRY_COMPARE(outcome, Outcome::Failed);
        QVERIFY2(error.startsWith(u"SocketError: "), qPrintable(error));
    }

    // A peer that has reset the connection: the write fails inside the socket's own flush,
    // which aborts the socket and drops the frame. That must be a failure, not a frame sent.
    void failsWhenThePeerHasReset()
    {
        Loopback link;
        QVERIFY(link.open());
        const linger hardClose{1, 0};
        QVERIFY(::setsockopt(int(link.peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hardClose, sizeof hardClose) == 0);
        link.peer->abort(); // closes with a reset, as a crashed daemon's kernel would
        // The reset has reached our end of the loopback; the socket has not looked yet (no
        // event is processed before the write).
        Outcome outcome = Outcome::Running;
        QString error;
        auto task = write(&link.client, "{}", outcome, error);
        QTRY_VERIFY(outcome != Outcome::Running);
        QCOMPARE(outcome, Outcome::Failed);
        QVERIFY2(error.startsWith(u"SocketError: "), qPrintable(error));
    }

    // An owner that tears down its socket is gone by the time the sender hears of the failed
    // write: the sender does not run again in the middle of the owner's destructor, where its
    // guard would still call the half-destroyed owner alive.
    void failureReachesTheSenderAfterTheOwnerIsGone()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        auto *owner = new SocketOwner;
        owner->socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QTRY_COMPARE(owner->socket->state(), QAbstractSocket::ConnectedState);
        QTRY_VERIFY(server.hasPendingConnections());
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection()); // never reads

        bool ownerSeen = false;
        bool ended = false;
        auto task = sendFor(owner, owner->socket.get(), QByteArray(32 << 20, ' '), ownerSeen, ended);
        QVERIFY(!ended);
        delete owner;
        QTRY_VERIFY(ended);
        QVERIFY(!ownerSeen);
    }
};

QTEST_GUILESS_MAIN(TestFrameWriter)
#include "tst_frame_writer.moc"
