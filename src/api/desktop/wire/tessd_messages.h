// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/fileset_records.h"
#include "api/server_api_records.h"
#include "utils/json_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

class JsonWriter;

// The small records carried by the envelope, with the conversions of the direction they
// travel in: `fromJson` for what the daemon sends (the defaults below for absent or null
// keys, JsonTypeError on a wrong kind), `writeJson` for what the kiosk sends. The fileset
// requests and the credential have both, as the envelope reads and writes them. (The
// simulator's daemon side reads the kiosk's requests and writes its answers itself.)

// The three fileset requests share one shape: the kiosk sends exactly one fileset, the
// daemon's own record as last received.
struct InstallRequest {
    QList<KioskFileset> filesets;

    static InstallRequest fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const InstallRequest &) const = default;
};

struct UninstallRequest {
    QList<KioskFileset> filesets;

    static UninstallRequest fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const UninstallRequest &) const = default;
};

struct ReinstallRequest {
    QList<KioskFileset> filesets;

    static ReinstallRequest fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const ReinstallRequest &) const = default;
};

// The client credential for the management server, as PEM texts. Never logged.
struct Security {
    QString certificate;
    QString privateKey;

    static Security fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const Security &) const = default;
};

struct GetUserNotificationsRequest {
    std::int64_t requestId = 0;
    QString username;

    void writeJson(JsonWriter &writer) const;
    bool operator==(const GetUserNotificationsRequest &) const = default;
};

// The answer to GetUserNotificationsRequest is with the records ServerApi hands out
// (api/server_api_records.h).

struct AckUserNotificationRequest {
    QString username;
    std::int64_t messageId = 0;

    void writeJson(JsonWriter &writer) const;
    bool operator==(const AckUserNotificationRequest &) const = default;
};

struct ClientStatusRequest {
    std::int64_t requestId = 0;

    void writeJson(JsonWriter &writer) const;
    bool operator==(const ClientStatusRequest &) const = default;
};

// Both keys are required. The client status travels as a text holding a JSON object
// ("clientStatusJson"); it is parsed on reading and kept both parsed and as that text.
struct ClientStatusResponse {
    std::int64_t requestId = 0;
    JsonDocument clientStatus;

    static ClientStatusResponse fromJson(const simdjson::dom::object &obj);
    bool operator==(const ClientStatusResponse &) const = default;
};

// Tells the kiosk that the user notifications have changed; it has no fields.
struct NewUserNotifications {
    static NewUserNotifications fromJson(const simdjson::dom::object &obj);
    bool operator==(const NewUserNotifications &) const = default;
};

} // namespace kiosk
