// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/message_parser_sink.h"

#include <QAbstractSocket>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <simdjson.h>

#include <chrono>
#include <exception>
#include <memory>

class QIODevice;

namespace kiosk {

// Turns the byte stream of one daemon connection into a stream of JSON objects.
//
// Feed it either by bind() (it then reads the device itself, straight into its frame buffer)
// or by hand with add(), addError() and close(). What it reads comes out as signals, in order:
// - messageReceived: one per complete frame. The object lives in the parser's document and
//   is valid only while the signal is delivered: connect directly (never queued) and convert
//   it at once (e.g. MsgWrapper::fromJson). Large texts the records keep share the document
//   (a json::DocumentScope is open during the delivery). Slots must not throw.
// - errorReceived: an InvalidMessage for a frame that is not a JSON object (at most one per
//   chunk; the bad frame stays at the head of the buffer, so a reader stops at the first
//   one), or an error of the device passed on unchanged (a SocketError).
//   A frame announcing more than the bound (TessdKioskMessageParserSink::maxPayloadSize) is
//   such an unreadable frame; so is a frame that stops arriving: when no byte has come for
//   stallTimeout() while a frame is incomplete, a SocketError (SocketTimeoutError) follows.
// - closed: the end of the stream, once; unfinished frame bytes are dropped.
// A slot may delete the transformer (and the device); reading then stops at once.
class TessdKioskMessageTransformer final : public QObject {
    Q_OBJECT
public:
    explicit TessdKioskMessageTransformer(QObject *parent = nullptr);
    ~TessdKioskMessageTransformer() override;

    // Reads `device` from now on: its bytes go to add(), its errors to addError() and the end
    // of its input to close(). A socket's "remote host closed" is the end of the stream, not
    // an error. Bytes already buffered in the device are read at once. bind(nullptr) stops
    // reading (the sink keeps its state).
    void bind(QIODevice *device);

    void add(QByteArrayView chunk);
    void addError(const std::exception_ptr &error, const QString &stackTrace = {});
    void close();

    bool isClosed() const { return m_sink.isClosed(); }
    // How long after the last large message the receive buffer and the parser's spare
    // documents are freed. While an installation runs the daemon sends a state every second
    // or two; each would otherwise fault a whole state's buffers in again (some 40 % of the
    // time a state of 50,000 filesets takes), so they are kept until the link has been quiet
    // for longer than that.
    static constexpr std::chrono::milliseconds releaseSpareDocumentsAfter{5000};

    // How long a frame may go without a byte before it is given up (30 seconds; tests
    // shorten it).
    static constexpr std::chrono::milliseconds defaultStallTimeout{30000};
    std::chrono::milliseconds stallTimeout() const { return m_stallTimer.intervalAsDuration(); }
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimer.setInterval(timeout); }

    // The capacity of the receive buffer (for tests and benchmarks).
    qsizetype bufferCapacity() const { return m_sink.buffer().capacity(); }

Q_SIGNALS:
    void messageReceived(const simdjson::dom::object &message);
    void errorReceived(const std::exception_ptr &error, const QString &stackTrace);
    void closed();

private:
    // Turns what the sink reads into this object's signals.
    class Output final : public MessageSinkOutput<simdjson::dom::object> {
    public:
        explicit Output(TessdKioskMessageTransformer &owner) : m_owner(owner) {}
        void addMessage(const simdjson::dom::object &message) override;
        void addError(const std::exception_ptr &error, const QString &stackTrace) override;
        void close() override;

    private:
        TessdKioskMessageTransformer &m_owner;
    };

    void readAvailable();
    // Runs the stall timer while a frame is incomplete, from its last byte.
    void followIncompleteFrame();
    void onSocketError(QAbstractSocket::SocketError error);
    void onEnd();

    Output m_output;
    TessdKioskMessageParserSink m_sink;
    QPointer<QIODevice> m_device;
    // Started by every large message: when it runs out, the link has been quiet for a while
    // and the receive buffer and the parser's spare documents are freed.
    QTimer m_quietTimer;
    QTimer m_stallTimer;
};

} // namespace kiosk
