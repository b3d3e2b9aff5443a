// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace kiosk {

// Immutable bytes whose storage is shared instead of copied: either a QByteArray's (itself
// implicitly shared) or a slice of a larger block that the slice keeps alive, such as the
// parsed document of a received message. A controller state carries megabytes of icon
// texts; as slices they cost nothing to read, where copies would cost as much as parsing.
//
// A slice keeps its whole block alive: whatever keeps bytes for longer than the record they
// came from (a cache, a request waiting on the daemon) takes owned() or toByteArray().
class SharedBytes {
public:
    SharedBytes() = default;
    // Shares the array's bytes the implicit-sharing way (no copy).
    SharedBytes(const QByteArray &bytes) : m_bytes(bytes) {}
    SharedBytes(QByteArray &&bytes) : m_bytes(std::move(bytes)) {}

    // The bytes in `bytes`, which lie in memory that `owner` keeps alive.
    static SharedBytes slice(std::shared_ptr<const void> owner, QByteArrayView bytes);

    QByteArrayView view() const { return m_bytes; }
    const char *constData() const { return m_bytes.constData(); }
    qsizetype size() const { return m_bytes.size(); }

    // True when these bytes keep a larger block alive.
    bool isSlice() const { return m_owner != nullptr; }
    // The same bytes, owned by themselves alone (a copy when this is a slice).
    SharedBytes owned() const { return SharedBytes(toByteArray()); }
    // The bytes as a self-contained QByteArray (a copy when this is a slice).
    QByteArray toByteArray() const;

    friend bool operator==(const SharedBytes &a, const SharedBytes &b) noexcept { return a.view() == b.view(); }

private:
    // For a slice, a raw-data array over the owner's memory: never handed out as such, since
    // a copy of it would not keep the owner alive.
    QByteArray m_bytes;
    std::shared_ptr<const void> m_owner;
};

} // namespace kiosk
