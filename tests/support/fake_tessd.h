// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace kiosk::test {

// A stand-in for the daemon on a loopback port. It speaks raw frames (4-byte big-endian length,
// then the payload), so a test decides every byte the kiosk receives: whole frames, frames split
// at any byte or joined into one write, late frames, a closed connection or a refused connect.
// It keeps one client at a time (a new connection replaces the old one, as the daemon would see
// a reconnecting kiosk).
class FakeTessd : public QObject {
    Q_OBJECT
public:
    explicit FakeTessd(QObject *parent = nullptr);
    ~FakeTessd() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Listening again after refuse() reuses the
    // port so a kiosk configured with it finds the daemon back.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    // Stops listening: connection attempts are refused until listen() is called again. The
    // port stays held meanwhile, so no other program is given it.
    void refuse();

    // Payloads sent to every new client as soon as it is accepted, each as its own frame.
    void setGreeting(QList<QByteArray> payloads) { m_greeting = std::move(payloads); }
    // Called for every complete frame received from the kiosk (after it was recorded).
    void setResponder(std::function<void(const QByteArray &payload)> responder) { m_responder = std::move(responder); }

    bool hasClient() const;
    int acceptedCount() const { return m_accepted; }

    static QByteArray frame(const QByteArray &payload);

    void send(const QByteArray &payload);
    // Several frames in one write (one TCP segment as far as the kernel allows).
    void sendJoined(const QList<QByteArray> &payloads);
    // The frame cut at the given byte offsets, each piece written in its own event-loop turn
    // some milliseconds after the previous one, so the kiosk reads them separately.
    void sendSplit(const QByteArray &payload, const QList<int> &cuts, int gapMs = 5);
    void sendRaw(const QByteArray &bytes);
    void sendLater(int delayMs, const QByteArray &payload);

    // The daemon closes the connection.
    void closeClient();
    // The daemon's end goes away at once with a reset, as when the daemon crashes: the kiosk's
    // next write fails.
    void resetClient();

    // Payloads received from the kiosk, over all connections, in arrival order.
    const QList<QByteArray> &received() const { return m_received; }
    // The received payloads whose "msgType" is the given text.
    QList<QByteArray> receivedOfType(const QString &msgType) const;
    void clearReceived() { m_received.clear(); }

Q_SIGNALS:
    void clientConnected();
    void clientDisconnected();
    void frameReceived(const QByteArray &payload);

private:
    void onNewConnection();
    void onReadyRead();
    void holdPort();
    void releasePort();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    quint16 m_port = 0;
    // While refusing: a socket bound to m_port that does not listen; -1 when none.
    int m_heldPort = -1;
    int m_accepted = 0;
    QByteArray m_inBuffer;
    QList<QByteArray> m_received;
    QList<QByteArray> m_greeting;
    std::function<void(const QByteArray &)> m_responder;
};

} // namespace kiosk::test
