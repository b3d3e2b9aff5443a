// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "ui/navigation/route.h"

namespace kiosk {


// The dialogs on the navigation stack, bottom first, for the frame's modal layer. Rows are
// inserted and removed one by one, so open dialogs keep their items when another comes or goes.
class ModalRouteModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the Navigator")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles { RouteRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(Route *route);
    void remove(Route *route);
    Q_INVOKABLE kiosk::Route *at(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<QPointer<Route>> m_routes;
};

} // namespace kiosk
