// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_list_model.h"

#include "models/icon_source.h"

#include <QSet>

namespace kiosk {

namespace {

// An unset text reaches QML as an empty string and not as undefined.
QString textOrEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

QString installabilityText(const std::optional<FilesetInstallability> &value)
{
    return value ? filesetInstallabilityName(*value) : QString();
}


// A view model kept from one catalog fetch to the next shares its texts with the row it
// replaces; the long ones (descriptions) are then told equal by their storage.
bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// None and an empty text count as different here, although data gives both as an empty string.
bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

bool sameIcon(const FilesetModel &a, const FilesetModel &b)
{
    // A record kept across states keeps its icon's buffer, so the texts are compared only
    // when they lie in different buffers.
    if (a.icon.has_value() != b.icon.has_value())
        return false;
    return !a.icon || (a.icon->constData() == b.icon->constData() && a.icon->size() == b.icon->size())
        || *a.icon == *b.icon;
}

} // namespace

FilesetListModel::FilesetListModel(QObject *parent) : KeyedRowsModel<FilesetModel>(parent)
{
    // Rows changed in place leave the count alone, so only these three signals are passed on as
    // countChanged.
    connect(this, &QAbstractItemModel::rowsInserted, this, &FilesetListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FilesetListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &FilesetListModel::countChanged);
}

// The trackers are shared and can outlive the list, so the links are cut before its members go.
FilesetListModel::~FilesetListModel()
{
    for (const Followed &followed : std::as_const(m_followed))
        disconnect(followed.connection);
}

QHash<int, QByteArray> FilesetListModel::roleNames() const
{
    return {
        {FilesetRevisionIdRole, "filesetRevisionId"},
        {TitleRole, "title"},
        {TypeRole, "type"},
        {TypeNameRole, "typeName"},
        {StatusRole, "status"},
        {StatusNameRole, "statusName"},
        {ErrorMessageRole, "errorMessage"},
        {CategoryNameRole, "categoryName"},
        {CategoryIdRole, "categoryId"},
        {IconUrlRole, "iconUrl"},
        {IconDataRole, "iconData"},
        {IconSourceRole, "iconSource"},
        {PublisherRole, "publisher"},
        {DescriptionRole, "description"},
        {RebootModeRole, "rebootMode"},
        {InstallabilityRole, "installability"},
        {UninstallabilityRole, "uninstallability"},
        {IsVppRole, "isVpp"},
        {ItunesStoreUrlRole, "itunesStoreUrl"},
        {FilesetRole, "fileset"},
    };
}

QVariant FilesetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const FilesetModel &fileset = m_rows.at(index.row());
    switch (role) {
    case FilesetRevisionIdRole: return fileset.filesetRevisionId;
    case Qt::DisplayRole:
    case TitleRole: return fileset.title;
    case TypeRole: return int(fileset.type);
    case TypeNameRole: return filesetTypeName(fileset.type);
    case StatusRole: return int(fileset.status());
    case StatusNameRole: return filesetStatusName(fileset.status());
    case ErrorMessageRole:
        return fileset.statusModel ? textOrEmpty(fileset.statusModel->errorMessage()) : QString();
    case CategoryNameRole: return textOrEmpty(fileset.categoryName);
    case CategoryIdRole: return fileset.categoryId.value_or(-1);
    case IconUrlRole: return textOrEmpty(fileset.iconUrl());
    // Decoded only for whoever asks (no view of ours does; the cards show iconSource).
    case IconDataRole: return decodedIcon(fileset.icon).value_or(QByteArray());
    case IconSourceRole: return iconSourceFor(fileset.icon);
    case PublisherRole: return textOrEmpty(fileset.publisher);
    case DescriptionRole: return fileset.description;
    case RebootModeRole: return fileset.rebootMode ? filesetRebootModeName(*fileset.rebootMode) : QString();
    case InstallabilityRole: return installabilityText(fileset.installability);
    case UninstallabilityRole: return installabilityText(fileset.uninstallability);
    case IsVppRole: return fileset.isVpp;
    case ItunesStoreUrlRole: return textOrEmpty(fileset.itunesStoreUrl);
    case FilesetRole: return QVariant::fromValue(withOwnIconText(fileset));
    default: return {};
    }
}

// Gives the same value as FilesetRole, but by row number, and an invalid QVariant outside the
// list.
QVariant FilesetListModel::filesetAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return QVariant::fromValue(withOwnIconText(m_rows.at(row)));
}

QList<int> FilesetListModel::changedRoles(const FilesetModel &before, const FilesetModel &after) const
{
    QList<int> roles;
    // data answers DisplayRole with the title, so both roles go together.
    if (!sameText(before.title, after.title))
        roles << TitleRole << Qt::DisplayRole;
    if (before.type != after.type)
        roles << TypeRole << TypeNameRole;
    // Compared by address: this catches a swapped tracker, while a change inside the same tracker
    // is announced by onStatusChanged.
    if (before.statusModel != after.statusModel)
        roles << StatusRole << StatusNameRole << ErrorMessageRole;
    if (!sameText(before.categoryName, after.categoryName))
        roles << CategoryNameRole;
    if (before.categoryId != after.categoryId)
        roles << CategoryIdRole;
    if (!sameIcon(before, after))
        roles << IconUrlRole << IconDataRole << IconSourceRole;
    if (!sameText(before.publisher, after.publisher))
        roles << PublisherRole;
    if (!sameText(before.description, after.description))
        roles << DescriptionRole;
    if (before.rebootMode != after.rebootMode)
        roles << RebootModeRole;
    if (before.installability != after.installability)
        roles << InstallabilityRole;
    if (before.uninstallability != after.uninstallability)
        roles << UninstallabilityRole;
    if (before.isVpp != after.isVpp)
        roles << IsVppRole;
    if (!sameText(before.itunesStoreUrl, after.itunesStoreUrl))
        roles << ItunesStoreUrlRole;
    // FilesetRole hands out the whole fileset, so it changes with any other role; an empty list
    // means that none of the compared fields differ.
    if (!roles.isEmpty())
        roles << FilesetRole;
    return roles;
}

void FilesetListModel::setFilesets(QList<FilesetModel> filesets)
{
    // The rows come first, since followStatusTrackers reads m_rows.
    replaceRows(std::move(filesets));
    followStatusTrackers();
}

void FilesetListModel::followStatusTrackers()
{
    QSet<qint64> present;
    present.reserve(m_rows.size());
    for (const FilesetModel &fileset : std::as_const(m_rows)) {
        present.insert(fileset.filesetRevisionId);
        FilesetRequest *tracker = fileset.statusModel.get();
        auto found = m_followed.find(fileset.filesetRevisionId);
        if (found != m_followed.end() && found->tracker == tracker)
            continue;
        if (found != m_followed.end())
            disconnect(found->connection);
        Followed followed{tracker, {}};
        if (tracker) {
            const qint64 id = fileset.filesetRevisionId;
            followed.connection = connect(tracker, &FilesetRequest::changed, this,
                                          [this, id] { onStatusChanged(id); });
        }
        m_followed.insert(fileset.filesetRevisionId, followed);
    }
    for (auto it = m_followed.begin(); it != m_followed.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        disconnect(it->connection);
        it = m_followed.erase(it);
    }
}

void FilesetListModel::onStatusChanged(qint64 filesetRevisionId)
{
    // Looked up when the signal arrives; a negative row means the id is not in the list and there
    // is nothing to announce.
    const int row = rowOf(filesetRevisionId);
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {StatusRole, StatusNameRole, ErrorMessageRole, FilesetRole});
}

} // namespace kiosk
