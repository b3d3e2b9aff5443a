// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/native_host/native_host_wire.h"

#include "utils/json_document.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QtEndian>

#include <simdjson.h>

namespace kiosk::native_host_wire {

namespace {

// A payload of 300 bytes gets the prefix 00 00 01 2C, making a frame of 304 bytes.
QByteArray frame(const QByteArray &payload)
{
    QByteArray out;
    out.resize(4);
    qToBigEndian(quint32(payload.size()), out.data());
    out.append(payload);
    return out;
}

} // namespace

void writeValue(JsonWriter &writer, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        writer.nullValue();
        return;
    case QMetaType::Bool:
        writer.boolValue(value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        writer.intValue(value.toLongLong());
        return;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: {
        const qulonglong u = value.toULongLong();
        // Integers up to 9223372036854775807 stay exact. Larger ones are written as a double and
        // may be rounded: 18446744073709551615 becomes 18446744073709551616.
        if (u <= qulonglong(INT64_MAX))
            writer.intValue(qint64(u));
        else
            writer.realValue(double(u));
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        writer.realValue(value.toDouble());
        return;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        writer.beginArray();
        // toList() also converts a QStringList, so both list types share this loop. An empty list
        // gives an empty array.
        for (const QVariant &item : value.toList())
            writeValue(writer, item);
        writer.endArray();
        return;
    }
    case QMetaType::QVariantMap: {
        writer.beginObject();
        const QVariantMap map = value.toMap();
        // QVariantMap iterates in key order, so equal maps give the same member order.
        for (auto it = map.begin(); it != map.end(); ++it) {
            writer.key(it.key().toStdString());
            writeValue(writer, it.value());
        }
        writer.endObject();
        return;
    }
    // Other types travel as their text and come back from readValue() as strings. A type that
    // needs another JSON form needs its own case above.
    default:
        writer.stringValue(value.toString());
        return;
    }
}

// The value_unsafe() calls skip the error check, which the switch on type() has already settled.
// Integer widths are not restored: an int sent as 5 returns as qlonglong, and only numbers above
// the signed 64-bit range return as qulonglong.
QVariant readValue(const simdjson::dom::element &value)
{
    using Type = simdjson::dom::element_type;
    switch (value.type()) {
    case Type::NULL_VALUE: return {};
    case Type::BOOL: return QVariant(value.get_bool().value_unsafe());
    case Type::INT64: return QVariant(qlonglong(value.get_int64().value_unsafe()));
    case Type::UINT64: return QVariant(qulonglong(value.get_uint64().value_unsafe()));
    case Type::DOUBLE: return QVariant(value.get_double().value_unsafe());
    case Type::STRING: return QVariant(json::toString(value, {}));
    case Type::ARRAY: {
        QVariantList list;
        const simdjson::dom::array array = json::toArray(value, {});
        for (const simdjson::dom::element item : array)
            list.append(readValue(item));
        return list;
    }
    case Type::OBJECT: {
        QVariantMap map;
        const simdjson::dom::object object = json::toObject(value, {});
        for (const auto member : object) {
            const QString key = QString::fromUtf8(member.key.data(), qsizetype(member.key.size()));
            if (!map.contains(key)) // the first of duplicate keys wins, as elsewhere
                map.insert(key, readValue(member.value));
        }
        return map;
    }
    }
    return {};
}

QByteArray encodeCall(qint64 id, const MethodCall &call)
{
    JsonWriter writer;
    writer.beginObject();
    writer.key("id");
    writer.intValue(id);
    writer.key("method");
    writer.stringValue(call.method);
    writer.key("arguments");
    writeValue(writer, call.arguments);
    writer.endObject();
    return frame(writer.take());
}

// The "result" key is written even for a null result, because its presence is what marks the
// message as an answer in decodeMessage().
QByteArray encodeResult(qint64 id, const QVariant &result)
{
    JsonWriter writer;
    writer.beginObject();
    writer.key("id");
    writer.intValue(id);
    writer.key("result");
    writeValue(writer, result);
    writer.endObject();
    return frame(writer.take());
}

QByteArray encodeError(qint64 id, const QString &code, const QString &message)
{
    JsonWriter writer;
    writer.beginObject();
    writer.key("id");
    writer.intValue(id);
    writer.key("error");
    writer.beginObject();
    writer.key("code");
    writer.stringValue(code);
    writer.key("message");
    writer.stringValue(message);
    writer.endObject();
    writer.endObject();
    return frame(writer.take());
}

Message decodeMessage(const QByteArray &payload)
{
    QString parseError;
    const std::optional<JsonDocument> document = JsonDocument::parse(payload, &parseError);
    if (!document)
        throw WireError(u"not JSON: " + parseError);
    if (!document->isObject())
        throw WireError(QStringLiteral("not a JSON object"));
    // Refers into document, which has to stay alive until the values have been copied into
    // message.
    const simdjson::dom::object object = document->object();
    Message message;
    try {
        // Required in every message, since without it an answer could not be matched to its call.
        const std::optional<qint64> id = json::optionalInt(object, "id");
        if (!id)
            throw WireError(QStringLiteral("no id"));
        message.id = *id;
        simdjson::dom::element value;
        // The order of these tests decides the kind: an object with both "method" and "result"
        // counts as a call. Missing arguments are allowed and leave value invalid, the same as
        // null.
        if (const std::optional<QString> method = json::optionalString(object, "method")) {
            message.kind = Message::Kind::call;
            message.method = *method;
            if (object.at_key("arguments").get(value) == simdjson::SUCCESS)
                message.value = readValue(value);
        } else if (const std::optional<simdjson::dom::object> error = json::optionalObject(object, "error")) {
            message.kind = Message::Kind::error;
            message.errorCode = json::stringOr(*error, "code");
            message.errorMessage = json::stringOr(*error, "message");
        } else if (object.at_key("result").get(value) == simdjson::SUCCESS) {
            message.kind = Message::Kind::result;
            message.value = readValue(value);
        } else {
            throw WireError(QStringLiteral("neither a call nor an answer"));
        }
    } catch (const JsonTypeError &error) {
        // Reported as WireError, so that callers handle a member of the wrong type like any other
        // malformed payload.
        throw WireError(error.toString());
    }
    return message;
}

// Returns nothing until a whole frame is there, leaving the buffer untouched. With an announced
// length of 5 and 7 bytes buffered, 7 - 4 = 3 is less than 5, so it waits; at 9 bytes it yields
// the payload. A length of 0 yields an empty payload, not nullopt.
std::optional<QByteArray> FrameReader::nextPayload()
{
    if (m_buffer.size() < 4)
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
    // Checked before waiting for the payload, so an oversized frame is rejected from its first 4
    // bytes instead of being collected. Exactly 1048576 bytes still pass.
    if (size > maxPayloadSize)
        throw WireError(u"frame of " + QString::number(size) + u" bytes is too large");
    // The subtraction cannot wrap below zero, as at least 4 bytes are known to be present.
    if (quint32(m_buffer.size()) - 4 < size)
        return std::nullopt;
    QByteArray payload = m_buffer.mid(4, qsizetype(size));
    // Drops the prefix and payload together, so the next frame's prefix is at the start for the
    // next call.
    m_buffer.remove(0, 4 + qsizetype(size));
    return payload;
}

} // namespace kiosk::native_host_wire
