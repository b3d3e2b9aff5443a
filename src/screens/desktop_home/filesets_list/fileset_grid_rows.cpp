// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/filesets_list/fileset_grid_rows.h"

#include <algorithm>

namespace kiosk {

FilesetGridRows::FilesetGridRows(QObject *parent) : QAbstractListModel(parent) {}

void FilesetGridRows::setSourceModel(QAbstractItemModel *model)
{
    if (model == m_source)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = model;
    if (model) {
        // Children of source rows are not cells, so insertions and removals under a valid parent
        // are passed over.
        auto from = [this](const QModelIndex &parent, int first) {
            if (!parent.isValid())
                sourceRowsChanged(first);
        };
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this, &FilesetGridRows::sourceDataChanged)
                      << connect(model, &QAbstractItemModel::rowsInserted, this,
                                 [from](const QModelIndex &parent, int first, int) { from(parent, first); })
                      << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                 [from](const QModelIndex &parent, int first, int) { from(parent, first); })
                      << connect(model, &QAbstractItemModel::rowsMoved, this,
                                 [this](const QModelIndex &, int start, int, const QModelIndex &, int destination) {
                                     // A move disturbs everything from the nearer of the two
                                     // places: moving row 5 to before row 2 starts at cell 2.
                                     sourceRowsChanged(std::min(start, destination));
                                 })
                      << connect(model, &QAbstractItemModel::layoutChanged, this, [this] { sourceRowsChanged(0); })
                      << connect(model, &QAbstractItemModel::modelReset, this, [this] {
                             // A reset may come with other role numbers, so the role is looked up
                             // before the rows are announced again.
                             resolveRole();
                             sourceRowsChanged(0);
                         })
                      << connect(model, &QObject::destroyed, this, [this] { setSourceModel(nullptr); });
    }
    resolveRole();
    rebuild();
    Q_EMIT sourceModelChanged();
}

void FilesetGridRows::setFilesetRole(const QByteArray &name)
{
    if (name == m_roleName)
        return;
    m_roleName = name;
    resolveRole();
    rebuild();
    Q_EMIT filesetRoleChanged();
}

void FilesetGridRows::setColumns(int columns)
{
    // At least 1, because m_columns is the divisor in the row arithmetic.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
    Q_EMIT columnsChanged();
}

void FilesetGridRows::resolveRole()
{
    // Stays -1 when there is no source or no role of that name; filesetAt() then gives invalid
    // values, while the rows are still counted.
    m_role = -1;
    if (!m_source)
        return;
    const QHash<int, QByteArray> roles = m_source->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == m_roleName) {
            m_role = it.key();
            return;
        }
    }
}

int FilesetGridRows::sourceCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

int FilesetGridRows::rowsFor(int cells) const
{
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and 0 cells give 0.
    return (cells + m_columns - 1) / m_columns;
}

int FilesetGridRows::breakFor(int cells) const
{
    return m_sectionStart >= 0 && m_sectionStart < cells ? m_sectionStart : -1;
}

int FilesetGridRows::rowsOfGrid(int cells) const
{
    const int split = breakFor(cells);
    return split < 0 ? rowsFor(cells) : rowsFor(split) + rowsFor(cells - split);
}

int FilesetGridRows::firstCellOf(int row) const
{
    const int split = breakFor(m_cellCount);
    if (split < 0)
        return row * m_columns;
    const int before = rowsFor(split);
    return row < before ? row * m_columns : split + (row - before) * m_columns;
}

int FilesetGridRows::rowOfCell(int cell) const
{
    if (cell < 0 || cell >= m_cellCount)
        return -1;
    const int split = breakFor(m_cellCount);
    if (split < 0 || cell < split)
        return cell / m_columns;
    return rowsFor(split) + (cell - split) / m_columns;
}

void FilesetGridRows::setSectionStart(int cell)
{
    cell = std::max(-1, cell);
    if (cell == m_sectionStart)
        return;
    m_sectionStart = cell;
    rebuild();
    Q_EMIT sectionStartChanged();
}

void FilesetGridRows::rebuild()
{
    const int oldCells = m_cellCount;
    const int oldRows = m_rows;
    beginResetModel();
    m_cellCount = sourceCount();
    m_rows = rowsOfGrid(m_cellCount);
    endResetModel();
    if (oldCells != m_cellCount)
        Q_EMIT cellCountChanged();
    if (oldRows != m_rows)
        Q_EMIT rowsChanged();
}

void FilesetGridRows::sourceRowsChanged(int firstCell)
{
    if (m_sectionStart >= 0) {
        rebuild();
        return;
    }
    const int oldCells = m_cellCount;
    const int oldRows = m_rows;
    const int newCells = sourceCount();
    const int newRows = rowsFor(newCells);
    if (newRows > oldRows) {
        beginInsertRows({}, oldRows, newRows - 1);
        m_cellCount = newCells;
        m_rows = newRows;
        endInsertRows();
    } else if (newRows < oldRows) {
        beginRemoveRows({}, newRows, oldRows - 1);
        m_cellCount = newCells;
        m_rows = newRows;
        endRemoveRows();
    } else {
        m_cellCount = newCells;
    }
    const int firstRow = std::max(0, firstCell) / m_columns;
    const int lastRow = std::min(oldRows, newRows) - 1;
    if (firstRow <= lastRow)
        Q_EMIT dataChanged(index(firstRow), index(lastRow));
    if (oldCells != m_cellCount)
        Q_EMIT cellCountChanged();
    if (oldRows != m_rows)
        Q_EMIT rowsChanged();
}

void FilesetGridRows::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.parent().isValid() || m_rows == 0)
        return;
    const int last = std::min(bottomRight.row(), m_cellCount - 1);
    if (topLeft.row() > last)
        return;
    const int firstRow = std::clamp(rowOfCell(topLeft.row()), 0, m_rows - 1);
    const int lastRow = std::clamp(rowOfCell(last), 0, m_rows - 1);
    Q_EMIT dataChanged(index(firstRow), index(lastRow));
}

QVariant FilesetGridRows::filesetAt(int cell) const
{
    if (!m_source || m_role < 0 || cell < 0 || cell >= m_cellCount)
        return {};
    return m_source->data(m_source->index(cell, 0), m_role);
}

int FilesetGridRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant FilesetGridRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int first = firstCellOf(index.row());
    const int split = breakFor(m_cellCount);
    switch (role) {
    case CellsRole: {
        QVariantList cells;
        const int end = std::min(split > first ? split : m_cellCount, first + m_columns);
        for (int cell = first; cell < end; ++cell)
            cells.append(filesetAt(cell));
        return cells;
    }
    case FirstCellRole:
        return first;
    case StartsSectionRole:
        return split >= 0 && first == split;
    default:
        return {};
    }
}

QHash<int, QByteArray> FilesetGridRows::roleNames() const
{
    return {{CellsRole, "cells"}, {FirstCellRole, "firstCell"}, {StartsSectionRole, "startsSection"}};
}

} // namespace kiosk
