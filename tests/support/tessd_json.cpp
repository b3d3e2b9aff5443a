// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/tessd_json.h"

#include <simdjson.h>

#include <string>

namespace kiosk::test {

// Works on UTF-8 bytes, so multi-byte characters pass through unescaped. Quotes, backslashes and
// control bytes are escaped, as JSON forbids them raw inside a string.
QByteArray jsonString(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

// The fileset id is derived as ten times the revision id, so revision 12 belongs to fileset 120
// and a test can tell which of the two ids was used.
QByteArray filesetJson(qint64 revisionId, const QString &title, const QString &status, const QByteArray &extra)
{
    return "{\"filesetId\":" + QByteArray::number(revisionId * 10) + ",\"filesetRevisionId\":"
        + QByteArray::number(revisionId) + ",\"status\":" + jsonString(status) + ",\"kioskInfo\":{\"title\":"
        + jsonString(title) + "},\"installability\":\"Installable\",\"uninstallability\":\"Uninstallable\""
        + extra + "}";
}

QByteArray controllerStateEnvelope(const QList<QByteArray> &filesets, const StateFlags &flags)
{
    // An empty list joins to nothing and gives a valid empty array.
    QByteArray state = "{\"fileset\":[" + filesets.join(',') + "],\"connected\":"
        + (flags.connected ? "true" : "false") + ",\"enrolled\":" + (flags.enrolled ? "true" : "false");
    // Three cases: unset leaves the key out, while set true or false writes it. The dereference
    // reads the held value; the bare optional would only say that there is one.
    if (flags.locked)
        state += QByteArray(",\"lockedStatus\":") + (*flags.locked ? "true" : "false");
    if (!flags.trackingState.isEmpty())
        state += ",\"trackingState\":" + jsonString(flags.trackingState);
    state += flags.extra + "}";
    return "{\"msgType\":\"controllerState\",\"controllerState\":" + state + "}";
}

QByteArray securityEnvelope(const QString &certificate, const QString &privateKey)
{
    return "{\"msgType\":\"security\",\"security\":{\"certificate\":" + jsonString(certificate)
        + ",\"privateKey\":" + jsonString(privateKey) + "}}";
}

QByteArray newUserNotificationsEnvelope()
{
    return "{\"msgType\":\"newUserNotifications\",\"newUserNotifications\":{}}";
}

QByteArray clientStatusRespEnvelope(qint64 requestId, const QByteArray &clientStatusJson)
{
    // jsonString quotes the object, so {"a":1} travels as "{\"a\":1}" and the receiver has to
    // parse twice.
    return "{\"msgType\":\"clientStatusResp\",\"clientStatusResp\":{\"requestId\":" + QByteArray::number(requestId)
        + ",\"clientStatusJson\":" + jsonString(QString::fromUtf8(clientStatusJson)) + "}}";
}

QByteArray userNotificationsRespEnvelope(qint64 requestId, const QList<std::pair<qint64, QString>> &notifications)
{
    QList<QByteArray> items;
    for (const auto &[id, message] : notifications)
        items.append("{\"messageId\":" + QByteArray::number(id) + ",\"jsonMessage\":" + jsonString(message) + "}");
    return "{\"msgType\":\"getUserNotificationsResp\",\"getUserNotificationsResp\":{\"requestId\":"
        + QByteArray::number(requestId) + ",\"notifications\":[" + items.join(',') + "]}}";
}

QByteArray clientStatusJson(qint64 versionNumber, const QByteArray &extra)
{
    return "{\"clientName\":\"Desk 12\",\"currentStatus\":\"Idle\",\"connectedToServer\":true,"
           "\"updatesFound\":false,\"platform\":\"macOS 14.2\",\"modelNumber\":7,\"isArchived\":false,"
           "\"versionNumber\":"
        + QByteArray::number(versionNumber) + extra + "}";
}

namespace {

// The element returned points into the document owned by the parser, which is why each reader
// creates the parser itself and keeps it alive until the value is copied out. A malformed payload
// and an unresolved pointer both give nullopt.
std::optional<simdjson::dom::element> at(simdjson::dom::parser &parser, const QByteArray &payload, const QByteArray &pointer)
{
    simdjson::dom::element root;
    if (parser.parse(payload.constData(), size_t(payload.size())).get(root))
        return std::nullopt;
    simdjson::dom::element value;
    if (root.at_pointer(std::string_view(pointer.constData(), size_t(pointer.size()))).get(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> jsonText(const QByteArray &payload, const QByteArray &pointer)
{
    simdjson::dom::parser parser;
    const auto value = at(parser, payload, pointer);
    std::string_view text;
    // The order matters: value is dereferenced only once it is known to exist. A number or null at
    // the pointer fails get_string and gives nullopt, not converted text.
    if (!value || value->get_string().get(text))
        return std::nullopt;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<qint64> jsonInt(const QByteArray &payload, const QByteArray &pointer)
{
    simdjson::dom::parser parser;
    const auto value = at(parser, payload, pointer);
    int64_t number = 0;
    // Fractions and integers beyond the signed 64-bit range fail here too.
    if (!value || value->get_int64().get(number))
        return std::nullopt;
    return number;
}

bool jsonIsNull(const QByteArray &payload, const QByteArray &pointer)
{
    simdjson::dom::parser parser;
    const auto value = at(parser, payload, pointer);
    // False covers both a missing value and one that is not null.
    return value && value->is_null();
}

std::optional<QByteArray> jsonMinified(const QByteArray &payload, const QByteArray &pointer)
{
    simdjson::dom::parser parser;
    const auto value = at(parser, payload, pointer);
    if (!value)
        return std::nullopt;
    // Whitespace is dropped but key order is kept, so two records compare equal only if their keys
    // come in the same order.
    return QByteArray::fromStdString(simdjson::minify(*value));
}

} // namespace kiosk::test
