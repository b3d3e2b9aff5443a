// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/tessd_protocol.h"

#include "api/desktop/wire/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

namespace kiosk {

using record::put;

namespace {

namespace daemon_keys {
enum : size_t {
    msgType, controllerState, uninstallReq, installReq, reinstallReq, security,
    getUserNotificationsResp, newUserNotifications, clientStatusResp, count
};
constexpr json::Fields<count>::Keys names{
    "msgType", "controllerState", "uninstallReq", "installReq", "reinstallReq", "security",
    "getUserNotificationsResp", "newUserNotifications", "clientStatusResp",
};
} // namespace daemon_keys

template<size_t N>
MsgType readMsgType(const json::Fields<N> &f)
{
    if (!f.has(0)) {
        throw JsonTypeError(QStringLiteral("msgType"), QStringLiteral("a text"),
                            f.seen(0) ? QStringLiteral("null") : QStringLiteral("nothing"));
    }
    return msgTypeFromString(json::toUtf8(*f.get(0), f.key(0)));
}

} // namespace

MsgWrapper MsgWrapper::fromJson(const simdjson::dom::object &obj)
{
    namespace k = daemon_keys;
    const json::Fields<k::count> f(obj, k::names);
    MsgWrapper result;
    result.msgType = readMsgType(f);
    result.controllerState = f.optionalRecord<ControllerState>(k::controllerState);
    result.uninstallReq = f.optionalRecord<UninstallRequest>(k::uninstallReq);
    result.installReq = f.optionalRecord<InstallRequest>(k::installReq);
    result.reinstallReq = f.optionalRecord<ReinstallRequest>(k::reinstallReq);
    result.security = f.optionalRecord<Security>(k::security);
    result.getUserNotificationsResp = f.optionalRecord<GetUserNotificationsResponse>(k::getUserNotificationsResp);
    (void)f.optionalRecord<NewUserNotifications>(k::newUserNotifications);
    result.clientStatusResp = f.optionalRecord<ClientStatusResponse>(k::clientStatusResp);
    return result;
}

void MsgWrapper::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "msgType", msgType);
    put(writer, "controllerState", controllerState);
    put(writer, "installReq", installReq);
    put(writer, "uninstallReq", uninstallReq);
    put(writer, "reinstallReq", reinstallReq);
    put(writer, "security", security);
    put(writer, "getUserNotificationsReq", getUserNotificationsReq);
    put(writer, "ackUserNotificationReq", ackUserNotificationReq);
    put(writer, "clientStatusReq", clientStatusReq);
    writer.endObject();
}

QByteArray MsgWrapper::toJson() const
{
    qsizetype estimate = 512;
    if (installReq)
        estimate += estimatedJsonSize(installReq->filesets);
    if (uninstallReq)
        estimate += estimatedJsonSize(uninstallReq->filesets);
    if (reinstallReq)
        estimate += estimatedJsonSize(reinstallReq->filesets);
    if (controllerState)
        estimate += 4096 + estimatedJsonSize(controllerState->fileset);
    JsonWriter writer(estimate);
    writeJson(writer);
    return writer.take();
}

} // namespace kiosk
