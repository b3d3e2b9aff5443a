// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QHash>
#include <QMultiHash>

#include <list>

namespace kiosk {

// Decoded Base64 icons by the content of their text. Each controller state repeats every
// icon as a fresh text, so without this every fileset's icon would be decoded again on
// every conversion. Entries are found by a hash of the text's length and of a sample of its
// bytes, and confirmed by comparing the whole text; the least recently used are dropped
// beyond the bounds, so the cache does not grow as icons change.
//
// An entry keeps the text it was last found by as it was handed in (a slice of the parsed
// state, which the catalog's records hold anyway) instead of a copy of its own: a copy of
// every icon's Base64 text was a third of the memory a large catalog costs. So that a slice
// does not keep an older state alive, a conversion of the whole catalog is framed by
// beginPass/endPass, and endPass drops the entries that pass did not ask for. Outside a pass
// (one fileset's details, say) the text is copied as before: nothing would drop the entry.
class IconDataCache {
public:
    static constexpr qsizetype defaultMaxEntries = 4096;
    // Counts the kept text and the decoded bytes.
    static constexpr qsizetype defaultMaxBytes = 64 * 1024 * 1024;

    explicit IconDataCache(qsizetype maxEntries = defaultMaxEntries, qsizetype maxBytes = defaultMaxBytes);

    // The decoded bytes of a Base64 text (ASCII, as received). Throws FormatError when the
    // text is not valid Base64; invalid texts are not kept.
    QByteArray decode(const SharedBytes &base64);

    // Frame a conversion of the whole catalog: endPass drops every entry that decode was not
    // asked for since beginPass (icons the catalog no longer holds).
    void beginPass();
    void endPass();
    // Counts, for the pass, as asked for the icon whose decoded bytes these are (the very
    // buffer decode returned: a view model that was kept instead of made again).
    void keep(const QByteArray &decoded);
    // Ends a pass that failed half-way without dropping anything.
    void abandonPass() { m_inPass = false; }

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
        // The text as last handed in; replaced by every hit, so that it lies in the newest
        // state rather than in the one it was first seen in.
        SharedBytes text;
        QByteArray data;
        quint64 pass = 0;
        qsizetype cost() const { return text.size() + data.size(); }
    };
    using Entries = std::list<Entry>;

    static size_t keyOf(QByteArrayView text);
    void evict();

    qsizetype m_maxEntries;
    qsizetype m_maxBytes;
    Entries m_entries; // most recently used first
    QMultiHash<size_t, Entries::iterator> m_index;
    QHash<const char *, Entries::iterator> m_byData;
    qsizetype m_bytes = 0;
    qsizetype m_decodeCount = 0;
    qsizetype m_hitCount = 0;
    quint64 m_pass = 0;
    bool m_inPass = false;
};

} // namespace kiosk
