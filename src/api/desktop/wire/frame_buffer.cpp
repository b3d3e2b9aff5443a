// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/frame_buffer.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kiosk {

static_assert(FrameBuffer::padding >= qsizetype(simdjson::SIMDJSON_PADDING));

namespace {
constexpr qsizetype largeFrame = qsizetype(4) << 20;
}

void FrameBuffer::reserve(qsizetype total)
{
    if (total <= m_capacity)
        return;
    // Grow by half at least so that a stream of small appends stays linear. A large frame's
    // announced size gets an eighth to spare: the next state of the same catalog is often a
    // few bytes longer, and would otherwise move into a buffer whose every page is new.
    const qsizetype roomy = total >= largeFrame ? total + total / 8 : total;
    const qsizetype capacity = std::max(roomy, m_capacity + m_capacity / 2);
    auto data = std::make_unique_for_overwrite<char[]>(size_t(capacity + padding));
    if (m_size > 0)
        std::memcpy(data.get(), m_data.get(), size_t(m_size));
    m_data = std::move(data);
    m_capacity = capacity;
    clearPadding();
}

void FrameBuffer::append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    std::memcpy(appendSpace(bytes.size()), bytes.data(), size_t(bytes.size()));
    commit(bytes.size());
}

void FrameBuffer::appendStreaming(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    char *out = appendSpace(bytes.size());
    const char *in = bytes.data();
    qsizetype left = bytes.size();
#if defined(__SSE2__)
    // Non-temporal stores write the frame to memory without first reading each cache line
    // (it would be evicted long before the parse reaches it anyway).
    while (left > 0 && (reinterpret_cast<quintptr>(out) & 15) != 0) {
        *out++ = *in++;
        --left;
    }
    for (; left >= 64; left -= 64, in += 64, out += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 48));
        _mm_stream_si128(reinterpret_cast<__m128i *>(out), a);
        _mm_stream_si128(reinterpret_cast<__m128i *>(out + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i *>(out + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i *>(out + 48), d);
    }
    _mm_sfence();
#endif
    std::memcpy(out, in, size_t(left));
    commit(bytes.size());
}

char *FrameBuffer::appendSpace(qsizetype count)
{
    reserve(m_size + count);
    return m_data.get() + m_size;
}

void FrameBuffer::commit(qsizetype count)
{
    Q_ASSERT(count >= 0 && m_size + count <= m_capacity);
    m_size += count;
    clearPadding();
}

void FrameBuffer::dropFront(qsizetype count)
{
    Q_ASSERT(count >= 0 && count <= m_size);
    if (count == 0)
        return;
    m_size -= count;
    if (m_size > 0)
        std::memmove(m_data.get(), m_data.get() + count, size_t(m_size));
    clearPadding();
}

void FrameBuffer::release()
{
    m_data.reset();
    m_size = 0;
    m_capacity = 0;
}

void FrameBuffer::clearPadding()
{
    // The reader may look at these bytes; their value does not matter, but defined bytes
    // keep memory checkers quiet and the behaviour reproducible.
    if (m_data)
        std::memset(m_data.get() + m_size, 0, size_t(padding));
}

} // namespace kiosk
