// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The daemon's records that ServerApi hands out, which is all its users see of the daemon
// protocol: the controller state (with the filesets, categories and profiles it carries,
// state_records.h and fileset_records.h) and the answer that carries the user
// notifications. They are plain values; reading and writing them is the protocol's part
// (api/desktop/wire/), which includes these headers, never the other way round.

#include "api/state_records.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

struct UserNotificationMessage {
    std::int64_t messageId = 0;
    // The notification itself, a JSON document carried as text; the screens read it.
    QString jsonMessage;

    static UserNotificationMessage fromJson(const simdjson::dom::object &obj);
    bool operator==(const UserNotificationMessage &) const = default;
};

struct GetUserNotificationsResponse {
    std::int64_t requestId = 0;
    QList<UserNotificationMessage> notifications;

    static GetUserNotificationsResponse fromJson(const simdjson::dom::object &obj);
    bool operator==(const GetUserNotificationsResponse &) const = default;
};

} // namespace kiosk
