// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHash>
#include <QList>

#include <utility>

namespace kiosk {

// A map that iterates in the order its keys were first inserted. Replacing the value of a
// key keeps the key's place.
template<typename K, typename V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    void insert(const K &key, V value)
    {
        const qsizetype at = indexOf(key);
        if (at >= 0) {
            m_entries[at].second = std::move(value);
            return;
        }
        m_entries.append(Entry(key, std::move(value)));
        if (!m_index.isEmpty())
            m_index.insert(key, m_entries.size() - 1);
        else if (m_entries.size() > smallSize)
            buildIndex();
    }

    bool contains(const K &key) const { return indexOf(key) >= 0; }

    // Removes the key; the others keep their order. False when it was not there.
    bool remove(const K &key)
    {
        const qsizetype at = indexOf(key);
        if (at < 0)
            return false;
        m_entries.removeAt(at);
        if (m_index.isEmpty())
            return true;
        m_index.remove(key);
        for (auto it = m_index.begin(); it != m_index.end(); ++it) {
            if (*it > at)
                --*it;
        }
        return true;
    }

    // The value under key, or nullptr.
    const V *find(const K &key) const
    {
        const qsizetype at = indexOf(key);
        return at < 0 ? nullptr : &m_entries[at].second;
    }

    V value(const K &key, const V &fallback = V()) const
    {
        const V *found = find(key);
        return found ? *found : fallback;
    }

    QList<K> keys() const
    {
        QList<K> result;
        result.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            result.append(entry.first);
        return result;
    }

    QList<V> values() const
    {
        QList<V> result;
        result.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            result.append(entry.second);
        return result;
    }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Room for `count` entries without regrowing.
    void reserve(qsizetype count)
    {
        m_entries.reserve(count);
        if (count > smallSize)
            m_index.reserve(count);
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

private:
    // Up to this many entries the keys are looked up by a scan and no index is kept: most
    // maps (a category's children) are that small, and a hash table costs far more memory
    // than its few entries.
    static constexpr qsizetype smallSize = 8;

    qsizetype indexOf(const K &key) const
    {
        if (m_index.isEmpty()) {
            for (qsizetype i = 0; i < m_entries.size(); ++i) {
                if (m_entries[i].first == key)
                    return i;
            }
            return -1;
        }
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? -1 : *found;
    }

    void buildIndex()
    {
        m_index.reserve(m_entries.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_index.insert(m_entries[i].first, i);
    }

    QList<Entry> m_entries;
    // Empty while there are at most smallSize entries.
    QHash<K, qsizetype> m_index;
};

} // namespace kiosk
