// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_messages.h"
#include "api/desktop/wire/tessd_protocol_types.h"
#include "api/fileset_records.h"
#include "api/state_records.h"

#include <QByteArray>

#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

class JsonWriter;

// The envelope of every frame exchanged with the daemon: the message type and the body
// under a key of its own; the other body keys are absent.
struct MsgWrapper {
    MsgWrapper() = default;
    explicit MsgWrapper(MsgType type) : msgType(type) {}

    MsgType msgType = MsgType::controllerState;
    std::optional<ControllerState> controllerState;
    std::optional<UninstallRequest> uninstallReq;
    std::optional<InstallRequest> installReq;
    std::optional<ReinstallRequest> reinstallReq;
    std::optional<Security> security;
    std::optional<GetUserNotificationsRequest> getUserNotificationsReq;
    std::optional<GetUserNotificationsResponse> getUserNotificationsResp;
    std::optional<AckUserNotificationRequest> ackUserNotificationReq;
    std::optional<ClientStatusRequest> clientStatusReq;
    std::optional<ClientStatusResponse> clientStatusResp;

    // Reads an envelope received from the daemon. "msgType" must be a text (an unknown one
    // reads as controllerState); each daemon body key must hold an object or null. The
    // "newUserNotifications" body is checked and dropped: the type carries its meaning.
    // The request keys only the kiosk writes are ignored. Throws JsonTypeError.
    static MsgWrapper fromJson(const simdjson::dom::object &obj);

    // The envelope as the kiosk sends it: exactly the nine keys "msgType",
    // "controllerState", "installReq", "uninstallReq", "reinstallReq", "security",
    // "getUserNotificationsReq", "ackUserNotificationReq", "clientStatusReq", in that
    // order, absent bodies as null, compact.
    void writeJson(JsonWriter &writer) const;
    QByteArray toJson() const;

    bool operator==(const MsgWrapper &) const = default;
};

} // namespace kiosk
