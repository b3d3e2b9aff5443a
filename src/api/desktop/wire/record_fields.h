// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// A record's fields described once, as a table of key, member and kind, from which its
// reading and writing are derived:
//
//   constexpr auto sizeFields = record::table(
//       record::field<&KioskInfoSize::value, IntOrDecimalText>("value"),
//       record::field<&KioskInfoSize::displayValue>("displayValue"));
//   KioskInfoSize KioskInfoSize::fromJson(const object &obj) { return record::read(obj, sizeFields); }
//   void KioskInfoSize::writeJson(JsonWriter &w) const { record::write(w, *this, sizeFields); }
//
// The rules the table carries:
// - Order: the table lists the keys in the daemon's order. Writing follows it, and so does
//   the one pass that finds the keys (json::Fields tries the next key of the table first).
// - Reading starts from the record's default value: an absent or null key keeps the default
//   of its member (nothing for an optional one, an empty list for a list).
// - Lists are read after every other field, in table order, so a record's own values are
//   checked before its lists are walked; a value of the wrong kind throws JsonTypeError
//   named by its path, and nothing of the record is kept.
// - The kind says how a value is read and written; `Plain`, the default, follows the member's
//   type (see there). A record may add kinds of its own: a type with
//     template<size_t N, typename M> static void read(const json::Fields<N> &, size_t, M &);
//     template<typename M, typename... Context> static void write(JsonWriter &, const M &, const Context &...);
//   The context is what the record's writeJson passes on to record::write (e.g. whether
//   secrets are shown); nested records that accept it receive it too.

#include "api/desktop/wire/record_json.h"
#include "api/desktop/wire/tessd_protocol_types.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kiosk::record {

namespace detail {

template<typename T>
inline constexpr bool isOptional = false;
template<typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

template<typename T>
inline constexpr bool isList = false;
template<typename T>
inline constexpr bool isList<QList<T>> = true;

template<typename T>
struct MemberOf;
template<typename C, typename M>
struct MemberOf<M C::*> {
    using Record = C;
    using Type = M;
};

} // namespace detail

// The enumeration named by its wire text, with the fall-back each enumeration fixes.
inline KioskFilesetStatus fromWireText(std::string_view t, std::type_identity<KioskFilesetStatus>) { return filesetStatusFromString(t); }
inline KioskInfoFilesetType fromWireText(std::string_view t, std::type_identity<KioskInfoFilesetType>) { return filesetTypeFromString(t); }
inline std::optional<KioskFilesetInstallability> fromWireText(std::string_view t, std::type_identity<KioskFilesetInstallability>) { return filesetInstallabilityFromString(t); }
inline std::optional<KioskFilesetRebootMode> fromWireText(std::string_view t, std::type_identity<KioskFilesetRebootMode>) { return rebootModeFromString(t); }
inline LicenseAssignmentType fromWireText(std::string_view t, std::type_identity<LicenseAssignmentType>) { return licenseAssignmentFromString(t); }
inline std::optional<TrackingState> fromWireText(std::string_view t, std::type_identity<TrackingState>) { return trackingStateFromString(t); }

// One value written the way its type asks; records receive the context when their writeJson
// takes it.
template<typename T, typename... Context>
void writeMember(JsonWriter &writer, const T &value, const Context &...context)
{
    if constexpr (detail::isOptional<T>) {
        if (value)
            writeMember(writer, *value, context...);
        else
            writer.nullValue();
    } else if constexpr (detail::isList<T>) {
        writer.beginArray();
        for (const auto &item : value)
            writeMember(writer, item, context...);
        writer.endArray();
    } else if constexpr (sizeof...(Context) > 0 && requires { value.writeJson(writer, context...); }) {
        value.writeJson(writer, context...);
    } else {
        writeValue(writer, value);
    }
}

// The kind that follows the member's type:
// - integers (JSON integers only), reals (any JSON number), truth values, texts;
// - SharedBytes: a text kept as UTF-8, shared with the document where a DocumentScope allows;
// - enumerations: their wire texts (an unknown text reads as the enumeration's fall-back);
// - records: an object read with T::fromJson and written with T::writeJson; a member that is
//   not optional cannot be left out, so such a record is `Required`, not Plain;
// - QList<T> of records: a list of objects.
// Each of these may be a std::optional, which then is nothing when the key is absent or null.
struct Plain {
    template<size_t N, typename M>
    static void read(const json::Fields<N> &f, size_t i, M &out)
    {
        if constexpr (detail::isOptional<M>) {
            using T = typename M::value_type;
            if constexpr (std::is_same_v<T, std::int64_t>)
                out = f.optionalInt(i);
            else if constexpr (std::is_same_v<T, double>)
                out = f.optionalReal(i);
            else if constexpr (std::is_same_v<T, bool>)
                out = f.optionalBool(i);
            else if constexpr (std::is_same_v<T, QString>)
                out = f.optionalString(i);
            else if constexpr (std::is_same_v<T, SharedBytes>)
                out = f.optionalSharedBytes(i);
            else if constexpr (std::is_enum_v<T>) {
                if (const std::optional<std::string_view> text = f.optionalUtf8(i))
                    out = fromWireText(*text, std::type_identity<T>());
            } else
                out = f.template optionalRecord<T>(i);
        } else if constexpr (detail::isList<M>) {
            out = f.template recordList<typename M::value_type>(i);
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            out = f.intOr(i, out);
        } else if constexpr (std::is_same_v<M, double>) {
            out = f.realOr(i, out);
        } else if constexpr (std::is_same_v<M, bool>) {
            out = f.boolOr(i, out);
        } else if constexpr (std::is_same_v<M, QString>) {
            if (f.has(i))
                out = json::toString(*f.get(i), f.key(i));
        } else if constexpr (std::is_enum_v<M>) {
            if (f.has(i))
                out = fromWireText(json::toUtf8(*f.get(i), f.key(i)), std::type_identity<M>());
        } else {
            static_assert(sizeof(M) == 0, "a record member that is not optional is read as Required");
        }
    }

    template<typename M, typename... Context>
    static void write(JsonWriter &writer, const M &value, const Context &...context)
    {
        writeMember(writer, value, context...);
    }
};

// A nested record that must be there: absent, null or of another kind, the record fails.
struct Required {
    template<size_t N, typename M>
    static void read(const json::Fields<N> &f, size_t i, M &out)
    {
        std::optional<M> value = f.template optionalRecord<M>(i);
        if (!value) {
            const std::string_view key = f.key(i);
            throw JsonTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())), QStringLiteral("an object"),
                                f.seen(i) ? QStringLiteral("null") : QStringLiteral("nothing"));
        }
        out = *std::move(value);
    }

    template<typename M, typename... Context>
    static void write(JsonWriter &writer, const M &value, const Context &...context)
    {
        writeMember(writer, value, context...);
    }
};

template<auto Member, typename K>
struct Field {
    static constexpr auto member = Member;
    using Kind = K;
    using Record = typename detail::MemberOf<decltype(Member)>::Record;
    using Type = typename detail::MemberOf<decltype(Member)>::Type;
    static constexpr bool readLast = detail::isList<Type>;

    std::string_view key;
};

template<auto Member, typename Kind = Plain>
constexpr Field<Member, Kind> field(std::string_view key)
{
    return {key};
}

template<typename... F>
struct Table {
    using Record = typename std::tuple_element_t<0, std::tuple<F...>>::Record;
    static_assert((std::is_same_v<typename F::Record, Record> && ...), "every field of a table is of one record");
    static constexpr size_t count = sizeof...(F);

    std::tuple<F...> fields;
    typename json::Fields<count>::Keys keys;
};

template<typename... F>
constexpr Table<F...> table(F... fields)
{
    return {{fields...}, {fields.key...}};
}

// The index of a member's key in its table.
template<auto Member, typename... F>
constexpr size_t indexOf(const Table<F...> &)
{
    constexpr std::array<bool, sizeof...(F)> matches{[] {
        if constexpr (std::is_same_v<decltype(Member), std::remove_const_t<decltype(F::member)>>)
            return F::member == Member;
        else
            return false;
    }()...};
    for (size_t i = 0; i < matches.size(); ++i) {
        if (matches[i])
            return i;
    }
    throw "the member has no field in the table";
}

namespace detail {

template<bool Last, size_t I, typename Entry, size_t N, typename R>
void readEntry(const json::Fields<N> &f, R &record)
{
    if constexpr (Entry::readLast == Last)
        Entry::Kind::read(f, I, record.*Entry::member);
}

template<typename Entries, size_t N, typename R, size_t... I>
void readEntries(const json::Fields<N> &f, R &record, std::index_sequence<I...>)
{
    (readEntry<false, I, std::tuple_element_t<I, Entries>>(f, record), ...);
    (readEntry<true, I, std::tuple_element_t<I, Entries>>(f, record), ...);
}

} // namespace detail

// Reads the fields found by `f` into `record`, in the order the table's rules give.
template<typename... F>
void readFields(const json::Fields<sizeof...(F)> &f, typename Table<F...>::Record &record, const Table<F...> &)
{
    detail::readEntries<std::tuple<F...>>(f, record, std::index_sequence_for<F...>());
}

template<typename... F>
typename Table<F...>::Record read(const simdjson::dom::object &obj, const Table<F...> &table)
{
    const json::Fields<sizeof...(F)> f(obj, table.keys);
    typename Table<F...>::Record record;
    readFields(f, record, table);
    return record;
}

// The record as a JSON object: every key of the table, in its order.
template<typename... F, typename... Context>
void write(JsonWriter &writer, const typename Table<F...>::Record &record, const Table<F...> &table,
           const Context &...context)
{
    writer.beginObject();
    std::apply(
        [&](const F &...field) {
            ((writer.key(field.key), F::Kind::write(writer, record.*F::member, context...)), ...);
        },
        table.fields);
    writer.endObject();
}

} // namespace kiosk::record
