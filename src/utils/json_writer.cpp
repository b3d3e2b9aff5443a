// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/json_writer.h"

#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kiosk {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

constexpr bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// True when one of the eight bytes of x needs an escape. Each test is the usual exact
// "some byte is zero / less than n" word test, so the answer is exact for the word.
inline bool wordNeedsEscape(std::uint64_t x)
{
    const std::uint64_t control = (x - kOnes * 0x20) & ~x & kHighs;
    const std::uint64_t q = x ^ (kOnes * '"');
    const std::uint64_t quote = (q - kOnes) & ~q & kHighs;
    const std::uint64_t b = x ^ (kOnes * '\\');
    const std::uint64_t backslash = (b - kOnes) & ~b & kHighs;
    return (control | quote | backslash) != 0;
}

// Index of the first byte that needs an escape, or size when there is none. Long strings
// (icons run to tens of kilobytes) are checked eight bytes at a time.
size_t findEscape(const char *data, size_t size)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i controlLimit = _mm_set1_epi8(0x1f);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (i + 16 <= size) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // Unsigned c <= 0x1f is max(c, 0x1f) == 0x1f.
        const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(chunk, controlLimit), controlLimit);
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash));
        const int mask = _mm_movemask_epi8(_mm_or_si128(control, special));
        if (mask != 0)
            return i + size_t(__builtin_ctz(unsigned(mask)));
        i += 16;
    }
#endif
    while (i + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (wordNeedsEscape(word)) {
            for (size_t j = i; j < i + 8; ++j) {
                if (needsEscape(static_cast<unsigned char>(data[j])))
                    return j;
            }
        }
        i += 8;
    }
    for (; i < size; ++i) {
        if (needsEscape(static_cast<unsigned char>(data[i])))
            return i;
    }
    return size;
}

void appendEscape(QByteArray &out, unsigned char c)
{
    switch (c) {
    case '"': out.append("\\\"", 2); return;
    case '\\': out.append("\\\\", 2); return;
    case '\b': out.append("\\b", 2); return;
    case '\f': out.append("\\f", 2); return;
    case '\n': out.append("\\n", 2); return;
    case '\r': out.append("\\r", 2); return;
    case '\t': out.append("\\t", 2); return;
    default: {
        static constexpr char hex[] = "0123456789abcdef";
        const char seq[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        out.append(seq, 6);
    }
    }
}

} // namespace

JsonWriter::JsonWriter(qsizetype reserve)
{
    m_buffer.reserve(reserve);
}

void JsonWriter::beginObject()
{
    separate();
    m_buffer.append('{');
    m_needComma = false;
}

void JsonWriter::endObject()
{
    m_buffer.append('}');
    m_needComma = true;
}

void JsonWriter::beginArray()
{
    separate();
    m_buffer.append('[');
    m_needComma = false;
}

void JsonWriter::endArray()
{
    m_buffer.append(']');
    m_needComma = true;
}

void JsonWriter::key(std::string_view name)
{
    separate();
    m_buffer.append('"');
    appendEscaped(name.data(), name.size());
    m_buffer.append("\":", 2);
    m_needComma = false;
}

void JsonWriter::nullValue()
{
    separate();
    m_buffer.append("null", 4);
}

void JsonWriter::boolValue(bool value)
{
    separate();
    if (value)
        m_buffer.append("true", 4);
    else
        m_buffer.append("false", 5);
}

void JsonWriter::intValue(std::int64_t value)
{
    separate();
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    m_buffer.append(text, result.ptr - text);
}

void JsonWriter::realValue(double value)
{
    if (!std::isfinite(value)) {
        nullValue();
        return;
    }
    separate();
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    const std::string_view written(text, size_t(result.ptr - text));
    m_buffer.append(text, result.ptr - text);
    // The shortest form of 3.0 is "3", which a reader would take for an integer.
    if (written.find_first_of(".e") == std::string_view::npos)
        m_buffer.append(".0", 2);
}

void JsonWriter::stringValue(QStringView value)
{
    separate();
    m_buffer.append('"');
    const qsizetype start = m_buffer.size();
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    m_buffer.resize(start + encoder.requiredSpace(value.size()));
    char *end = encoder.appendToBuffer(m_buffer.data() + start, value);
    m_buffer.resize(end - m_buffer.constData());
    appendEscapedFrom(start);
    m_buffer.append('"');
}

void JsonWriter::utf8Value(std::string_view value)
{
    separate();
    m_buffer.append('"');
    appendEscaped(value.data(), value.size());
    m_buffer.append('"');
}

void JsonWriter::rawValue(std::string_view json)
{
    separate();
    m_buffer.append(json.data(), qsizetype(json.size()));
}

QByteArray JsonWriter::take()
{
    m_needComma = false;
    return std::exchange(m_buffer, QByteArray());
}

void JsonWriter::appendEscaped(const char *data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const size_t next = done + findEscape(data + done, size - done);
        m_buffer.append(data + done, qsizetype(next - done));
        if (next == size)
            break;
        appendEscape(m_buffer, static_cast<unsigned char>(data[next]));
        done = next + 1;
    }
}

// Escapes, in place, the UTF-8 text that was encoded straight into the buffer from start
// on. Text without anything to escape (nearly all of it) is left where it is.
void JsonWriter::appendEscapedFrom(qsizetype start)
{
    const size_t length = size_t(m_buffer.size() - start);
    const size_t first = findEscape(m_buffer.constData() + start, length);
    if (first == length)
        return;
    const qsizetype cut = start + qsizetype(first);
    const QByteArray tail(m_buffer.constData() + cut, m_buffer.size() - cut);
    m_buffer.truncate(cut);
    appendEscaped(tail.constData(), size_t(tail.size()));
}

} // namespace kiosk
