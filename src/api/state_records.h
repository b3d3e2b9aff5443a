// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The daemon's controller state and the records it carries besides the filesets, read and
// written like those (fileset_records.h); the conversions are the daemon protocol's
// (api/desktop/wire/tessd_state_records.cpp).

#include "api/fileset_records.h"
#include "api/record_enums.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

class JsonWriter;

// Whether a record written for a log line shows its secrets.
enum class SecretsInJson {
    shown,
    masked,
};

// The text written instead of a secret when secrets are masked.
inline constexpr std::string_view maskedSecretText = "********";

struct KioskCategory {
    std::int64_t id = -1;
    // 0 marks a top-level category; a category sent without a parent has -1.
    std::int64_t parentId = -1;
    QString name;
    // Kept as received (UTF-8), like the icons of the filesets.
    std::optional<SharedBytes> iconData;
    std::optional<QString> description;

    static KioskCategory fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const KioskCategory &) const = default;
};

struct KioskCategoryResponse {
    QList<KioskCategory> categories;

    static KioskCategoryResponse fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const KioskCategoryResponse &) const = default;
};

// A configuration profile known to the daemon.
struct ModelProfile {
    QString profileId;
    // The revision id of the fileset that carries the profile.
    std::int64_t fsId = -1;
    std::int64_t version = 0;
    std::optional<bool> reinstall;
    std::optional<std::int64_t> forceReinstallCount;

    static ModelProfile fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const ModelProfile &) const = default;
};

// The address of one of the management server's services.
struct DjangoServerData {
    std::optional<QString> host;
    std::optional<std::int64_t> serverSslPort;
    // Never logged: see SecretsInJson.
    std::optional<QString> sharedSecret;
    std::optional<bool> enableServer;
    std::optional<QString> uuid;
    std::optional<QString> userData;
    std::optional<QString> machineId;

    static DjangoServerData fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer, SecretsInJson secrets = SecretsInJson::shown) const;
    bool operator==(const DjangoServerData &) const = default;
};

// The daemon's description of the device and its catalog.
struct ControllerState {
    QList<KioskFileset> fileset;
    std::optional<bool> shouldReboot;
    std::optional<QString> statusText;
    std::optional<double> progress;
    std::optional<QString> message;
    std::optional<QString> messageDetail;
    std::optional<KioskCategoryResponse> categoryResponse;
    std::optional<QString> itunesVppUrl;
    std::optional<bool> allowUserDataCollection;
    QList<ModelProfile> profiles;
    // The daemon's link to the management server.
    std::optional<bool> connected;
    std::optional<DjangoServerData> inventorySettings;
    std::optional<DjangoServerData> mdmSettings;
    std::optional<QString> vppOrganizationName;
    std::optional<bool> ignoreProfilesInfo;
    std::optional<bool> lockedStatus;
    std::optional<bool> enrolled;
    std::optional<std::int64_t> softRebootDeadline;
    std::optional<std::int64_t> forcedRebootDeadline;
    std::optional<QString> deviceId;
    // An absent key reads as untracked, an unknown text as nothing.
    std::optional<TrackingState> trackingState = TrackingState::untracked;

    // Not part of the record's value (never written, not compared): when the state was read
    // for a FilesetRecordReuse, the fingerprint of each fileset's JSON value, in the order of
    // `fileset`; empty otherwise.
    struct Fingerprints {
        QList<quint64> values;
        bool operator==(const Fingerprints &) const { return true; }
    };
    Fingerprints filesetFingerprints;

    // Read through the innermost FilesetRecordReuse::Scope when one is open (see there).
    static ControllerState fromJson(const simdjson::dom::object &obj);
    // Log lines write the state with SecretsInJson::masked.
    void writeJson(JsonWriter &writer, SecretsInJson secrets = SecretsInJson::shown) const;
    QByteArray toJson(SecretsInJson secrets = SecretsInJson::shown) const;
    bool operator==(const ControllerState &) const = default;
};

} // namespace kiosk
