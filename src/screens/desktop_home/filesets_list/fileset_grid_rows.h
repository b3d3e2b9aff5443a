// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// A list model of the filesets of another model, `columns` to a row: the rows of the
// catalog grid, for a ListView that makes only the visible rows. Each row's role `cells`
// holds the values of the source's `filesetRole` ("fileset" unless told) for the row's
// cells, in order (the last row may hold fewer; the view fills it up with empty cells).
//
// The rows follow the source by what changed: a changed fileset changes its row only; an
// insertion, removal or move changes the rows from the first one it touches, and adds or
// removes rows only at the end, so rows that stay keep their delegates. A new column count
// starts the rows anew.
//
// A `sectionStart` (a cell index, -1 for none) starts a second section: its first cell begins
// a new row, whose role `startsSection` is true (the view puts a heading above it). Each
// row's `firstCell` is the grid index of its first cell. While there is a second section,
// a change of the source's rows starts the rows anew.
class FilesetGridRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(QByteArray filesetRole READ filesetRole WRITE setFilesetRole NOTIFY filesetRoleChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    // The number of filesets (cells that are not empty).
    Q_PROPERTY(int cellCount READ cellCount NOTIFY cellCountChanged)
    Q_PROPERTY(int rowCount READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int sectionStart READ sectionStart WRITE setSectionStart NOTIFY sectionStartChanged)

public:
    enum Role { CellsRole = Qt::UserRole + 1, FirstCellRole, StartsSectionRole };

    explicit FilesetGridRows(QObject *parent = nullptr);

    QAbstractItemModel *sourceModel() const { return m_source; }
    void setSourceModel(QAbstractItemModel *model);
    QByteArray filesetRole() const { return m_roleName; }
    void setFilesetRole(const QByteArray &name);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    int cellCount() const { return m_cellCount; }
    int rows() const { return m_rows; }
    int sectionStart() const { return m_sectionStart; }
    void setSectionStart(int cell);

    // The row that holds cell `index`; -1 outside the grid.
    Q_INVOKABLE int rowOfCell(int index) const;

    // The value of the fileset in cell `index` of the whole grid; invalid outside it.
    Q_INVOKABLE QVariant filesetAt(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceModelChanged();
    void filesetRoleChanged();
    void columnsChanged();
    void cellCountChanged();
    void rowsChanged();
    void sectionStartChanged();

private:
    void resolveRole();
    void rebuild();
    // The source changed its rows from `firstCell` on: rows at the end come or go, the rows
    // from the one holding firstCell to the end change.
    void sourceRowsChanged(int firstCell);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    int sourceCount() const;
    int rowsFor(int cells) const;
    // The rows of the whole grid for `cells` cells, with the section break if it has one.
    int rowsOfGrid(int cells) const;
    // The section break that applies to `cells` cells; -1 when none.
    int breakFor(int cells) const;
    int firstCellOf(int row) const;

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    QByteArray m_roleName = "fileset";
    int m_role = -1;
    int m_columns = 1;
    int m_cellCount = 0;
    int m_rows = 0;
    int m_sectionStart = -1;
};

} // namespace kiosk
