// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/modal_route_model.h"

#include "ui/navigation/route.h"

namespace kiosk {

int ModalRouteModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_routes.size());
}

QVariant ModalRouteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_routes.size() || role != RouteRole)
        return {};
    return QVariant::fromValue(static_cast<Route *>(m_routes.at(index.row())));
}

QHash<int, QByteArray> ModalRouteModel::roleNames() const
{
    return {{RouteRole, "route"}};
}

void ModalRouteModel::append(Route *route)
{
    const int row = int(m_routes.size());
    beginInsertRows(QModelIndex(), row, row);
    m_routes.append(route);
    endInsertRows();
    Q_EMIT countChanged();
}

void ModalRouteModel::remove(Route *route)
{
    const qsizetype row = m_routes.indexOf(route);
    // Navigator::clear() passes pages here as well; a route not in the list is ignored without a
    // signal.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_routes.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

Route *ModalRouteModel::at(int row) const
{
    return row >= 0 && row < m_routes.size() ? m_routes.at(row).data() : nullptr;
}

} // namespace kiosk
