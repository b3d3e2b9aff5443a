// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The catalog list as the home screen hands it to QML: the filesets that pass the search
// and filters, in display order, one row per fileset keyed by its revision id.
//
// Roles (QML names):
//   filesetRevisionId  number   the fileset's revision id (the row's key)
//   title              string
//   type               int      FilesetType (app 1, book 2, profile 3, update 4)
//   typeName           string   "app", "book", "profile", "update"
//   status             int      FilesetStatus, read live from the revision's tracker
//   statusName         string   "notInstalled", "installed", "pendingInstallation", ...
//   errorMessage       string   the tracker's error message; "" when none
//   categoryName       string   "" when the daemon names no category
//   categoryId         number   -1 when none
//   iconUrl            string   the icon's web address; "" when the icon is not one
//   iconData           bytes    the decoded icon image (ArrayBuffer in QML), decoded when
//                               asked for; empty when none
//   iconSource         string   the image address of the icon ("image://icon/<key>", for
//                               CustomNetworkImage's imageSource); "" when none
//   publisher          string   "" when none
//   description        string   HTML as received; "" when none
//   rebootMode         string   "none", "soft", "hard"; "" when unknown
//   installability     string   FilesetInstallability member name; "" when none
//   uninstallability   string   the same for removal
//   isVpp              bool
//   itunesStoreUrl     string   "" when none
//   fileset            var      the whole kiosk::FilesetModel (for C++ types such as the
//                               action group and the details route)
//
// Updates: setFilesets() replaces the content and signals only what changed (see
// KeyedRowsModel): a fileset that stays keeps its row and its delegate. A status change
// reported by a fileset's tracker updates the status roles of that one row at once,
// without waiting for the next catalog fetch.

#include "models/fileset_model.h"
#include "models/keyed_rows_model.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class FilesetListModel : public KeyedRowsModel<FilesetModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        FilesetRevisionIdRole = Qt::UserRole + 1,
        TitleRole,
        TypeRole,
        TypeNameRole,
        StatusRole,
        StatusNameRole,
        ErrorMessageRole,
        CategoryNameRole,
        CategoryIdRole,
        IconUrlRole,
        IconDataRole,
        IconSourceRole,
        PublisherRole,
        DescriptionRole,
        RebootModeRole,
        InstallabilityRole,
        UninstallabilityRole,
        IsVppRole,
        ItunesStoreUrlRole,
        FilesetRole,
    };
    Q_ENUM(Roles)

    explicit FilesetListModel(QObject *parent = nullptr);
    ~FilesetListModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }

    void setFilesets(QList<FilesetModel> filesets);

    // The fileset of a row, for QML handlers; an empty value outside the list.
    Q_INVOKABLE QVariant filesetAt(int row) const;

Q_SIGNALS:
    void countChanged();

protected:
    qint64 keyOf(const FilesetModel &row) const override { return row.filesetRevisionId; }
    QList<int> changedRoles(const FilesetModel &before, const FilesetModel &after) const override;

private:
    void followStatusTrackers();
    void onStatusChanged(qint64 filesetRevisionId);

    struct Followed {
        FilesetRequest *tracker = nullptr;
        QMetaObject::Connection connection;
    };
    QHash<qint64, Followed> m_followed;
};

} // namespace kiosk
