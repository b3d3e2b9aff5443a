// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The sidebar's category tree as a flat list of the rows that are visible: the made-up
// "All Categories" entry first, then the root categories sorted by name, each followed by
// its children (sorted by name, one level deeper) while it is expanded.
//
// Roles (QML names):
//   categoryId    number  the category's id (0 for the made-up entry); the row's key
//   name          string
//   label         Wording the name as shown (Translate.texts.wording): the made-up entry's
//                         follows the language, a category's is its name as it is
//   iconData      string  an asset path ("assets/icons/..."), a web address or Base64 data
//   iconSource    string  for Base64 data that decodes: the image address of its bytes
//                         ("image://icon/<key>"); "" otherwise
//   depth         int     0 for the roots, one more per level
//   hasChildren   bool
//   expanded      bool
//   selected      bool    the category filter holds this category (the made-up entry:
//                         holds none)
//
// Expansion is kept by category id, so a fetch that brings the same categories again
// leaves the tree as the user opened it; rows change by what changed (KeyedRowsModel).

#include "models/fileset_categories.h"
#include "models/keyed_rows_model.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kiosk {

struct CategoryRow {
    FilesetCategoryPtr category;
    QString iconSource;
    int depth = 0;
    bool expanded = false;
    bool selected = false;
};

class CategoryTreeModel : public KeyedRowsModel<CategoryRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,
        IconDataRole,
        IconSourceRole,
        DepthRole,
        HasChildrenRole,
        ExpandedRole,
        SelectedRole,
        LabelRole,
    };
    Q_ENUM(Roles)

    explicit CategoryTreeModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // The tree to show; none shows only the made-up entry (no catalog, or a failed fetch).
    void setCategories(const std::optional<FilesetCategories> &categories);
    // The name of the made-up entry (it follows the language).
    void setAllCategoriesName(const QString &name);
    // The category filter's value; none selects the made-up entry.
    void setSelectedCategory(const std::optional<FilesetCategoryModel> &selected);

    // The category of a row, null outside the list.
    FilesetCategoryPtr categoryAt(int row) const;
    // Opens or closes a row with children; false when the row has none.
    Q_INVOKABLE bool setExpanded(int row, bool expanded);
    Q_INVOKABLE bool toggleExpanded(int row);
    // The row of a row's parent, -1 for a root or outside the list.
    Q_INVOKABLE int parentRow(int row) const;

Q_SIGNALS:
    void countChanged();

protected:
    qint64 keyOf(const CategoryRow &row) const override { return row.category ? row.category->id : -1; }
    QList<int> changedRoles(const CategoryRow &before, const CategoryRow &after) const override;

private:
    void rebuild();
    void appendVisible(const FilesetCategoryPtr &category, int depth, QList<CategoryRow> &rows,
                       QSet<qint64> &seen) const;
    bool isSelected(const FilesetCategoryModel &category) const;
    QString iconSourceOf(const FilesetCategoryModel &category) const;

    FilesetCategoryPtr m_global;
    std::optional<FilesetCategories> m_categories;
    std::optional<FilesetCategoryModel> m_selected;
    QSet<qint64> m_expanded;
    // Decoded icon addresses by icon text, so a refetch does not decode them again.
    mutable QHash<QByteArray, QString> m_iconSources;
};

} // namespace kiosk
