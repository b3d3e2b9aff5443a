// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/fileset_records.h"

#include "api/desktop/wire/record_fields.h"

#include <charconv>

namespace kiosk {

namespace {

// A decimal integer in a text: an optional sign and digits, nothing else.
std::optional<std::int64_t> parseDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The size's value: an integer, or a text holding a decimal integer; written as an integer.
struct IntOrDecimalText : record::Plain {
    template<size_t N>
    static void read(const json::Fields<N> &f, size_t i, std::int64_t &out)
    {
        const std::optional<json::element> raw = f.get(i);
        if (!raw)
            return;
        if (raw->type() != simdjson::dom::element_type::STRING) {
            out = json::toInt(*raw, f.key(i));
            return;
        }
        const std::optional<std::int64_t> parsed = parseDecimal(raw->get_string().value_unsafe());
        if (!parsed) {
            throw JsonTypeError(QStringLiteral("value"), QStringLiteral("an integer or a text holding one"),
                                QStringLiteral("a text holding no integer"));
        }
        out = *parsed;
    }
};

using record::field;

constexpr auto sizeFields = record::table(
    field<&KioskInfoSize::value, IntOrDecimalText>("value"),
    field<&KioskInfoSize::displayValue>("displayValue"));

constexpr auto infoFields = record::table(
    field<&KioskInfo::categoryId>("categoryId"),
    field<&KioskInfo::title>("title"),
    field<&KioskInfo::iconData>("iconData"),
    field<&KioskInfo::description>("description"),
    field<&KioskInfo::rating>("rating"),
    field<&KioskInfo::itunesStoreUrl>("itunesStoreUrl"),
    field<&KioskInfo::filesetType>("filesetType"),
    field<&KioskInfo::mdmIconId>("mdmIconId"),
    field<&KioskInfo::publisher>("publisher"),
    field<&KioskInfo::releaseDate>("releaseDate"),
    field<&KioskInfo::version>("version"),
    field<&KioskInfo::size>("size"));

constexpr auto dependencyFields = record::table(
    field<&KioskFilesetDependency::filesetRevisionId>("filesetRevisionId"),
    field<&KioskFilesetDependency::version>("version"),
    field<&KioskFilesetDependency::filesetId>("filesetId"));

constexpr auto filesetFields = record::table(
    field<&KioskFileset::filesetId>("filesetId"),
    field<&KioskFileset::filesetRevisionId>("filesetRevisionId"),
    field<&KioskFileset::status>("status"),
    field<&KioskFileset::statusTime>("statusTime"),
    field<&KioskFileset::progress>("progress"),
    field<&KioskFileset::version>("version"),
    field<&KioskFileset::downloadCount>("downloadCount"),
    field<&KioskFileset::package>("package"),
    field<&KioskFileset::update>("update"),
    field<&KioskFileset::isVpp>("isVpp"),
    field<&KioskFileset::kioskInfo, record::Required>("kioskInfo"),
    field<&KioskFileset::errorMessage>("errorMessage"),
    field<&KioskFileset::packageUninstallable>("packageUninstallable"),
    field<&KioskFileset::installability>("installability"),
    field<&KioskFileset::uninstallability>("uninstallability"),
    field<&KioskFileset::reinstallability>("reinstallability"),
    field<&KioskFileset::rebootMode>("rebootMode"),
    field<&KioskFileset::dependencies>("dependencies"),
    field<&KioskFileset::dependentFilesetInstalled>("dependentFilesetInstalled"),
    field<&KioskFileset::licenseAssignment>("licenseAssignment"),
    field<&KioskFileset::rebootDeadlineDate>("rebootDeadlineDate"),
    field<&KioskFileset::triggerAssociationId>("triggerAssociationId"),
    field<&KioskFileset::distance>("distance"));

} // namespace

KioskInfoSize KioskInfoSize::fromJson(const simdjson::dom::object &obj) { return record::read(obj, sizeFields); }
void KioskInfoSize::writeJson(JsonWriter &writer) const { record::write(writer, *this, sizeFields); }

KioskInfo KioskInfo::fromJson(const simdjson::dom::object &obj) { return record::read(obj, infoFields); }
void KioskInfo::writeJson(JsonWriter &writer) const { record::write(writer, *this, infoFields); }

KioskFilesetDependency KioskFilesetDependency::fromJson(const simdjson::dom::object &obj)
{
    return record::read(obj, dependencyFields);
}
void KioskFilesetDependency::writeJson(JsonWriter &writer) const { record::write(writer, *this, dependencyFields); }

KioskFileset KioskFileset::fromJson(const simdjson::dom::object &obj) { return record::read(obj, filesetFields); }
void KioskFileset::writeJson(JsonWriter &writer) const { record::write(writer, *this, filesetFields); }

QByteArray KioskFileset::toJson() const
{
    JsonWriter writer(estimatedJsonSize(*this));
    writeJson(writer);
    return writer.take();
}

qsizetype estimatedJsonSize(const KioskFileset &fileset)
{
    // A description's UTF-16 characters take up to three bytes each in UTF-8.
    const KioskInfo &info = fileset.kioskInfo;
    return 1024 + (info.iconData ? info.iconData->size() : 0) + (info.description ? 3 * info.description->size() : 0);
}

qsizetype estimatedJsonSize(const QList<KioskFileset> &filesets)
{
    qsizetype size = 0;
    for (const KioskFileset &fileset : filesets)
        size += estimatedJsonSize(fileset);
    return size;
}

} // namespace kiosk
