// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The daemon's fileset records. Each reads from a JSON object with `fromJson` (absent or
// null keys take the defaults below; a value of another JSON kind throws JsonTypeError)
// and writes itself back with `writeJson`/`toJson`: every key, in the daemon's order,
// absent values as null, enumerations as their wire texts. A record read and written
// back keeps every value it arrived with. Only the declarations are here: the reading and
// writing are the daemon protocol's (api/desktop/wire/tessd_fileset_records.cpp).

#include "api/record_enums.h"
#include "utils/shared_bytes.h"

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

// The size of a fileset as shown to the user.
struct KioskInfoSize {
    // Bytes; the daemon may send the number as a text holding a decimal integer.
    std::int64_t value = 0;
    QString displayValue;

    static KioskInfoSize fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const KioskInfoSize &) const = default;
};

// The catalog presentation of a fileset.
struct KioskInfo {
    std::optional<std::int64_t> categoryId;
    std::optional<QString> title;
    // A web address or Base64 image bytes, kept as the UTF-8 text received: icons are
    // large and ASCII by nature, and their readers (Base64 decoding, the icon cache) want
    // bytes, so they are never widened to UTF-16. Read from a received message, it shares
    // the message's memory (see SharedBytes) instead of copying tens of kilobytes.
    std::optional<SharedBytes> iconData;
    std::optional<QString> description;
    std::optional<double> rating;
    std::optional<QString> itunesStoreUrl;
    // Absent when the key is; a present but unknown text reads as normalFileset.
    std::optional<KioskInfoFilesetType> filesetType;
    std::optional<std::int64_t> mdmIconId;
    std::optional<QString> publisher;
    // A date and time in ISO 8601 form, as sent.
    std::optional<QString> releaseDate;
    std::optional<QString> version;
    std::optional<KioskInfoSize> size;

    static KioskInfo fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const KioskInfo &) const = default;
};

struct KioskFilesetDependency {
    std::int64_t filesetRevisionId = -1;
    std::int64_t version = 0;
    std::optional<std::int64_t> filesetId;

    static KioskFilesetDependency fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    bool operator==(const KioskFilesetDependency &) const = default;
};

// One fileset of the catalog. The kiosk names it by filesetRevisionId; the install
// requests carry the record back to the daemon exactly as last received.
struct KioskFileset {
    std::int64_t filesetId = -1;
    std::int64_t filesetRevisionId = -1;
    // An absent or unknown status text reads as invalid.
    KioskFilesetStatus status = KioskFilesetStatus::invalid;
    std::optional<std::int64_t> statusTime;
    std::optional<double> progress;
    std::optional<std::int64_t> version;
    std::optional<std::int64_t> downloadCount;
    std::optional<bool> package;
    std::optional<bool> update;
    std::optional<bool> isVpp;
    // Required: a fileset without an object here fails to read.
    KioskInfo kioskInfo;
    std::optional<QString> errorMessage;
    std::optional<bool> packageUninstallable;
    // Unknown texts read as nothing, like absent keys.
    std::optional<KioskFilesetInstallability> installability;
    std::optional<KioskFilesetInstallability> uninstallability;
    std::optional<KioskFilesetInstallability> reinstallability;
    std::optional<KioskFilesetRebootMode> rebootMode;
    QList<KioskFilesetDependency> dependencies;
    std::optional<bool> dependentFilesetInstalled;
    // An absent or unknown text reads as assignLicenseToUser.
    LicenseAssignmentType licenseAssignment = LicenseAssignmentType::assignLicenseToUser;
    std::optional<std::int64_t> rebootDeadlineDate;
    std::optional<std::int64_t> triggerAssociationId;
    std::optional<std::int64_t> distance;

    static KioskFileset fromJson(const simdjson::dom::object &obj);
    void writeJson(JsonWriter &writer) const;
    QByteArray toJson() const;
    bool operator==(const KioskFileset &) const = default;
};

// About how many bytes the filesets take as JSON (icons and descriptions dominate), so that
// a writer can reserve its buffer once.
qsizetype estimatedJsonSize(const KioskFileset &fileset);
qsizetype estimatedJsonSize(const QList<KioskFileset> &filesets);

} // namespace kiosk
