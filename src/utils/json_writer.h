// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

namespace kiosk {

// The program's one JSON writer. It emits compact JSON (no blanks, no line breaks) into
// one growing buffer, keys exactly in the order they are written. Strings are written as
// UTF-8 with the escapes JSON requires (quote, backslash, control characters); every
// other character, non-ASCII included, goes out as its own UTF-8 bytes.
//
// Numbers keep their kind: an integer is written without fraction, a real always with a
// fraction or an exponent ("3.0", "1e+21"), so a reader that tells the two apart reads
// back what was written. Reals use the shortest text that reads back as the same double.
// JSON has no text for NaN or infinity; those are written as null.
//
// Commas are placed automatically; the caller only has to pair begin/end calls and write
// a key before each value inside an object.
class JsonWriter {
public:
    explicit JsonWriter(qsizetype reserve = 256);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // An object key (escaped like any string).
    void key(std::string_view name);

    void nullValue();
    void boolValue(bool value);
    void intValue(std::int64_t value);
    void realValue(double value);
    // A string given as UTF-16; unpaired surrogates become U+FFFD.
    void stringValue(QStringView value);
    // A string given as UTF-8 bytes (written as they are, apart from the escapes).
    void utf8Value(std::string_view value);
    void utf8Value(const QByteArray &value) { utf8Value(std::string_view(value.constData(), size_t(value.size()))); }
    // Already serialised JSON, inserted as one value without any check.
    void rawValue(std::string_view json);

    const QByteArray &buffer() const { return m_buffer; }
    QByteArray take();

private:
    void separate()
    {
        if (m_needComma)
            m_buffer.append(',');
        m_needComma = true;
    }
    void appendEscaped(const char *data, size_t size);
    void appendEscapedFrom(qsizetype start);

    QByteArray m_buffer;
    bool m_needComma = false;
};

} // namespace kiosk
