// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/json_reader.h"

namespace kiosk {

namespace {

// Tells whether a prefix joins without a dot: "fileset" and "[2]" give "fileset[2]", while "[2]"
// and "id" give "[2].id".
bool continuesPath(const QString &path)
{
    return path.isEmpty() || path.startsWith(QLatin1Char('['));
}

} // namespace

JsonTypeError::JsonTypeError(QString path, QString expected, QString found)
    : m_path(std::move(path)), m_expected(std::move(expected)), m_found(std::move(found))
{
}

QString JsonTypeError::toString() const
{
    return QStringLiteral("JsonTypeError: \"%1\" expected %2, found %3").arg(m_path, m_expected, m_found);
}

QString JsonTypeError::key() const
{
    QString path = m_path;
    // List positions go first: "a.b[2][0]" shrinks to "a.b", which yields "b". A path of just
    // "[2]" yields an empty key.
    while (path.endsWith(QLatin1Char(']'))) {
        const qsizetype open = path.lastIndexOf(QLatin1Char('['));
        if (open < 0)
            break;
        path.truncate(open);
    }
    // Without a dot lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
}

void JsonTypeError::prependKey(std::string_view key)
{
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    // Both branches are made QString because with QStringBuilder the two sums would differ in
    // type, which the conditional operator cannot join.
    m_path = continuesPath(m_path) ? QString(name + m_path) : QString(name + QLatin1Char('.') + m_path);
}

// For a list item, this must run before prependKey adds the list's key. An item that is itself of
// the wrong kind arrives with an empty path, which becomes "[2]" without a trailing dot.
void JsonTypeError::prependIndex(qsizetype index)
{
    const QString position = QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    m_path = continuesPath(m_path) ? QString(position + m_path) : QString(position + QLatin1Char('.') + m_path);
}

namespace json {

QString kindName(const element &value)
{
    switch (value.type()) {
    case simdjson::dom::element_type::ARRAY: return QStringLiteral("a list");
    case simdjson::dom::element_type::OBJECT: return QStringLiteral("an object");
    case simdjson::dom::element_type::INT64:
    // simdjson uses this type for integers above the signed 64-bit maximum; in an error both count
    // as the same kind.
    case simdjson::dom::element_type::UINT64: return QStringLiteral("an integer");
    case simdjson::dom::element_type::DOUBLE: return QStringLiteral("a real number");
    case simdjson::dom::element_type::STRING: return QStringLiteral("a text");
    case simdjson::dom::element_type::BOOL: return QStringLiteral("a truth value");
    case simdjson::dom::element_type::NULL_VALUE: return QStringLiteral("null");
    }
    return QStringLiteral("an unknown value");
}

void throwTypeError(std::string_view key, const char *expected, const element &found)
{
    throw JsonTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())), QString::fromLatin1(expected),
                        kindName(found));
}

std::optional<std::int64_t> optionalInt(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toInt(*value, key);
}

std::optional<double> optionalReal(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toReal(*value, key);
}

std::optional<bool> optionalBool(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toBool(*value, key);
}

std::optional<QString> optionalString(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toString(*value, key);
}

// Copies nothing, unlike optionalString: the view must not be used after the parsed document is
// gone.
std::optional<std::string_view> optionalUtf8(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toUtf8(*value, key);
}

std::optional<object> optionalObject(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toObject(*value, key);
}

std::optional<array> optionalArray(const object &obj, std::string_view key)
{
    const std::optional<element> value = field(obj, key);
    if (!value)
        return std::nullopt;
    return toArray(*value, key);
}

// The fallback does not hide a wrong kind: a text under key still throws from optionalInt.
std::int64_t intOr(const object &obj, std::string_view key, std::int64_t fallback)
{
    return optionalInt(obj, key).value_or(fallback);
}

double realOr(const object &obj, std::string_view key, double fallback)
{
    return optionalReal(obj, key).value_or(fallback);
}

bool boolOr(const object &obj, std::string_view key, bool fallback)
{
    return optionalBool(obj, key).value_or(fallback);
}

// An empty text under key is a value and is returned as such, not replaced by the fallback.
QString stringOr(const object &obj, std::string_view key, const QString &fallback)
{
    const std::optional<element> value = field(obj, key);
    return value ? toString(*value, key) : fallback;
}

} // namespace json
} // namespace kiosk
