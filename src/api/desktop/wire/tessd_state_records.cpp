// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/state_records.h"

#include "api/desktop/wire/fileset_record_reuse.h"
#include "api/desktop/wire/record_fields.h"

namespace kiosk {

namespace {

using record::field;

// A shared secret, written as maskedSecretText when the context asks for secrets masked.
struct Secret : record::Plain {
    static void write(JsonWriter &writer, const std::optional<QString> &secret, SecretsInJson secrets)
    {
        if (!secret)
            writer.nullValue();
        else if (secrets == SecretsInJson::masked)
            writer.utf8Value(maskedSecretText);
        else
            writer.stringValue(*secret);
    }
};

// The state's filesets. Read for a FilesetRecordReuse, ControllerState::fromJson reads them
// itself before every other field (see there); otherwise they are a list like any other.
struct Filesets : record::Plain {
    template<size_t N>
    static void read(const json::Fields<N> &f, size_t i, QList<KioskFileset> &out)
    {
        if (!FilesetRecordReuse::Scope::current())
            record::Plain::read(f, i, out);
    }
};

constexpr auto categoryFields = record::table(
    field<&KioskCategory::id>("id"),
    field<&KioskCategory::parentId>("parentId"),
    field<&KioskCategory::name>("name"),
    field<&KioskCategory::iconData>("iconData"),
    field<&KioskCategory::description>("description"));

constexpr auto categoryResponseFields = record::table(
    field<&KioskCategoryResponse::categories>("categories"));

constexpr auto profileFields = record::table(
    field<&ModelProfile::profileId>("profileId"),
    field<&ModelProfile::fsId>("fsId"),
    field<&ModelProfile::version>("version"),
    field<&ModelProfile::reinstall>("reinstall"),
    field<&ModelProfile::forceReinstallCount>("forceReinstallCount"));

constexpr auto serverFields = record::table(
    field<&DjangoServerData::host>("host"),
    field<&DjangoServerData::serverSslPort>("serverSslPort"),
    field<&DjangoServerData::sharedSecret, Secret>("sharedSecret"),
    field<&DjangoServerData::enableServer>("enableServer"),
    field<&DjangoServerData::uuid>("uuid"),
    field<&DjangoServerData::userData>("userData"),
    field<&DjangoServerData::machineId>("machineId"));

constexpr auto stateFields = record::table(
    field<&ControllerState::fileset, Filesets>("fileset"),
    field<&ControllerState::shouldReboot>("shouldReboot"),
    field<&ControllerState::statusText>("statusText"),
    field<&ControllerState::progress>("progress"),
    field<&ControllerState::message>("message"),
    field<&ControllerState::messageDetail>("messageDetail"),
    field<&ControllerState::categoryResponse>("categoryResponse"),
    field<&ControllerState::itunesVppUrl>("itunesVppUrl"),
    field<&ControllerState::allowUserDataCollection>("allowUserDataCollection"),
    field<&ControllerState::profiles>("profiles"),
    field<&ControllerState::connected>("connected"),
    field<&ControllerState::inventorySettings>("inventorySettings"),
    field<&ControllerState::mdmSettings>("mdmSettings"),
    field<&ControllerState::vppOrganizationName>("vppOrganizationName"),
    field<&ControllerState::ignoreProfilesInfo>("ignoreProfilesInfo"),
    field<&ControllerState::lockedStatus>("lockedStatus"),
    field<&ControllerState::enrolled>("enrolled"),
    field<&ControllerState::softRebootDeadline>("softRebootDeadline"),
    field<&ControllerState::forcedRebootDeadline>("forcedRebootDeadline"),
    field<&ControllerState::deviceId>("deviceId"),
    field<&ControllerState::trackingState>("trackingState"));

constexpr size_t filesetKey = record::indexOf<&ControllerState::fileset>(stateFields);

} // namespace

KioskCategory KioskCategory::fromJson(const simdjson::dom::object &obj) { return record::read(obj, categoryFields); }
void KioskCategory::writeJson(JsonWriter &writer) const { record::write(writer, *this, categoryFields); }

KioskCategoryResponse KioskCategoryResponse::fromJson(const simdjson::dom::object &obj)
{
    return record::read(obj, categoryResponseFields);
}
void KioskCategoryResponse::writeJson(JsonWriter &writer) const { record::write(writer, *this, categoryResponseFields); }

ModelProfile ModelProfile::fromJson(const simdjson::dom::object &obj) { return record::read(obj, profileFields); }
void ModelProfile::writeJson(JsonWriter &writer) const { record::write(writer, *this, profileFields); }

DjangoServerData DjangoServerData::fromJson(const simdjson::dom::object &obj) { return record::read(obj, serverFields); }
void DjangoServerData::writeJson(JsonWriter &writer, SecretsInJson secrets) const
{
    record::write(writer, *this, serverFields, secrets);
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
    if (!list)
        return;
    state.fileset.reserve(qsizetype(list->size()));
    state.filesetFingerprints.values.reserve(qsizetype(list->size()));
    FilesetRecordReuse::Fingerprinter fingerprinter;
    qsizetype index = 0;
    for (const json::element item : *list) {
        try {
            const json::object object = json::toObject(item, {});
            const quint64 fingerprint = fingerprinter.of(item);
            if (const KioskFileset *known = reuse.find(fingerprint))
                state.fileset.append(*known);
            else {
                // Its icon may be a slice of the document here: compared with the one the
                // revision had, and copied only when it is new.
                KioskFileset record = KioskFileset::fromJson(object);
                reuse.shareKnownIcon(record);
                std::optional<SharedBytes> &icon = record.kioskInfo.iconData;
                if (icon && icon->isSlice())
                    icon = icon->owned();
                state.fileset.append(std::move(record));
            }
            state.filesetFingerprints.values.append(fingerprint);
        } catch (JsonTypeError &error) {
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
    const FilesetRecordReuse *reuse = FilesetRecordReuse::Scope::current();
    const json::Fields<stateFields.count> f(obj, stateFields.keys);
    ControllerState result;
    // Read for the store, nothing may share the document (see FilesetRecordReuse::Scope): the
    // filesets see to their icons themselves, everything after them is copied.
    if (reuse)
        readFilesets(f, filesetKey, *reuse, result);
    std::optional<json::DocumentScope> copyTexts;
    if (reuse)
        copyTexts.emplace(nullptr);
    record::readFields(f, result, stateFields);
    return result;
}

void ControllerState::writeJson(JsonWriter &writer, SecretsInJson secrets) const
{
    record::write(writer, *this, stateFields, secrets);
}

QByteArray ControllerState::toJson(SecretsInJson secrets) const
{
    JsonWriter writer(4096 + estimatedJsonSize(fileset));
    writeJson(writer, secrets);
    return writer.take();
}

} // namespace kiosk
