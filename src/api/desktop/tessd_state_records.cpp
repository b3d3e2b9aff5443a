/*
 * Converts the daemon's controller state and the records inside it from JSON and back. Each
 * fromJson looks up its keys once through json::Fields and then reads typed values by index; each
 * writeJson writes the same keys by name. ControllerState::fromJson works in two ways: inside a
 * FilesetRecordReuse::Scope it takes over known filesets and keeps nothing that shares the
 * document, otherwise it reads every record plainly. On the way out, SecretsInJson decides whether
 * the servers' shared secrets appear or are masked.
 */
#include "api/desktop/tessd_state_records.h"

#include "api/desktop/fileset_record_reuse.h"
#include "api/desktop/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

namespace kiosk {

using record::put;

namespace {

namespace category_keys {
// The enumerators are indexes into `names`, so both must keep the same order: parentId is 1 and
// names[1] is "parentId". `count` stays last, which makes it the number of keys, 5 here. The other
// key tables below follow the same rule.
enum : size_t { id, parentId, name, iconData, description, count };
constexpr json::Fields<count>::Keys names{"id", "parentId", "name", "iconData", "description"};
} // namespace category_keys

namespace profile_keys {
enum : size_t { profileId, fsId, version, reinstall, forceReinstallCount, count };
constexpr json::Fields<count>::Keys names{"profileId", "fsId", "version", "reinstall", "forceReinstallCount"};
} // namespace profile_keys

namespace server_keys {
enum : size_t { host, serverSslPort, sharedSecret, enableServer, uuid, userData, machineId, count };
constexpr json::Fields<count>::Keys names{"host", "serverSslPort", "sharedSecret", "enableServer",
                                          "uuid", "userData", "machineId"};
} // namespace server_keys

namespace state_keys {
enum : size_t {
    fileset, shouldReboot, statusText, progress, message, messageDetail, categoryResponse,
    itunesVppUrl, allowUserDataCollection, profiles, connected, inventorySettings, mdmSettings,
    vppOrganizationName, ignoreProfilesInfo, lockedStatus, enrolled, softRebootDeadline,
    forcedRebootDeadline, deviceId, trackingState, count
};
// The writers spell the keys out again as literals, so a key renamed here must also be renamed in
// writeJson, or a written state no longer reads back.
constexpr json::Fields<count>::Keys names{
    "fileset", "shouldReboot", "statusText", "progress", "message", "messageDetail", "categoryResponse",
    "itunesVppUrl", "allowUserDataCollection", "profiles", "connected", "inventorySettings", "mdmSettings",
    "vppOrganizationName", "ignoreProfilesInfo", "lockedStatus", "enrolled", "softRebootDeadline",
    "forcedRebootDeadline", "deviceId", "trackingState",
};
} // namespace state_keys

// The servers go through this helper rather than put() so that `secrets` reaches their writeJson.
// A missing server is written as an explicit null, not left out.
void putServer(JsonWriter &writer, std::string_view key, const std::optional<DjangoServerData> &server,
               SecretsInJson secrets)
{
    writer.key(key);
    if (server)
        server->writeJson(writer, secrets);
    else
        writer.nullValue();
}

} // namespace

// ---- KioskCategory ---------------------------------------------------------------------

KioskCategory KioskCategory::fromJson(const simdjson::dom::object &obj)
{
    namespace k = category_keys;
    const json::Fields<k::count> f(obj, k::names);
    KioskCategory result;
    // id and parentId are plain integers, so -1 stands for an absent one; description stays
    // optional and keeps the difference between absent and empty.
    result.id = f.intOr(k::id, -1);
    result.parentId = f.intOr(k::parentId, -1);
    result.name = f.stringOr(k::name);
    // The bytes may be a slice of the JSON document. ControllerState::fromJson turns that off for
    // categories when it reads for the store.
    result.iconData = f.optionalSharedBytes(k::iconData);
    result.description = f.optionalString(k::description);
    return result;
}

void KioskCategory::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "id", id);
    put(writer, "parentId", parentId);
    put(writer, "name", name);
    put(writer, "iconData", iconData);
    put(writer, "description", description);
    writer.endObject();
}

// ---- KioskCategoryResponse -------------------------------------------------------------

KioskCategoryResponse KioskCategoryResponse::fromJson(const simdjson::dom::object &obj)
{
    // With a single key no enum is needed; index 0 below is "categories".
    static constexpr json::Fields<1>::Keys names{"categories"};
    const json::Fields<1> f(obj, names);
    KioskCategoryResponse result;
    result.categories = f.recordList<KioskCategory>(0);
    return result;
}

void KioskCategoryResponse::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "categories", categories);
    writer.endObject();
}

// ---- ModelProfile ----------------------------------------------------------------------

ModelProfile ModelProfile::fromJson(const simdjson::dom::object &obj)
{
    namespace k = profile_keys;
    const json::Fields<k::count> f(obj, k::names);
    ModelProfile result;
    result.profileId = f.stringOr(k::profileId);
    // The defaults differ: an absent fsId becomes -1, while an absent version becomes 0.
    result.fsId = f.intOr(k::fsId, -1);
    result.version = f.intOr(k::version, 0);
    // These two stay optional, so an absent value is not confused with false or 0.
    result.reinstall = f.optionalBool(k::reinstall);
    result.forceReinstallCount = f.optionalInt(k::forceReinstallCount);
    return result;
}

void ModelProfile::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "profileId", profileId);
    put(writer, "fsId", fsId);
    put(writer, "version", version);
    put(writer, "reinstall", reinstall);
    put(writer, "forceReinstallCount", forceReinstallCount);
    writer.endObject();
}

// ---- DjangoServerData ------------------------------------------------------------------

DjangoServerData DjangoServerData::fromJson(const simdjson::dom::object &obj)
{
    namespace k = server_keys;
    const json::Fields<k::count> f(obj, k::names);
    DjangoServerData result;
    result.host = f.optionalString(k::host);
    // Taken as sent, without a range check; serverAddress refuses a missing port or one outside 1
    // to 65535 when it builds an address.
    result.serverSslPort = f.optionalInt(k::serverSslPort);
    result.sharedSecret = f.optionalString(k::sharedSecret);
    result.enableServer = f.optionalBool(k::enableServer);
    result.uuid = f.optionalString(k::uuid);
    result.userData = f.optionalString(k::userData);
    result.machineId = f.optionalString(k::machineId);
    return result;
}

void DjangoServerData::writeJson(JsonWriter &writer, SecretsInJson secrets) const
{
    writer.beginObject();
    put(writer, "host", host);
    put(writer, "serverSslPort", serverSslPort);
    writer.key("sharedSecret");
    // An absent secret is null in both modes, so masked output still shows whether there was one.
    // A present secret becomes the fixed mask text or, when masking is not asked for, its real
    // value.
    if (!sharedSecret)
        writer.nullValue();
    else if (secrets == SecretsInJson::masked)
        writer.utf8Value(maskedSecretText);
    else
        writer.stringValue(*sharedSecret);
    put(writer, "enableServer", enableServer);
    put(writer, "uuid", uuid);
    put(writer, "userData", userData);
    put(writer, "machineId", machineId);
    writer.endObject();
}

// ---- ControllerState -------------------------------------------------------------------

namespace {

// The filesets of a state, each taken over from `reuse` when a record of the same value is
// there, else read; nothing of what it gives shares the document (see
// FilesetRecordReuse::Scope).
template<size_t N>
void readFilesets(const json::Fields<N> &fields, size_t key, const FilesetRecordReuse &reuse, ControllerState &state)
{
    const std::optional<json::array> list = fields.optionalArray(key);
    // Without a list the state simply has no filesets and no fingerprints.
    if (!list)
        return;
    state.fileset.reserve(qsizetype(list->size()));
    // Runs parallel to state.fileset: values[i] belongs to fileset[i], so each pass of the loop
    // appends exactly one entry to both.
    state.filesetFingerprints.values.reserve(qsizetype(list->size()));
    FilesetRecordReuse::Fingerprinter fingerprinter;
    qsizetype index = 0;
    for (const json::element item : *list) {
        try {
            // Comes before the fingerprint so that an entry that is not an object fails at once,
            // inside the try that adds its position to the error.
            const json::object object = json::toObject(item, {});
            const quint64 fingerprint = fingerprinter.of(item);
            // A match on the fingerprint alone decides: the known record is copied and the entry's
            // fields are not read again.
            if (const KioskFileset *known = reuse.find(fingerprint))
                state.fileset.append(*known);
            else {
                // Its icon may be a slice of the document here: compared with the one the
                // revision had, and copied only when it is new.
                KioskFileset record = KioskFileset::fromJson(object);
                reuse.shareKnownIcon(record);
                std::optional<SharedBytes> &icon = record.kioskInfo.iconData;
                // An icon shared from an earlier record has already replaced the slice at this
                // point, so only an icon still pointing into the document is copied. Skipping this
                // would tie the stored record to the document's memory.
                if (icon && icon->isSlice())
                    icon = icon->owned();
                state.fileset.append(std::move(record));
            }
            state.filesetFingerprints.values.append(fingerprint);
        } catch (JsonTypeError &error) {
            // The path is built from the inside out: for a bad field in the third entry the error
            // first gets index 2 in front of the field, then "fileset" in front of that.
            error.prependIndex(index);
            error.prependKey("fileset");
            throw;
        }
        ++index;
    }
}

} // namespace

ControllerState ControllerState::fromJson(const simdjson::dom::object &obj)
{
    namespace k = state_keys;
    // Null when no scope is active; this one pointer selects between the two ways of reading
    // throughout the function.
    const FilesetRecordReuse *reuse = FilesetRecordReuse::Scope::current();
    const json::Fields<k::count> f(obj, k::names);
    ControllerState result;
    // Read for the store, nothing may share the document (see FilesetRecordReuse::Scope): the
    // filesets see to their icons themselves, everything after them is copied.
    if (reuse)
        readFilesets(f, k::fileset, *reuse, result);
    // Held in an optional so that the scope starts only when reading for the store and then lasts
    // until the function returns. It must come after readFilesets, which compares icons while they
    // are still slices and copies only the new ones.
    std::optional<json::DocumentScope> copyTexts;
    if (reuse)
        copyTexts.emplace(nullptr);
    result.shouldReboot = f.optionalBool(k::shouldReboot);
    result.statusText = f.optionalString(k::statusText);
    result.progress = f.optionalReal(k::progress);
    result.message = f.optionalString(k::message);
    result.messageDetail = f.optionalString(k::messageDetail);
    result.categoryResponse = f.optionalRecord<KioskCategoryResponse>(k::categoryResponse);
    result.itunesVppUrl = f.optionalString(k::itunesVppUrl);
    result.allowUserDataCollection = f.optionalBool(k::allowUserDataCollection);
    result.connected = f.optionalBool(k::connected);
    result.inventorySettings = f.optionalRecord<DjangoServerData>(k::inventorySettings);
    result.mdmSettings = f.optionalRecord<DjangoServerData>(k::mdmSettings);
    result.vppOrganizationName = f.optionalString(k::vppOrganizationName);
    result.ignoreProfilesInfo = f.optionalBool(k::ignoreProfilesInfo);
    result.lockedStatus = f.optionalBool(k::lockedStatus);
    result.enrolled = f.optionalBool(k::enrolled);
    result.softRebootDeadline = f.optionalInt(k::softRebootDeadline);
    result.forcedRebootDeadline = f.optionalInt(k::forcedRebootDeadline);
    result.deviceId = f.optionalString(k::deviceId);
    // An absent tracking state counts as untracked, so this field always has a value, unlike most
    // of the others.
    if (const std::optional<std::string_view> tracking = f.optionalUtf8(k::trackingState))
        result.trackingState = trackingStateFromString(*tracking);
    else
        result.trackingState = TrackingState::untracked;
    // The plain way: the records are read without reuse, and filesetFingerprints stays empty.
    if (!reuse)
        result.fileset = f.recordList<KioskFileset>(k::fileset);
    result.profiles = f.recordList<ModelProfile>(k::profiles);
    return result;
}

// Writes the keys in the order of state_keys. The fingerprints are left out, as they are derived
// from the filesets' JSON while reading.
void ControllerState::writeJson(JsonWriter &writer, SecretsInJson secrets) const
{
    writer.beginObject();
    put(writer, "fileset", fileset);
    put(writer, "shouldReboot", shouldReboot);
    put(writer, "statusText", statusText);
    put(writer, "progress", progress);
    put(writer, "message", message);
    put(writer, "messageDetail", messageDetail);
    put(writer, "categoryResponse", categoryResponse);
    put(writer, "itunesVppUrl", itunesVppUrl);
    put(writer, "allowUserDataCollection", allowUserDataCollection);
    put(writer, "profiles", profiles);
    put(writer, "connected", connected);
    // Both server records can hold a shared secret, so both need the `secrets` choice passed on;
    // no other record here takes it.
    putServer(writer, "inventorySettings", inventorySettings, secrets);
    putServer(writer, "mdmSettings", mdmSettings, secrets);
    put(writer, "vppOrganizationName", vppOrganizationName);
    put(writer, "ignoreProfilesInfo", ignoreProfilesInfo);
    put(writer, "lockedStatus", lockedStatus);
    put(writer, "enrolled", enrolled);
    put(writer, "softRebootDeadline", softRebootDeadline);
    put(writer, "forcedRebootDeadline", forcedRebootDeadline);
    put(writer, "deviceId", deviceId);
    put(writer, "trackingState", trackingState);
    writer.endObject();
}

QByteArray ControllerState::toJson(SecretsInJson secrets) const
{
    // Sizes the writer for the filesets, whose text grows with their number, plus 4096 for the
    // rest: an estimate of 20000 gives 24096.
    JsonWriter writer(4096 + estimatedJsonSize(fileset));
    writeJson(writer, secrets);
    return writer.take();
}

} // namespace kiosk
