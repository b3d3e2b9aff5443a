// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"
#include "utils/json_document_scope.h"
#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kiosk {

// A JSON value of another kind than its reader expects. Reading a received message stops
// at the first such value, so a faulty message never yields a partly filled record.
// `path` names the value: its key, prefixed by the keys and list positions of the records
// around it where known ("fileset[2].kioskInfo.categoryId").
class JsonTypeError : public Error {
public:
    JsonTypeError(QString path, QString expected, QString found);

    QString typeName() const override { return QStringLiteral("JsonTypeError"); }
    QString toString() const override;

    const QString &path() const { return m_path; }
    // The last segment of the path: the key itself.
    QString key() const;
    const QString &expected() const { return m_expected; }
    const QString &found() const { return m_found; }

    // Used while the error travels out of nested records.
    void prependKey(std::string_view key);
    void prependIndex(qsizetype index);

private:
    QString m_path;
    QString m_expected;
    QString m_found;
};

namespace json {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// The kind of a value in words, as error texts name it ("an integer", "a text", ...).
QString kindName(const element &value);

[[noreturn]] void throwTypeError(std::string_view key, const char *expected, const element &found);

// Strict conversions of one value; `key` only names the value in the error.
// Integers come only from JSON integers (never from a number with fraction or exponent);
// reals from any JSON number.
inline std::int64_t toInt(const element &value, std::string_view key)
{
    switch (value.type()) {
    case simdjson::dom::element_type::INT64:
        return value.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64: {
        const std::uint64_t u = value.get_uint64().value_unsafe();
        if (u <= std::uint64_t(INT64_MAX))
            return std::int64_t(u);
        throw JsonTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())),
                            QStringLiteral("an integer"), QStringLiteral("an integer out of range"));
    }
    default:
        throwTypeError(key, "an integer", value);
    }
}

inline double toReal(const element &value, std::string_view key)
{
    switch (value.type()) {
    case simdjson::dom::element_type::DOUBLE: return value.get_double().value_unsafe();
    case simdjson::dom::element_type::INT64: return double(value.get_int64().value_unsafe());
    case simdjson::dom::element_type::UINT64: return double(value.get_uint64().value_unsafe());
    default: throwTypeError(key, "a real number", value);
    }
}

inline bool toBool(const element &value, std::string_view key)
{
    if (value.type() != simdjson::dom::element_type::BOOL)
        throwTypeError(key, "a truth value", value);
    return value.get_bool().value_unsafe();
}

// The text as UTF-8; the view lives as long as the parsed document.
inline std::string_view toUtf8(const element &value, std::string_view key)
{
    if (value.type() != simdjson::dom::element_type::STRING)
        throwTypeError(key, "a text", value);
    return value.get_string().value_unsafe();
}

inline QString toString(const element &value, std::string_view key)
{
    const std::string_view text = toUtf8(value, key);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The text kept as its UTF-8 bytes (no conversion to UTF-16).
inline QByteArray toBytes(const element &value, std::string_view key)
{
    const std::string_view text = toUtf8(value, key);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The text kept as its UTF-8 bytes, shared with the document when a DocumentScope for it is
// open (see there), else copied.
inline SharedBytes toSharedBytes(const element &value, std::string_view key)
{
    const std::string_view text = toUtf8(value, key);
    if (const DocumentScope *scope = DocumentScope::current()) {
        if (std::optional<SharedBytes> shared = scope->share(text))
            return *std::move(shared);
    }
    return QByteArray(text.data(), qsizetype(text.size()));
}

inline object toObject(const element &value, std::string_view key)
{
    if (value.type() != simdjson::dom::element_type::OBJECT)
        throwTypeError(key, "an object", value);
    return value.get_object().value_unsafe();
}

inline array toArray(const element &value, std::string_view key)
{
    if (value.type() != simdjson::dom::element_type::ARRAY)
        throwTypeError(key, "a list", value);
    return value.get_array().value_unsafe();
}

// The value under key, or nothing when the key is absent or holds null.
inline std::optional<element> field(const object &obj, std::string_view key)
{
    element value;
    if (obj.at_key(key).get(value) != simdjson::SUCCESS || value.is_null())
        return std::nullopt;
    return value;
}

// Optional-key readers over a single lookup: an absent or null key gives the default
// (or nothing), another kind than the expected one throws JsonTypeError.
std::optional<std::int64_t> optionalInt(const object &obj, std::string_view key);
std::optional<double> optionalReal(const object &obj, std::string_view key);
std::optional<bool> optionalBool(const object &obj, std::string_view key);
std::optional<QString> optionalString(const object &obj, std::string_view key);
std::optional<std::string_view> optionalUtf8(const object &obj, std::string_view key);
std::optional<object> optionalObject(const object &obj, std::string_view key);
std::optional<array> optionalArray(const object &obj, std::string_view key);
std::int64_t intOr(const object &obj, std::string_view key, std::int64_t fallback);
double realOr(const object &obj, std::string_view key, double fallback);
bool boolOr(const object &obj, std::string_view key, bool fallback);
QString stringOr(const object &obj, std::string_view key, const QString &fallback = {});

// The values of a record's known keys, found in one pass over the object.
//
// A record with many keys would otherwise scan the object once per key. The pass first
// tries the key that follows the one just matched, so an object written in the record's
// own key order costs one comparison per key. As with a plain lookup, the first of
// duplicate keys wins; unknown keys are skipped.
template<size_t N>
class Fields {
    static_assert(N <= 64, "a record has at most 64 keys");

public:
    using Keys = std::array<std::string_view, N>;

    Fields(const object &obj, const Keys &keys) : m_keys(keys)
    {
        size_t next = 0;
        for (const auto member : obj) {
            const std::string_view name = member.key;
            size_t index = N;
            if (next < N && m_keys[next] == name) {
                index = next;
            } else {
                for (size_t i = 0; i < N; ++i) {
                    if (m_keys[i] == name) {
                        index = i;
                        break;
                    }
                }
            }
            if (index == N)
                continue;
            next = index + 1;
            const std::uint64_t bit = std::uint64_t(1) << index;
            if ((m_seen & bit) != 0)
                continue;
            m_seen |= bit;
            if (!member.value.is_null()) {
                m_present |= bit;
                m_values[index] = member.value;
            }
        }
    }

    std::string_view key(size_t i) const { return m_keys[i]; }
    // True when the key is there at all, null included.
    bool seen(size_t i) const { return (m_seen >> i) & 1; }
    // True when the key is there with a value other than null.
    bool has(size_t i) const { return (m_present >> i) & 1; }
    std::optional<element> get(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return m_values[i];
    }

    std::int64_t intOr(size_t i, std::int64_t fallback) const { return has(i) ? toInt(m_values[i], m_keys[i]) : fallback; }
    double realOr(size_t i, double fallback) const { return has(i) ? toReal(m_values[i], m_keys[i]) : fallback; }
    bool boolOr(size_t i, bool fallback) const { return has(i) ? toBool(m_values[i], m_keys[i]) : fallback; }
    QString stringOr(size_t i, const QString &fallback = {}) const { return has(i) ? toString(m_values[i], m_keys[i]) : fallback; }

    std::optional<std::int64_t> optionalInt(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toInt(m_values[i], m_keys[i]);
    }
    std::optional<double> optionalReal(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toReal(m_values[i], m_keys[i]);
    }
    std::optional<bool> optionalBool(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toBool(m_values[i], m_keys[i]);
    }
    std::optional<QString> optionalString(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toString(m_values[i], m_keys[i]);
    }
    std::optional<QByteArray> optionalBytes(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toBytes(m_values[i], m_keys[i]);
    }
    std::optional<SharedBytes> optionalSharedBytes(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toSharedBytes(m_values[i], m_keys[i]);
    }
    std::optional<std::string_view> optionalUtf8(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toUtf8(m_values[i], m_keys[i]);
    }
    std::optional<object> optionalObject(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toObject(m_values[i], m_keys[i]);
    }
    std::optional<array> optionalArray(size_t i) const
    {
        if (!has(i))
            return std::nullopt;
        return toArray(m_values[i], m_keys[i]);
    }

    // A nested record read with T::fromJson; an error inside it is named by its path.
    template<typename T>
    std::optional<T> optionalRecord(size_t i) const
    {
        const std::optional<object> obj = optionalObject(i);
        if (!obj)
            return std::nullopt;
        try {
            return T::fromJson(*obj);
        } catch (JsonTypeError &error) {
            error.prependKey(m_keys[i]);
            throw;
        }
    }

    // A list of records, each element an object read with T::fromJson; absent or null
    // gives the empty list.
    template<typename T>
    QList<T> recordList(size_t i) const
    {
        QList<T> result;
        const std::optional<array> list = optionalArray(i);
        if (!list)
            return result;
        result.reserve(qsizetype(list->size()));
        qsizetype index = 0;
        for (const element item : *list) {
            try {
                result.emplaceBack(T::fromJson(toObject(item, {})));
            } catch (JsonTypeError &error) {
                error.prependIndex(index);
                error.prependKey(m_keys[i]);
                throw;
            }
            ++index;
        }
        return result;
    }

private:
    const Keys &m_keys;
    std::array<element, N> m_values;
    std::uint64_t m_seen = 0;
    std::uint64_t m_present = 0;
};

} // namespace json
} // namespace kiosk
