// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/native_host/native_host_channel.h"
#include "utils/error.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace simdjson::dom {
class element;
} // namespace simdjson::dom

namespace kiosk {
class JsonWriter;
}

// The encoding of method calls on the native host socket.
//
// A frame is a 4-byte big-endian unsigned payload length followed by that many bytes of
// UTF-8 JSON holding one object, one of:
//   call:   {"id":<integer>,"method":<text>,"arguments":<value>}
//   result: {"id":<integer>,"result":<value>}
//   error:  {"id":<integer>,"error":{"code":<text>,"message":<text>}}
// The caller picks the ids (unique on its connection) and matches answers by id. A method
// the receiver does not handle is answered with null, as the channel's contract says.
// Payloads are at most maxPayloadSize bytes; a larger announced length ends the connection.
namespace kiosk::native_host_wire {

inline constexpr quint32 maxPayloadSize = 1u << 20;

// A frame or payload that does not follow the encoding above.
class WireError : public Error {
public:
    explicit WireError(QString message) : m_message(std::move(message)) {}
    QString typeName() const override { return QStringLiteral("WireError"); }
    QString toString() const override { return u"WireError: " + m_message; }

private:
    QString m_message;
};

struct Message {
    enum class Kind { call, result, error };
    Kind kind = Kind::call;
    qint64 id = 0;
    QString method;     // call
    QVariant value;     // call: the arguments; result: the result
    QString errorCode;  // error
    QString errorMessage;
};

QByteArray encodeCall(qint64 id, const MethodCall &call);
QByteArray encodeResult(qint64 id, const QVariant &result);
QByteArray encodeError(qint64 id, const QString &code, const QString &message);
// The payload of one frame; raises WireError.
Message decodeMessage(const QByteArray &payload);

// Collects bytes as they arrive and hands out whole payloads.
class FrameReader {
public:
    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    // The next complete payload, or nothing yet; raises WireError for an oversized frame.
    std::optional<QByteArray> nextPayload();

private:
    QByteArray m_buffer;
};

// Values as JSON: an invalid QVariant or nullptr is null; lists and maps nest.
void writeValue(JsonWriter &writer, const QVariant &value);
QVariant readValue(const simdjson::dom::element &value);

} // namespace kiosk::native_host_wire
