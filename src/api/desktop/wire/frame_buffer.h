// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

namespace kiosk {

// Bytes that are followed by at least FrameBuffer::padding readable bytes, so that the
// JSON reader can parse them in place instead of copying them into a padded buffer.
struct PaddedBytes {
    const char *data = nullptr;
    qsizetype size = 0;
};

// The receive buffer of one connection: a contiguous byte array that keeps its capacity from
// frame to frame, so that a large controller state is read into memory that is already
// mapped instead of fresh pages each time. There are always `padding` allocated bytes after
// the last byte held.
class FrameBuffer {
public:
    static constexpr qsizetype padding = 64; // SIMDJSON_PADDING, checked in the .cpp

    FrameBuffer() = default;
    FrameBuffer(const FrameBuffer &) = delete;
    FrameBuffer &operator=(const FrameBuffer &) = delete;

    const char *data() const { return m_data.get(); }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    qsizetype capacity() const { return m_capacity; }

    // Makes room for `total` bytes (plus padding) without changing what is held.
    void reserve(qsizetype total);
    void append(QByteArrayView bytes);
    // The same for the bytes of a frame too large to stay in the cache until it is parsed.
    void appendStreaming(QByteArrayView bytes);
    // Room for `count` more bytes at the end; fill it, then call commit with what was written.
    char *appendSpace(qsizetype count);
    void commit(qsizetype count);
    // Drops the first `count` bytes; the rest moves to the front.
    void dropFront(qsizetype count);
    // Forgets the bytes but keeps the memory for the next frame.
    void clear() { m_size = 0; }
    // Forgets the bytes and frees the memory.
    void release();

private:
    void clearPadding();

    std::unique_ptr<char[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0; // bytes usable for data; `padding` more are allocated
};

} // namespace kiosk
