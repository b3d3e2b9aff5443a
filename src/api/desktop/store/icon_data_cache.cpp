// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/store/icon_data_cache.h"

#include "utils/format_error.h"
#include "utils/strict_base64.h"

namespace kiosk {

IconDataCache::IconDataCache(qsizetype maxEntries, qsizetype maxBytes)
    : m_maxEntries(qMax<qsizetype>(1, maxEntries)), m_maxBytes(maxBytes)
{
}

size_t IconDataCache::keyOf(QByteArrayView text)
{
    // The key hashes the length and a sample of the text (its ends and sixteen blocks spread
    // over it), not every byte: a hit compares the whole text anyway, so the key only has to
    // keep different icons apart most of the time, and hashing all of every icon on every
    // state would cost about as much as decoding it.
    constexpr qsizetype block = 32;
    constexpr qsizetype blocks = 16;
    const qsizetype size = text.size();
    if (size <= block * (blocks + 2))
        return qHash(text, size_t(size));
    size_t hash = qHash(QByteArrayView(text.constData(), block), size_t(size));
    const qsizetype step = (size - block) / (blocks + 1);
    for (qsizetype i = 1; i <= blocks; ++i)
        hash = qHash(QByteArrayView(text.constData() + i * step, block), hash);
    return qHash(QByteArrayView(text.constData() + size - block, block), hash);
}

QByteArray IconDataCache::decode(const SharedBytes &base64)
{
    const size_t key = keyOf(base64.view());
    for (auto it = m_index.constFind(key); it != m_index.constEnd() && it.key() == key; ++it) {
        const Entries::iterator entry = it.value();
        if (base64.view() == entry->text.view()) {
            ++m_hitCount;
            if (m_inPass) {
                entry->text = base64;
                entry->pass = m_pass;
            }
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return entry->data;
        }
    }

    std::optional<QByteArray> data = decodeBase64Strict(base64.view());
    ++m_decodeCount;
    if (!data)
        throw FormatError(QStringLiteral("Invalid Base64 icon data"));

    m_entries.push_front(Entry{key, m_inPass ? base64 : base64.owned(), *data, m_pass});
    m_index.insert(key, m_entries.begin());
    if (!m_entries.front().data.isEmpty())
        m_byData.insert(m_entries.front().data.constData(), m_entries.begin());
    m_bytes += m_entries.front().cost();
    evict();
    return *data;
}

void IconDataCache::evict()
{
    // An icon larger than the whole bound is returned but not kept.
    while (!m_entries.empty() && (qsizetype(m_entries.size()) > m_maxEntries || m_bytes > m_maxBytes)) {
        const Entries::iterator last = std::prev(m_entries.end());
        m_index.remove(last->hash, last);
        m_byData.remove(last->data.constData());
        m_bytes -= last->cost();
        m_entries.erase(last);
    }
}

void IconDataCache::beginPass()
{
    ++m_pass;
    m_inPass = true;
}

void IconDataCache::endPass()
{
    m_inPass = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->pass == m_pass) {
            ++entry;
            continue;
        }
        m_index.remove(entry->hash, entry);
        m_byData.remove(entry->data.constData());
        m_bytes -= entry->cost();
        entry = m_entries.erase(entry);
    }
}

void IconDataCache::keep(const QByteArray &decoded)
{
    if (!m_inPass || decoded.isEmpty())
        return;
    const auto found = m_byData.constFind(decoded.constData());
    if (found == m_byData.constEnd() || (*found)->data.size() != decoded.size())
        return;
    (*found)->pass = m_pass;
    m_entries.splice(m_entries.begin(), m_entries, *found);
}

void IconDataCache::clear()
{
    m_entries.clear();
    m_index.clear();
    m_byData.clear();
    m_bytes = 0;
    m_decodeCount = 0;
    m_hitCount = 0;
    m_inPass = false;
}

IconDataCache &IconDataCache::shared()
{
    static IconDataCache cache;
    return cache;
}

} // namespace kiosk
