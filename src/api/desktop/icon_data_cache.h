#pragma once

#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QMultiHash>

#include <list>

namespace kiosk {

// Decoded Base64 icons by the content of their text. Each controller state repeats every
// icon as a fresh text, so without this every fileset's icon would be decoded again on
// every conversion. Entries are found by a hash of the text's length and of a sample of its
// bytes, and confirmed by comparing the whole text; the least recently used are dropped beyond the bounds, so the
// cache does not grow as icons change.
class IconDataCache {
public:
    static constexpr qsizetype defaultMaxEntries = 4096;
    // Counts the kept text and the decoded bytes.
    static constexpr qsizetype defaultMaxBytes = 64 * 1024 * 1024;

    explicit IconDataCache(qsizetype maxEntries = defaultMaxEntries, qsizetype maxBytes = defaultMaxBytes);

    // The decoded bytes of a Base64 text (ASCII, as received). Throws FormatError when the
    // text is not valid Base64; invalid texts are not kept.
    QByteArray decode(const SharedBytes &base64);

    qsizetype size() const { return qsizetype(m_entries.size()); }
    qsizetype bytes() const { return m_bytes; }
    qsizetype decodeCount() const { return m_decodeCount; }
    qsizetype hitCount() const { return m_hitCount; }
    void clear();

    // The cache the conversions use.
    static IconDataCache &shared();

private:
    struct Entry {
        size_t hash;
        // The cache's own copy when the text was a slice: a kept entry must not keep the
        // whole message it came from alive.
        QByteArray text;
        QByteArray data;
        qsizetype cost() const { return text.size() + data.size(); }
    };
    using Entries = std::list<Entry>;

    static size_t keyOf(QByteArrayView text);
    void evict();

    qsizetype m_maxEntries;
    qsizetype m_maxBytes;
    Entries m_entries; // most recently used first
    QMultiHash<size_t, Entries::iterator> m_index;
    qsizetype m_bytes = 0;
    qsizetype m_decodeCount = 0;
    qsizetype m_hitCount = 0;
};

} // namespace kiosk
