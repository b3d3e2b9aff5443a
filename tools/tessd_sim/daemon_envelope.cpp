// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "daemon_envelope.h"

#include "api/desktop/wire/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kiosk::sim {

using record::put;

namespace {

// ---- Reading the kiosk's requests ------------------------------------------------------

GetUserNotificationsRequest readNotificationsRequest(const simdjson::dom::object &obj)
{
    // The numbers passed to f are positions in this list, so reordering the names means changing
    // the calls below. A missing requestId becomes 0.
    static constexpr json::Fields<2>::Keys names{"requestId", "username"};
    const json::Fields<2> f(obj, names);
    return {f.intOr(0, 0), f.stringOr(1)};
}

AckUserNotificationRequest readAckRequest(const simdjson::dom::object &obj)
{
    // The positions differ from the reader above: here username is 0 and messageId is 1, matching
    // the order in which the returned struct is filled.
    static constexpr json::Fields<2>::Keys names{"username", "messageId"};
    const json::Fields<2> f(obj, names);
    return {f.stringOr(0), f.intOr(1, 0)};
}

ClientStatusRequest readClientStatusRequest(const simdjson::dom::object &obj)
{
    return {json::intOr(obj, "requestId", 0)};
}

// A body key read with `read`; absent or null gives nothing, an error inside the body is
// named by its path.
template<size_t N, typename Read>
auto optionalBody(const json::Fields<N> &f, size_t i, Read read) -> std::optional<decltype(read(simdjson::dom::object()))>
{
    // Absent and null both end up as an empty optional, so callers cannot tell them apart. A body
    // that is present but empty still yields a request, with the readers' fallback values.
    const std::optional<simdjson::dom::object> obj = f.optionalObject(i);
    if (!obj)
        return std::nullopt;
    try {
        return read(*obj);
    } catch (JsonTypeError &error) {
        // The reader knows only the keys inside its body, so the outer key is added here: a wrong
        // type in username is then reported beneath getUserNotificationsReq. The error is caught
        // by reference and rethrown with a bare throw, which keeps the added key.
        error.prependKey(f.key(i));
        throw;
    }
}

// ---- Writing the daemon's answers ------------------------------------------------------

void writeNotificationsResponse(JsonWriter &writer, const GetUserNotificationsResponse &response)
{
    writer.beginObject();
    put(writer, "requestId", response.requestId);
    writer.key("notifications");
    writer.beginArray();
    for (const UserNotificationMessage &message : response.notifications) {
        writer.beginObject();
        put(writer, "messageId", message.messageId);
        put(writer, "jsonMessage", message.jsonMessage);
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
}

void writeClientStatusResponse(JsonWriter &writer, const ClientStatusResponse &response)
{
    writer.beginObject();
    put(writer, "requestId", response.requestId);
    // The client status travels as the JSON text of its object.
    writer.key("clientStatusJson");
    // An empty status is sent as null, not as an empty string, which would not be valid JSON text
    // for the receiver to parse.
    if (response.clientStatus.isEmpty())
        writer.nullValue();
    else
        writer.utf8Value(response.clientStatus.text());
    writer.endObject();
}

template<typename Body, typename Write>
void putBody(JsonWriter &writer, std::string_view key, const std::optional<Body> &body, Write write)
{
    writer.key(key);
    if (body)
        write(writer, *body);
    else
        writer.nullValue();
}

} // namespace

MsgWrapper readKioskEnvelope(const simdjson::dom::object &obj)
{
    // The type and the three fileset requests are read as the kiosk reads any envelope;
    // the kiosk's other requests are read here.
    MsgWrapper result = MsgWrapper::fromJson(obj);
    // The enumerators serve as positions in names, and count as its length, here 3. A new request
    // needs an enumerator before count and its key at the same place in names.
    enum : size_t { getUserNotificationsReq, ackUserNotificationReq, clientStatusReq, count };
    static constexpr json::Fields<count>::Keys names{"getUserNotificationsReq", "ackUserNotificationReq",
                                                     "clientStatusReq"};
    const json::Fields<count> f(obj, names);
    result.getUserNotificationsReq = optionalBody(f, getUserNotificationsReq, &readNotificationsRequest);
    result.ackUserNotificationReq = optionalBody(f, ackUserNotificationReq, &readAckRequest);
    result.clientStatusReq = optionalBody(f, clientStatusReq, &readClientStatusRequest);
    return result;
}

QByteArray daemonEnvelopeJson(const MsgWrapper &envelope)
{
    qsizetype estimate = 512;
    // The filesets make the size vary, so their estimate is added, with 4096 for the rest, only
    // when a controller state is there to be written. Other envelopes start from 512.
    if (envelope.controllerState)
        estimate += 4096 + estimatedJsonSize(envelope.controllerState->fileset);
    JsonWriter writer(estimate);
    writer.beginObject();
    put(writer, "msgType", envelope.msgType);
    put(writer, "controllerState", envelope.controllerState);
    put(writer, "security", envelope.security);
    putBody(writer, "getUserNotificationsResp", envelope.getUserNotificationsResp, &writeNotificationsResponse);
    // This message carries no data, so its body follows from msgType alone and not from a member
    // of the envelope.
    writer.key("newUserNotifications");
    if (envelope.msgType == MsgType::newUserNotifications) {
        writer.beginObject();
        writer.endObject();
    } else {
        writer.nullValue();
    }
    putBody(writer, "clientStatusResp", envelope.clientStatusResp, &writeClientStatusResponse);
    writer.endObject();
    return writer.take();
}

void writeStateFrame(QByteArray &frame, const MsgWrapper &envelope, const QList<std::int64_t> &order,
                     const QHash<std::int64_t, QByteArray> &filesetJson)
{
    // Everything but the filesets is small: written as a state without them, and the records'
    // texts go in between the brackets of the empty list, which is the state's first key.
    MsgWrapper head = envelope;
    if (head.controllerState)
        head.controllerState->fileset.clear();
    const QByteArray rest = daemonEnvelopeJson(head);
    static constexpr QByteArrayView emptyList = R"("controllerState":{"fileset":[])";
    const qsizetype at = rest.indexOf(emptyList);
    if (at < 0)
        throw std::logic_error("the state's envelope does not start its state with the filesets");
    const qsizetype split = at + emptyList.size() - 1;

    qsizetype bodySize = rest.size() + std::max<qsizetype>(0, order.size() - 1);
    for (const std::int64_t id : order)
        bodySize += filesetJson.value(id).size();
    if (bodySize > std::numeric_limits<qint32>::max())
        throw std::length_error("a frame counts at most 2 GiB - 1 bytes");
    // Kept from state to state by the caller: the pages of a large state are not faulted in
    // again for the next one.
    frame.resize(0);
    frame.reserve(4 + bodySize);
    const quint32 prefix = qToBigEndian(quint32(bodySize));
    frame.append(reinterpret_cast<const char *>(&prefix), 4);
    frame.append(rest.constData(), split);
    bool first = true;
    for (const std::int64_t id : order) {
        if (!first)
            frame.append(',');
        first = false;
        frame.append(filesetJson.value(id));
    }
    frame.append(rest.constData() + split, rest.size() - split);
}

} // namespace kiosk::sim
