/*
 * Converts the daemon's fileset records between JSON objects and C++ values. Reading looks up all
 * keys of a record in one pass through a table of names, then picks each value by its index in
 * that table; nested records are read by their own fromJson along the way. Writing is separate: it
 * spells the keys out again in a fixed order, so a new field has to be added to the enumeration,
 * the name table, the reader and the writer. Size estimates let the writer start with a buffer of
 * about the right length.
 */
#include "api/desktop/tessd_fileset_records.h"

#include "api/desktop/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <charconv>

namespace kiosk {

using record::put;

namespace {

// A decimal integer in a text: an optional sign and digits, nothing else.
std::optional<std::int64_t> parseDecimal(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus, so a leading '+' is removed by hand: "+5"
    // gives 5. "+-5" has to be refused here, since the remaining "-5" would otherwise be read as a
    // number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    std::int64_t value = 0;
    // An empty text, a lone "+" and a number beyond 64 bits come back as an error; "12 MB" stops
    // after the 2, and the end test refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace size_keys {
// Each enumerator is the index of its key in `names`, so both must keep the same order; `count`
// stays last to equal the number of keys. The other key tables here follow the same rule.
enum : size_t { value, displayValue, count };
constexpr json::Fields<count>::Keys names{"value", "displayValue"};
} // namespace size_keys

namespace info_keys {
// A swap on one side only would go unnoticed by the compiler and read one key's value into another
// field: title is 1 here, and "title" must be entry 1 below.
enum : size_t {
    categoryId, title, iconData, description, rating, itunesStoreUrl,
    filesetType, mdmIconId, publisher, releaseDate, version, size, count
};
constexpr json::Fields<count>::Keys names{
    "categoryId", "title", "iconData", "description", "rating", "itunesStoreUrl",
    "filesetType", "mdmIconId", "publisher", "releaseDate", "version", "size",
};
} // namespace info_keys

namespace dependency_keys {
enum : size_t { filesetRevisionId, version, filesetId, count };
constexpr json::Fields<count>::Keys names{"filesetRevisionId", "version", "filesetId"};
} // namespace dependency_keys

namespace fileset_keys {
// The enumerators run from 0 to 22, which makes `count` 23; kioskInfo, for example, is 10 and must
// match the eleventh name.
enum : size_t {
    filesetId, filesetRevisionId, status, statusTime, progress, version, downloadCount,
    package, update, isVpp, kioskInfo, errorMessage, packageUninstallable, installability,
    uninstallability, reinstallability, rebootMode, dependencies, dependentFilesetInstalled,
    licenseAssignment, rebootDeadlineDate, triggerAssociationId, distance, count
};
constexpr json::Fields<count>::Keys names{
    "filesetId", "filesetRevisionId", "status", "statusTime", "progress", "version", "downloadCount",
    "package", "update", "isVpp", "kioskInfo", "errorMessage", "packageUninstallable", "installability",
    "uninstallability", "reinstallability", "rebootMode", "dependencies", "dependentFilesetInstalled",
    "licenseAssignment", "rebootDeadlineDate", "triggerAssociationId", "distance",
};
} // namespace fileset_keys

} // namespace

// ---- KioskInfoSize ---------------------------------------------------------------------

KioskInfoSize KioskInfoSize::fromJson(const simdjson::dom::object &obj)
{
    namespace k = size_keys;
    const json::Fields<k::count> f(obj, k::names);
    KioskInfoSize result;
    // With the key absent or null, the value keeps its default of 0.
    if (const std::optional<json::element> raw = f.get(k::value)) {
        if (raw->type() == simdjson::dom::element_type::STRING) {
            const std::optional<std::int64_t> parsed = parseDecimal(raw->get_string().value_unsafe());
            // A text that is no integer is an error and not 0, so that a damaged size does not
            // pass for an empty fileset.
            if (!parsed) {
                throw JsonTypeError(QStringLiteral("value"), QStringLiteral("an integer or a text holding one"),
                                    QStringLiteral("a text holding no integer"));
            }
            // Only the number is kept, not that it came as a text: "2048" and 2048 give equal
            // records.
            result.value = *parsed;
        } else {
            result.value = json::toInt(*raw, k::names[k::value]);
        }
    }
    result.displayValue = f.stringOr(k::displayValue);
    return result;
}

void KioskInfoSize::writeJson(JsonWriter &writer) const
{
    // The keys are literals here and do not come from the name table, so renaming one means
    // changing both places.
    writer.beginObject();
    put(writer, "value", value);
    put(writer, "displayValue", displayValue);
    writer.endObject();
}

// ---- KioskInfo -------------------------------------------------------------------------

KioskInfo KioskInfo::fromJson(const simdjson::dom::object &obj)
{
    namespace k = info_keys;
    const json::Fields<k::count> f(obj, k::names);
    KioskInfo result;
    result.categoryId = f.optionalInt(k::categoryId);
    result.title = f.optionalString(k::title);
    // The icon may share the memory of the received message, so holding on to this record can keep
    // that message alive; a holder that outlives it should take an owned copy, as the handling of
    // partial states does.
    result.iconData = f.optionalSharedBytes(k::iconData);
    result.description = f.optionalString(k::description);
    result.rating = f.optionalReal(k::rating);
    result.itunesStoreUrl = f.optionalString(k::itunesStoreUrl);
    // The conversion runs only for a key that is there; that keeps an absent type apart from an
    // unknown one, which becomes a real value.
    if (const std::optional<std::string_view> type = f.optionalUtf8(k::filesetType))
        result.filesetType = filesetTypeFromString(*type);
    result.mdmIconId = f.optionalInt(k::mdmIconId);
    result.publisher = f.optionalString(k::publisher);
    result.releaseDate = f.optionalString(k::releaseDate);
    result.version = f.optionalString(k::version);
    result.size = f.optionalRecord<KioskInfoSize>(k::size);
    return result;
}

void KioskInfo::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    // The order of these calls is the order of the keys on the wire.
    put(writer, "categoryId", categoryId);
    put(writer, "title", title);
    put(writer, "iconData", iconData);
    put(writer, "description", description);
    put(writer, "rating", rating);
    put(writer, "itunesStoreUrl", itunesStoreUrl);
    put(writer, "filesetType", filesetType);
    put(writer, "mdmIconId", mdmIconId);
    put(writer, "publisher", publisher);
    put(writer, "releaseDate", releaseDate);
    put(writer, "version", version);
    put(writer, "size", size);
    writer.endObject();
}

// ---- KioskFilesetDependency ------------------------------------------------------------

KioskFilesetDependency KioskFilesetDependency::fromJson(const simdjson::dom::object &obj)
{
    namespace k = dependency_keys;
    const json::Fields<k::count> f(obj, k::names);
    KioskFilesetDependency result;
    result.filesetRevisionId = f.intOr(k::filesetRevisionId, -1);
    result.version = f.intOr(k::version, 0);
    result.filesetId = f.optionalInt(k::filesetId);
    return result;
}

void KioskFilesetDependency::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "filesetRevisionId", filesetRevisionId);
    put(writer, "version", version);
    put(writer, "filesetId", filesetId);
    writer.endObject();
}

// ---- KioskFileset ----------------------------------------------------------------------

KioskFileset KioskFileset::fromJson(const simdjson::dom::object &obj)
{
    namespace k = fileset_keys;
    const json::Fields<k::count> f(obj, k::names);
    KioskFileset result;
    // Filesets are stored in a map by revision id, so records that lack the id all share the key
    // -1 there and replace one another.
    result.filesetId = f.intOr(k::filesetId, -1);
    result.filesetRevisionId = f.intOr(k::filesetRevisionId, -1);
    // The text goes through the converter even when the key is absent, which is how a missing
    // status ends up the same as an unknown one.
    result.status = filesetStatusFromString(f.utf8Or(k::status));
    result.statusTime = f.optionalInt(k::statusTime);
    result.progress = f.optionalReal(k::progress);
    result.version = f.optionalInt(k::version);
    result.downloadCount = f.optionalInt(k::downloadCount);
    result.package = f.optionalBool(k::package);
    result.update = f.optionalBool(k::update);
    result.isVpp = f.optionalBool(k::isVpp);
    // Read into an optional first, because the member itself cannot express absence: a default
    // KioskInfo would look like a fileset that merely has no title or icon.
    std::optional<KioskInfo> info = f.optionalRecord<KioskInfo>(k::kioskInfo);
    if (!info) {
        // An empty optional stands for both null and a missing key; `seen` tells them apart for
        // the error text.
        throw JsonTypeError(QStringLiteral("kioskInfo"), QStringLiteral("an object"),
                            f.seen(k::kioskInfo) ? QStringLiteral("null") : QStringLiteral("nothing"));
    }
    result.kioskInfo = std::move(*info);
    result.errorMessage = f.optionalString(k::errorMessage);
    result.packageUninstallable = f.optionalBool(k::packageUninstallable);
    // These texts use the same converter but stay three separate answers, each of which may be
    // empty on its own.
    result.installability = filesetInstallabilityFromString(f.utf8Or(k::installability));
    result.uninstallability = filesetInstallabilityFromString(f.utf8Or(k::uninstallability));
    result.reinstallability = filesetInstallabilityFromString(f.utf8Or(k::reinstallability));
    result.rebootMode = rebootModeFromString(f.utf8Or(k::rebootMode));
    result.dependentFilesetInstalled = f.optionalBool(k::dependentFilesetInstalled);
    result.licenseAssignment = licenseAssignmentFromString(f.utf8Or(k::licenseAssignment));
    result.rebootDeadlineDate = f.optionalInt(k::rebootDeadlineDate);
    result.triggerAssociationId = f.optionalInt(k::triggerAssociationId);
    result.distance = f.optionalInt(k::distance);
    // The list is a plain QList, so a missing key leaves no trace beyond an empty list.
    result.dependencies = f.recordList<KioskFilesetDependency>(k::dependencies);
    return result;
}

void KioskFileset::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "filesetId", filesetId);
    put(writer, "filesetRevisionId", filesetRevisionId);
    put(writer, "status", status);
    put(writer, "statusTime", statusTime);
    put(writer, "progress", progress);
    put(writer, "version", version);
    put(writer, "downloadCount", downloadCount);
    put(writer, "package", package);
    put(writer, "update", update);
    put(writer, "isVpp", isVpp);
    put(writer, "kioskInfo", kioskInfo);
    put(writer, "errorMessage", errorMessage);
    put(writer, "packageUninstallable", packageUninstallable);
    put(writer, "installability", installability);
    put(writer, "uninstallability", uninstallability);
    put(writer, "reinstallability", reinstallability);
    put(writer, "rebootMode", rebootMode);
    // Written here to keep the key order, although fromJson reads the dependencies last; the
    // reading order does not matter, as values are found by index.
    put(writer, "dependencies", dependencies);
    put(writer, "dependentFilesetInstalled", dependentFilesetInstalled);
    put(writer, "licenseAssignment", licenseAssignment);
    put(writer, "rebootDeadlineDate", rebootDeadlineDate);
    put(writer, "triggerAssociationId", triggerAssociationId);
    put(writer, "distance", distance);
    writer.endObject();
}

QByteArray KioskFileset::toJson() const
{
    // The estimate only sets the initial reservation, so it may be off without changing the
    // result.
    JsonWriter writer(estimatedJsonSize(*this));
    writeJson(writer);
    return writer.take();
}

qsizetype estimatedJsonSize(const KioskFileset &fileset)
{
    // A description's UTF-16 characters take up to three bytes each in UTF-8.
    const KioskInfo &info = fileset.kioskInfo;
    // The fixed 1024 covers everything but the two large fields. An icon of 20000 bytes with a
    // description of 500 characters gives 1024 + 20000 + 1500 = 22524. This is no upper bound:
    // escaped characters, long titles or many dependencies can exceed it.
    return 1024 + (info.iconData ? info.iconData->size() : 0) + (info.description ? 3 * info.description->size() : 0);
}

qsizetype estimatedJsonSize(const QList<KioskFileset> &filesets)
{
    // An empty list gives 0; the surrounding message is not counted.
    qsizetype size = 0;
    for (const KioskFileset &fileset : filesets)
        size += estimatedJsonSize(fileset);
    return size;
}

} // namespace kiosk
