// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/frame_buffer.h"
#include "utils/error.h"
#include "utils/logging.h"

#include <QString>

#include <simdjson.h>

#include <array>
#include <memory>

namespace kiosk {

// The failures of the frame parser; each carries one message text.
class ParserException : public Error {
public:
    explicit ParserException(QString message) : m_message(std::move(message)) {}

    const QString &message() const { return m_message; }
    QString typeName() const override { return QStringLiteral("ParserException"); }
    QString toString() const override { return typeName() + u": " + m_message; }

private:
    QString m_message;
};

// The buffered bytes end before the current frame does. Used inside the sink only.
class NotEnoughData final : public ParserException {
public:
    using ParserException::ParserException;
    QString typeName() const override { return QStringLiteral("NotEnoughData"); }
};

// A complete frame whose payload is not a JSON object (or whose length prefix is negative).
// Printable form: "InvalidMessage: " + message.
class InvalidMessage final : public ParserException {
public:
    using ParserException::ParserException;
    QString typeName() const override { return QStringLiteral("InvalidMessage"); }
};

// The format-specific half of a frame reader: the value of a frame's fixed-size header and
// the message of a complete payload.
template<typename Header, typename Message>
class MessageParser {
public:
    virtual ~MessageParser() = default;

    // `bytes` holds exactly the header (four bytes for this protocol).
    virtual Header parseHeader(const char *bytes) = 0;
    // Raises InvalidMessage when the payload is not a message.
    virtual Message parseMessage(Header payloadSize, PaddedBytes payload) = 0;
};

// Frames of this protocol: a signed 32-bit big-endian payload length, then UTF-8 JSON whose
// top-level value is an object.
//
// The returned object lives in currentDocument(): it stays valid until the next parseMessage
// call, so consumers read it at once. What they keep of it may share the document's memory
// (see json::DocumentScope): each message is parsed into a document nobody holds any more.
class TessdKioskMessageParser final : public MessageParser<qint32, simdjson::dom::object> {
public:
    TessdKioskMessageParser();

    qint32 parseHeader(const char *bytes) override;
    simdjson::dom::object parseMessage(qint32 payloadSize, PaddedBytes payload) override;

    // The document of the message parsed last (null before the first one).
    const std::shared_ptr<const simdjson::dom::document> &currentDocument() const { return m_current; }

    // The message parsed last was large (a controller state of a big catalog): its pooled
    // documents are worth releasing once the states stop coming.
    bool lastMessageWasLarge() const { return m_lastLarge; }
    // Frees the pooled documents nobody holds, the last message's included (its object must
    // not be read after this; currentDocument() is then null), and the parser's index when it
    // was sized for a large message. Their pages hold a whole large state each; the next
    // large state is then parsed into fresh memory, which costs it a few milliseconds.
    void releaseSpareDocuments();
    // The bytes of input the parser's index is sized for (for tests and benchmarks).
    size_t indexCapacity() const { return m_json.capacity(); }

private:
    // Documents kept for reuse. While the records of one state still share a document, the
    // next state is parsed into the other one, so both stay mapped and sized for a large state.
    static constexpr size_t pooledDocuments = 2;

    std::shared_ptr<simdjson::dom::document> freeDocument();
    void reserveFor(simdjson::dom::document &document, size_t size);
    [[noreturn]] void fail(const QString &reason);

    std::unique_ptr<PrefixLogger> m_logger;
    // Kept from frame to frame: its buffers grow to the largest state once.
    simdjson::dom::parser m_json;
    std::array<std::shared_ptr<simdjson::dom::document>, pooledDocuments> m_pool;
    std::shared_ptr<const simdjson::dom::document> m_current;
    bool m_lastLarge = false;
};

} // namespace kiosk
