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
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd()) {
            m_entries[*found].second = std::move(value);
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append(Entry(key, std::move(value)));
    }

    bool contains(const K &key) const { return m_index.contains(key); }

    // Removes the key; the others keep their order. False when it was not there.
    bool remove(const K &key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.constEnd())
            return false;
        const qsizetype at = *found;
        m_index.erase(found);
        m_entries.removeAt(at);
        for (auto it = m_index.begin(); it != m_index.end(); ++it) {
            if (*it > at)
                --*it;
        }
        return true;
    }

    // The value under key, or nullptr.
    const V *find(const K &key) const
    {
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? nullptr : &m_entries[*found].second;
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
    QList<Entry> m_entries;
    QHash<K, qsizetype> m_index;
};

} // namespace kiosk
