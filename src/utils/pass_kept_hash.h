// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHash>

#include <utility>

namespace kiosk {

// A hash whose entries last as long as each pass names them again. A pass (one state, one
// list) begins with beginPass(), keeps the entries it still has a use for and puts the new
// ones; endPass() then drops what it did not name. Updated in place like this, a pass that
// changes one entry of 50,000 touches one, where building a new table would copy them all.
template <typename Key, typename Value>
class PassKeptHash {
public:
    // Begins a pass that names about `expected` entries.
    void beginPass(qsizetype expected)
    {
        ++m_pass;
        m_entries.reserve(expected);
    }

    // The entry of `key`, or null; looking does not keep it.
    const Value *find(const Key &key) const
    {
        const auto found = m_entries.constFind(key);
        return found == m_entries.constEnd() ? nullptr : &found->value;
    }

    // Keeps the entry of `key` for this pass and gives it to be changed; null (and nothing
    // kept) when there is none.
    Value *keep(const Key &key)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return nullptr;
        found->pass = m_pass;
        return &found->value;
    }

    // Sets the entry of `key` (replacing one there is), kept for this pass.
    void put(const Key &key, Value value) { m_entries.insert(key, Entry{std::move(value), m_pass}); }

    // Drops every entry this pass neither kept nor put.
    void endPass()
    {
        const quint64 pass = m_pass;
        m_entries.removeIf([pass](const auto &entry) { return entry.value().pass != pass; });
    }

    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry {
        Value value;
        quint64 pass = 0;
    };

    QHash<Key, Entry> m_entries;
    quint64 m_pass = 0;
};

} // namespace kiosk
