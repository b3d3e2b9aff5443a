// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Helpers shared by the record conversions: writing one keyed value, absent as null.

#include "api/desktop/wire/tessd_protocol_types.h"
#include "utils/json_writer.h"
#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace kiosk::record {

template<typename T>
concept WritableRecord = requires(const T &record, JsonWriter &writer) { record.writeJson(writer); };

inline void writeValue(JsonWriter &writer, std::int64_t value) { writer.intValue(value); }
inline void writeValue(JsonWriter &writer, double value) { writer.realValue(value); }
inline void writeValue(JsonWriter &writer, bool value) { writer.boolValue(value); }
inline void writeValue(JsonWriter &writer, const QString &value) { writer.stringValue(value); }
inline void writeValue(JsonWriter &writer, const QByteArray &value) { writer.utf8Value(value); }
inline void writeValue(JsonWriter &writer, const SharedBytes &value)
{
    writer.utf8Value(std::string_view(value.constData(), size_t(value.size())));
}

template<typename E>
    requires std::is_enum_v<E>
void writeValue(JsonWriter &writer, E value)
{
    writer.utf8Value(wireText(value));
}

template<WritableRecord T>
void writeValue(JsonWriter &writer, const T &value)
{
    value.writeJson(writer);
}

template<typename T>
void writeValue(JsonWriter &writer, const QList<T> &list)
{
    writer.beginArray();
    for (const T &item : list)
        writeValue(writer, item);
    writer.endArray();
}

template<typename T>
void writeValue(JsonWriter &writer, const std::optional<T> &value)
{
    if (value)
        writeValue(writer, *value);
    else
        writer.nullValue();
}

template<typename T>
void put(JsonWriter &writer, std::string_view key, const T &value)
{
    writer.key(key);
    writeValue(writer, value);
}

} // namespace kiosk::record
