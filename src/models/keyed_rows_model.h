// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kiosk {

// The rows of a KeyedRowsModel. Each row is held by pointer, so moving a row or shifting the
// rows after it moves pointers, never the rows themselves. While the model replaces its
// content the storage may hold a gap (slots that belong to no row): runs of rows are then
// removed or inserted in one pass over the list instead of shifting the rest once per run,
// and at() sees the list the views are told about at every signal.
template<typename Row>
class KeyedRowList {
public:
    qsizetype size() const { return qsizetype(m_slots.size()) - m_gapLength; }
    bool isEmpty() const { return size() == 0; }
    const Row &at(qsizetype i) const { return *m_slots[slotOf(i)]; }
    const Row &operator[](qsizetype i) const { return at(i); }
    // A copy of the rows, in order.
    QList<Row> toList() const { return QList<Row>(begin(), end()); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row *;
        using reference = const Row &;
        const_iterator(const KeyedRowList *list, qsizetype i) : m_list(list), m_i(i) {}
        reference operator*() const { return m_list->at(m_i); }
        pointer operator->() const { return &m_list->at(m_i); }
        const_iterator &operator++() { ++m_i; return *this; }
        const_iterator operator++(int) { const_iterator before = *this; ++m_i; return before; }
        bool operator==(const const_iterator &other) const { return m_i == other.m_i; }
        bool operator!=(const const_iterator &other) const { return m_i != other.m_i; }

    private:
        const KeyedRowList *m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    template<typename, typename>
    friend class KeyedRowsModel;

    qsizetype slotOf(qsizetype i) const { return i < m_gapStart ? i : i + m_gapLength; }

    std::vector<std::unique_ptr<Row>> m_slots;
    qsizetype m_gapStart = 0;
    qsizetype m_gapLength = 0;
};

// A list model whose rows carry a unique key and which takes a whole new list at a time,
// telling the views only what changed: rows that left are removed, rows that came are
// inserted, rows that changed place are moved, and rows whose content changed get
// dataChanged for the roles that differ. A view therefore keeps the delegates (and their
// local state, focus, hover) of every row that stays, however often the list is replaced.
//
// Moves are kept to a minimum: the rows that keep their relative order (the longest
// increasing run of their new positions) stay where they are and only the others move.
// When more than kMaxSingleMoves rows would move (a new sort order), the views get one
// layout change instead, as a sorting proxy gives: the rows' persistent indexes follow them.
//
// A replacement costs time in proportion to the rows of both lists (plus, for each row
// that moves on its own, the rows it passes): removals and insertions are done in one pass
// each, and a key's new position is found through a hash.
//
// Derived classes provide the key of a row and the roles that differ between an old and a
// new version of the same row.
template<typename Row, typename Key = qint64>
class KeyedRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Beyond this many rows moving on their own, a replacement is one layout change.
    static constexpr int kMaxSingleMoves = 100;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    const KeyedRowList<Row> &rows() const { return m_rows; }

    // The row of `key`, or -1.
    int rowOf(const Key &key) const { return m_rowOfKey.value(key, -1); }

protected:
    virtual Key keyOf(const Row &row) const = 0;
    // The roles whose value differs between `before` and `after` (rows of the same key);
    // empty when nothing visible changed.
    virtual QList<int> changedRoles(const Row &before, const Row &after) const = 0;

    // Makes `rows` the content. A key given twice keeps its first row only (rows are told
    // apart by key).
    void replaceRows(QList<Row> rows)
    {
        QHash<Key, int> newIndex;
        newIndex.reserve(rows.size());
        bool duplicates = false;
        for (int i = 0; i < rows.size(); ++i) {
            if (!newIndex.contains(keyOf(rows.at(i))))
                newIndex.insert(keyOf(rows.at(i)), i);
            else
                duplicates = true;
        }
        if (duplicates) {
            // Drop the later rows of a key in one pass, then index the rest again.
            QList<Row> unique;
            unique.reserve(newIndex.size());
            for (int i = 0; i < rows.size(); ++i) {
                if (newIndex.value(keyOf(rows.at(i))) == i)
                    unique.append(std::move(rows[i]));
            }
            rows = std::move(unique);
            for (int i = 0; i < rows.size(); ++i)
                newIndex[keyOf(rows.at(i))] = i;
        }

        removeRowsNotIn(newIndex);
        moveRowsIntoOrder(newIndex);
        insertAndUpdate(std::move(rows));
        reindex();
    }

    // Rebuilds the key index.
    void reindex()
    {
        m_rowOfKey.clear();
        m_rowOfKey.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_rowOfKey.insert(keyOf(m_rows.at(i)), i);
    }

    KeyedRowList<Row> m_rows;

private:
    using Slots = std::vector<std::unique_ptr<Row>>;

    void setGap(qsizetype start, qsizetype length)
    {
        m_rows.m_gapStart = start;
        m_rows.m_gapLength = length;
    }

    void removeRowsNotIn(const QHash<Key, int> &newIndex)
    {
        // From the front: the rows that stay are gathered before a gap, the rows not yet
        // looked at follow it, so each row is moved at most once. One signal per run of
        // neighbouring rows.
        Slots &slots = m_rows.m_slots;
        const qsizetype n = qsizetype(slots.size());
        qsizetype kept = 0;
        qsizetype next = 0;
        while (next < n) {
            if (newIndex.contains(keyOf(*slots[next]))) {
                if (kept != next)
                    slots[kept] = std::move(slots[next]);
                ++kept;
                ++next;
                continue;
            }
            qsizetype end = next;
            while (end < n && !newIndex.contains(keyOf(*slots[end])))
                ++end;
            setGap(kept, next - kept);
            beginRemoveRows(QModelIndex(), int(kept), int(kept + end - next - 1));
            for (qsizetype i = next; i < end; ++i)
                slots[i].reset();
            setGap(kept, end - kept);
            endRemoveRows();
            next = end;
        }
        slots.resize(kept);
        setGap(0, 0);
    }

    // The positions (into `sequence`) of a longest strictly increasing subsequence.
    static std::vector<bool> longestIncreasingRun(const std::vector<int> &sequence)
    {
        const int n = int(sequence.size());
        std::vector<int> tails;        // tails[k]: position of the smallest tail of a run of length k+1
        std::vector<int> previous(n, -1);
        for (int i = 0; i < n; ++i) {
            const auto it = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                             [&](int position, int value) { return sequence[position] < value; });
            if (it != tails.begin())
                previous[i] = *(it - 1);
            if (it == tails.end())
                tails.push_back(i);
            else
                *it = i;
        }
        std::vector<bool> inRun(n, false);
        for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
            inRun[i] = true;
        return inRun;
    }

    void moveRowsIntoOrder(const QHash<Key, int> &newIndex)
    {
        Slots &slots = m_rows.m_slots;
        const int n = int(slots.size());
        std::vector<int> targets(n);
        for (int i = 0; i < n; ++i)
            targets[i] = newIndex.value(keyOf(*slots[i]));
        if (std::is_sorted(targets.begin(), targets.end()))
            return;

        const std::vector<bool> stays = longestIncreasingRun(targets);
        // The rows in their wanted order.
        std::vector<int> wanted(n); // current indexes, by new order
        for (int i = 0; i < n; ++i)
            wanted[i] = i;
        std::sort(wanted.begin(), wanted.end(), [&](int a, int b) { return targets[a] < targets[b]; });
        const int moving = int(std::count(stays.begin(), stays.end(), false));
        if (moving > kMaxSingleMoves) {
            reorderAtOnce(wanted);
            return;
        }

        std::vector<const Row *> rowsInOrder(n);
        std::vector<bool> fixed(n);
        for (int w = 0; w < n; ++w) {
            rowsInOrder[w] = slots[wanted[w]].get();
            fixed[w] = stays[wanted[w]];
        }

        // From the last wanted row to the first: a row that does not stay goes right before
        // the row that must follow it (or to the end). Every row after it is then already
        // in its final relative order, so each moving row moves exactly once.
        // `anchor` is the position of the row placed last. Every staying row still to place
        // is before it, so the next staying row wanted is the last staying row before the
        // anchor: only moving rows (not yet moved) stand between, and each of them is passed
        // over once. A moving row may be anywhere and is looked for in the whole list.
        int anchor = n; // the position before which the current row must stand
        for (int w = n - 1; w >= 0; --w) {
            int from = anchor - 1;
            if (fixed[w]) {
                while (slots[from].get() != rowsInOrder[w])
                    --from;
                anchor = from;
                continue;
            }
            from = int(std::find_if(slots.begin(), slots.end(),
                                    [&](const std::unique_ptr<Row> &slot) { return slot.get() == rowsInOrder[w]; })
                       - slots.begin());
            if (from == anchor - 1) {
                anchor = from;
                continue;
            }
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), anchor);
            if (from < anchor) {
                std::rotate(slots.begin() + from, slots.begin() + from + 1, slots.begin() + anchor);
                anchor = anchor - 1;
            } else {
                std::rotate(slots.begin() + anchor, slots.begin() + from, slots.begin() + from + 1);
            }
            endMoveRows();
        }
    }

    // Puts the rows in `wanted` order (current indexes, by new position) with one layout change.
    void reorderAtOnce(const std::vector<int> &wanted)
    {
        Slots &slots = m_rows.m_slots;
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newRowOf(wanted.size());
        for (int w = 0; w < int(wanted.size()); ++w)
            newRowOf[wanted[w]] = w;
        Slots reordered(slots.size());
        for (int w = 0; w < int(wanted.size()); ++w)
            reordered[w] = std::move(slots[wanted[w]]);
        slots = std::move(reordered);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before)
            after.append(this->index(newRowOf[index.row()], index.column()));
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void insertAndUpdate(QList<Row> rows)
    {
        // The rows that stay are in the new order. They go to the end of a buffer of the new
        // size, and the list is rebuilt from the front: rows that stay are compared and take
        // their new content, new rows fill the gap before the next row that stays.
        Slots &slots = m_rows.m_slots;
        const qsizetype total = rows.size();
        const qsizetype staying = qsizetype(slots.size());
        slots.resize(total);
        std::move_backward(slots.begin(), slots.begin() + staying, slots.end());
        qsizetype done = 0;             // rows of the new list in place, before the gap
        qsizetype next = total - staying; // the next row that stays, after the gap
        setGap(0, next);

        int changedFirst = -1;
        int changedLast = -1;
        QList<int> changedRolesOfRun;
        auto flushChanged = [&] {
            if (changedFirst < 0)
                return;
            Q_EMIT dataChanged(index(changedFirst), index(changedLast), changedRolesOfRun);
            changedFirst = changedLast = -1;
            changedRolesOfRun.clear();
        };

        qsizetype i = 0;
        while (i < total) {
            if (next < total && keyOf(*slots[next]) == keyOf(rows.at(i))) {
                const QList<int> roles = changedRoles(*slots[next], rows.at(i));
                *slots[next] = std::move(rows[i]);
                if (done != next)
                    slots[done] = std::move(slots[next]);
                ++done;
                ++next;
                setGap(done, next - done);
                if (roles.isEmpty()) {
                    flushChanged();
                } else {
                    if (changedFirst >= 0 && roles != changedRolesOfRun)
                        flushChanged();
                    if (changedFirst < 0) {
                        changedFirst = int(i);
                        changedRolesOfRun = roles;
                    }
                    changedLast = int(i);
                }
                ++i;
                continue;
            }
            flushChanged();
            // A run of new rows: they are those before the next row that stays.
            qsizetype end = i;
            if (next == total) {
                end = total;
            } else {
                const Key nextKept = keyOf(*slots[next]);
                while (end < total && keyOf(rows.at(end)) != nextKept)
                    ++end;
            }
            beginInsertRows(QModelIndex(), int(i), int(end - 1));
            for (qsizetype k = i; k < end; ++k)
                slots[done++] = std::make_unique<Row>(std::move(rows[k]));
            setGap(done, next - done);
            endInsertRows();
            i = end;
        }
        flushChanged();
        setGap(0, 0);
    }

    QHash<Key, int> m_rowOfKey;
};

} // namespace kiosk
