// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/category_tree_model.h"

#include "l10n/wording.h"
#include "models/icon_source.h"
#include "utils/strict_base64.h"

#include <vector>

namespace kiosk {

CategoryTreeModel::CategoryTreeModel(QObject *parent)
    : KeyedRowsModel<CategoryRow>(parent), m_global(makeGlobalCategory(QString()))
{
    // A change of roles alone raises neither of these two signals, so it does not emit
    // countChanged.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CategoryTreeModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CategoryTreeModel::countChanged);
    rebuild();
}

QHash<int, QByteArray> CategoryTreeModel::roleNames() const
{
    return {
        {CategoryIdRole, "categoryId"}, {NameRole, "name"},     {IconDataRole, "iconData"},
        {IconSourceRole, "iconSource"}, {DepthRole, "depth"},   {HasChildrenRole, "hasChildren"},
        {ExpandedRole, "expanded"},     {SelectedRole, "selected"},   {LabelRole, "label"},
    };
}

QVariant CategoryTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const CategoryRow &row = m_rows.at(index.row());
    const FilesetCategoryModel &category = *row.category;
    switch (role) {
    case CategoryIdRole: return category.id;
    case Qt::DisplayRole:
    case NameRole: return category.name;
    case IconDataRole: return QString::fromUtf8(category.iconData);
    case IconSourceRole: return row.iconSource;
    case DepthRole: return row.depth;
    case HasChildrenRole: return !category.children.isEmpty();
    case ExpandedRole: return row.expanded;
    case SelectedRole: return row.selected;
    case LabelRole:
        return QVariant::fromValue(category.id == globalCategoryId ? Wording(TextId::allCategories)
                                                                   : Wording::verbatim(category.name));
    default: return {};
    }
}

QList<int> CategoryTreeModel::changedRoles(const CategoryRow &before, const CategoryRow &after) const
{
    QList<int> roles;
    if (before.category->name != after.category->name)
        roles << NameRole << Qt::DisplayRole << LabelRole;
    if (before.category->iconData != after.category->iconData)
        roles << IconDataRole << IconSourceRole;
    if (before.depth != after.depth)
        roles << DepthRole;
    if (before.category->children.isEmpty() != after.category->children.isEmpty())
        roles << HasChildrenRole;
    if (before.expanded != after.expanded)
        roles << ExpandedRole;
    if (before.selected != after.selected)
        roles << SelectedRole;
    return roles;
}

void CategoryTreeModel::setCategories(const std::optional<FilesetCategories> &categories)
{
    m_categories = categories;
    rebuild();
}

void CategoryTreeModel::setAllCategoriesName(const QString &name)
{
    if (m_global->name == name)
        return;
    // Makes a new object instead of renaming the old one: the current row still points to the old
    // one, and changedRoles() compares the two names.
    m_global = makeGlobalCategory(name);
    rebuild();
}

void CategoryTreeModel::setSelectedCategory(const std::optional<FilesetCategoryModel> &selected)
{
    m_selected = selected;
    rebuild();
}

FilesetCategoryPtr CategoryTreeModel::categoryAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row).category;
}

bool CategoryTreeModel::setExpanded(int row, bool expanded)
{
    const FilesetCategoryPtr category = categoryAt(row);
    // A category without children cannot be expanded. False means refused; asking for the state it
    // already has gives true without a rebuild.
    if (!category || category->children.isEmpty())
        return false;
    if (expanded == m_expanded.contains(category->id))
        return true;
    if (expanded)
        m_expanded.insert(category->id);
    else
        m_expanded.remove(category->id);
    rebuild();
    return true;
}

bool CategoryTreeModel::toggleExpanded(int row)
{
    const FilesetCategoryPtr category = categoryAt(row);
    return category && setExpanded(row, !m_expanded.contains(category->id));
}

int CategoryTreeModel::parentRow(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).depth == 0)
        return -1;
    const int depth = m_rows.at(row).depth;
    // A parent comes before its children, so the nearest earlier row with a smaller depth is the
    // parent. With depths 0, 0, 1, 2, 1, row 4 passes rows 3 and 2 and stops at row 1.
    for (int i = row - 1; i >= 0; --i) {
        if (m_rows.at(i).depth < depth)
            return i;
    }
    return -1;
}

QString CategoryTreeModel::iconSourceOf(const FilesetCategoryModel &category) const
{
    const QByteArray &text = category.iconData;
    if (text.isEmpty() || text.startsWith("assets/icons/") || text.startsWith("http://") || text.startsWith("https://"))
        return {};
    const auto found = m_iconSources.constFind(text);
    if (found != m_iconSources.constEnd())
        return *found;
    // Checked, not decoded: the image store decodes it when the row is shown.
    const QString source = isBase64Strict(QByteArrayView(text)) ? iconSourceFor(SharedBytes(text)) : QString();
    m_iconSources.insert(text, source);
    return source;
}

bool CategoryTreeModel::isSelected(const FilesetCategoryModel &category) const
{
    // Having no selection is shown as the made-up entry being selected.
    if (category.id == globalCategoryId)
        return !m_selected;
    return m_selected && *m_selected == category;
}

void CategoryTreeModel::appendVisible(const FilesetCategoryPtr &category, int depth, QList<CategoryRow> &rows,
                                      QSet<qint64> &seen) const
{
    // In reading order, without recursing: each expanded row's children (sorted) come
    // right after it. Id 0 belongs to the made-up entry, and an id shown once is not shown
    // again: the rows are keyed by id.
    std::vector<std::pair<FilesetCategoryPtr, int>> pending{{category, depth}};
    while (!pending.empty()) {
        auto [node, level] = std::move(pending.back());
        pending.pop_back();
        if (!node || node->id == globalCategoryId || seen.contains(node->id))
            continue;
        seen.insert(node->id);
        const bool expanded = !node->children.isEmpty() && m_expanded.contains(node->id);
        rows.append({node, iconSourceOf(*node), level, expanded, isSelected(*node)});
        if (!expanded)
            continue;
        const QList<FilesetCategoryPtr> children = sortCategories(node->children).values();
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            pending.emplace_back(*child, level + 1);
    }
}

void CategoryTreeModel::rebuild()
{
    QList<CategoryRow> rows;
    // Added directly, ahead of the roots, because appendVisible() turns away its id.
    rows.append({m_global, QString(), 0, false, isSelected(*m_global)});
    if (m_categories) {
        QSet<qint64> seen;
        for (const auto &[id, root] : sortCategories(m_categories->rootCategories))
            appendVisible(root, 0, rows, seen);
    }
    replaceRows(std::move(rows));
}

} // namespace kiosk
