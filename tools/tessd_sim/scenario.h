// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_protocol_types.h"
#include "api/fileset_records.h"
#include "api/state_records.h"
#include "plist_config_writer.h"
#include "sample_icons.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kiosk::sim {

// How an icon reaches the kiosk: Base64 in the record, a web address the simulator serves,
// a web address that answers 404, or no icon at all.
enum class IconDelivery { none, inlineData, url, brokenUrl };

struct SimIcon {
    IconDelivery delivery = IconDelivery::none;
    IconSpec spec;
};

// What the simulator does with a fileset beyond what the daemon tells the kiosk.
struct SimBehaviour {
    // "package", "osUpdate", "profile" or "appStore"; empty: chosen from the fileset's type.
    QString flow;
    // The status an installation ends in; nothing: success for the flow.
    std::optional<KioskFilesetStatus> outcome;
    QString errorMessage;
    SimIcon icon;
    // The daemon is already installing the fileset when the simulator starts.
    bool autoStart = false;
};

struct ScenarioFileset {
    KioskFileset record;
    SimBehaviour sim;
};

struct ScenarioCategory {
    KioskCategory record;
    SimIcon icon;
};

struct ScenarioNotification {
    std::int64_t messageId = 0;
    // Empty: the notification is for every user.
    QString username;
    // The notification's JSON object without "expires_at", as compact text.
    QByteArray messageJson;
    // A fixed "expires_at" text from the file, or an expiry relative to the start.
    std::optional<QString> expiresAt;
    std::optional<std::int64_t> expiresInMinutes;
};

struct ScenarioDevice {
    QString deviceId = QStringLiteral("sim-device-0001");
    bool enrolled = true;
    bool connected = true;
    bool lockedStatus = false;
    std::optional<TrackingState> trackingState = TrackingState::tracked;
    std::optional<QString> vppOrganizationName;
    std::optional<QString> itunesVppUrl;
    std::optional<bool> allowUserDataCollection;
    std::optional<bool> ignoreProfilesInfo;
};

struct ScenarioClientStatus {
    QString clientName = QStringLiteral("sim-client");
    QString platform = QStringLiteral("Linux");
    std::int64_t modelNumber = 1;
    bool isArchived = false;
    std::int64_t versionNumber = 0x10123400;
    // Written into the client status as it stands in the file (any JSON value).
    QByteArray revisionJson;
};

// Everything a simulator run starts from: the catalog, the device, the notifications and
// the management server's answers. Read from a JSON file (the sample is one such file).
struct Scenario {
    ScenarioDevice device;
    ScenarioClientStatus clientStatus;
    int tickleInterval = 120;
    int fileCheckInterval = 86400;
    QList<SimBooster> boosters;
    QList<ScenarioCategory> categories;
    QList<ScenarioFileset> filesets;
    QList<ModelProfile> profiles;
    QList<ScenarioNotification> notifications;
    // Compact JSON texts of the server's answers; "information" gets "last_verified" added.
    QByteArray usersToInviteJson = "{\"welcome_name\":\"\",\"users\":[]}";
    QByteArray organizationInfoJson = "{}";
    QByteArray informationJson = "{}";
};

// Reads a scenario; on failure returns nothing and sets *error to the reason.
std::optional<Scenario> parseScenario(const QByteArray &json, QString *error);
std::optional<Scenario> loadScenarioFile(const QString &path, QString *error);
// The built-in sample (a resource of the simulator).
Scenario sampleScenario();

} // namespace kiosk::sim
