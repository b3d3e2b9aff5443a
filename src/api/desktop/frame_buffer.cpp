#include "api/desktop/frame_buffer.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>

namespace kiosk {

static_assert(FrameBuffer::padding >= qsizetype(simdjson::SIMDJSON_PADDING));

void FrameBuffer::reserve(qsizetype total)
{
    if (total <= m_capacity)
        return;
    // Grow by half at least so that a stream of small appends stays linear.
    const qsizetype capacity = std::max(total, m_capacity + m_capacity / 2);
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
