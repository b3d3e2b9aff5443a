#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>
#include <vector>

namespace kiosk {

// A list model whose rows carry a unique key and which takes a whole new list at a time,
// telling the views only what changed: rows that left are removed, rows that came are
// inserted, rows that changed place are moved, and rows whose content changed get
// dataChanged for the roles that differ. A view therefore keeps the delegates (and their
// local state, focus, hover) of every row that stays, however often the list is replaced.
//
// Moves are kept to a minimum: the rows that keep their relative order (the longest
// increasing run of their new positions) stay where they are and only the others move.
//
// Derived classes provide the key of a row and the roles that differ between an old and a
// new version of the same row.
template<typename Row, typename Key = qint64>
class KeyedRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    const QList<Row> &rows() const { return m_rows; }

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
        for (int i = 0; i < rows.size(); ++i) {
            if (newIndex.contains(keyOf(rows.at(i)))) {
                rows.removeAt(i--);
                continue;
            }
            newIndex.insert(keyOf(rows.at(i)), i);
        }

        removeRowsNotIn(newIndex);
        moveRowsIntoOrder(newIndex);
        insertAndUpdate(std::move(rows));
        reindex();
    }

    // Rebuilds the key index; for derived classes that change m_rows themselves.
    void reindex()
    {
        m_rowOfKey.clear();
        m_rowOfKey.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_rowOfKey.insert(keyOf(m_rows.at(i)), i);
    }

    QList<Row> m_rows;

private:
    void removeRowsNotIn(const QHash<Key, int> &newIndex)
    {
        // From the end, one signal per run of neighbouring rows.
        int last = int(m_rows.size()) - 1;
        while (last >= 0) {
            if (newIndex.contains(keyOf(m_rows.at(last)))) {
                --last;
                continue;
            }
            int first = last;
            while (first > 0 && !newIndex.contains(keyOf(m_rows.at(first - 1))))
                --first;
            beginRemoveRows(QModelIndex(), first, last);
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first - 1;
        }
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
        const int n = int(m_rows.size());
        std::vector<int> targets(n);
        for (int i = 0; i < n; ++i)
            targets[i] = newIndex.value(keyOf(m_rows.at(i)));
        if (std::is_sorted(targets.begin(), targets.end()))
            return;

        const std::vector<bool> stays = longestIncreasingRun(targets);
        // The rows in their wanted order, by key, and whether each one stays put.
        std::vector<std::pair<int, int>> wanted; // (new index, current index)
        wanted.reserve(n);
        for (int i = 0; i < n; ++i)
            wanted.emplace_back(targets[i], i);
        std::sort(wanted.begin(), wanted.end());
        std::vector<Key> keys;
        std::vector<bool> fixed;
        keys.reserve(n);
        fixed.reserve(n);
        for (const auto &[target, current] : wanted) {
            keys.push_back(keyOf(m_rows.at(current)));
            fixed.push_back(stays[current]);
        }

        // From the last wanted row to the first: a row that does not stay goes right before
        // the row that must follow it (or to the end). Every row after it is then already
        // in its final relative order, so each moving row moves exactly once.
        auto positionOf = [this](const Key &key) {
            for (int i = 0; i < m_rows.size(); ++i) {
                if (keyOf(m_rows.at(i)) == key)
                    return i;
            }
            return -1;
        };
        int anchor = n; // the position before which the current row must stand
        for (int w = n - 1; w >= 0; --w) {
            const int from = positionOf(keys[w]);
            if (!fixed[w] && from != anchor - 1) {
                beginMoveRows(QModelIndex(), from, from, QModelIndex(), anchor);
                Row row = std::move(m_rows[from]);
                m_rows.removeAt(from);
                const int to = from < anchor ? anchor - 1 : anchor;
                m_rows.insert(to, std::move(row));
                endMoveRows();
                anchor = to;
            } else {
                anchor = from;
            }
        }
    }

    void insertAndUpdate(QList<Row> rows)
    {
        // m_rows now holds the rows that stay, in the new order; insert the others in runs
        // and compare the ones that stay.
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

        int i = 0;
        while (i < rows.size()) {
            const bool present = i < m_rows.size() && keyOf(m_rows.at(i)) == keyOf(rows.at(i));
            if (present) {
                const QList<int> roles = changedRoles(m_rows.at(i), rows.at(i));
                if (roles.isEmpty()) {
                    flushChanged();
                } else {
                    if (changedFirst >= 0 && roles != changedRolesOfRun)
                        flushChanged();
                    if (changedFirst < 0) {
                        changedFirst = i;
                        changedRolesOfRun = roles;
                    }
                    changedLast = i;
                }
                m_rows[i] = std::move(rows[i]);
                ++i;
                continue;
            }
            flushChanged();
            // A run of new rows: they are those before the next row that stays.
            const Key nextKept = i < m_rows.size() ? keyOf(m_rows.at(i)) : Key();
            int end = i;
            while (end < rows.size() && (i >= m_rows.size() || keyOf(rows.at(end)) != nextKept))
                ++end;
            beginInsertRows(QModelIndex(), i, end - 1);
            if (i == m_rows.size()) {
                m_rows.reserve(rows.size());
                for (int k = i; k < end; ++k)
                    m_rows.append(std::move(rows[k]));
            } else {
                m_rows.insert(i, end - i, Row());
                for (int k = i; k < end; ++k)
                    m_rows[k] = std::move(rows[k]);
            }
            endInsertRows();
            i = end;
        }
        flushChanged();
    }

    QHash<Key, int> m_rowOfKey;
};

} // namespace kiosk
