// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QAbstractItemModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kiosk {

class Navigator;
class ServerApi;

// How one fileset of the list counts for Install All.
enum class InstallAllPart {
    // Left out: installed, pending, not installable, an OS update or a profile, or the link
    // is down.
    none,
    // Its group would offer Install.
    offered,
    // Its installation is being requested (it still counts, and keeps the button disabled).
    requesting,
};

// `shown` is what the fileset's group shows (its local status, else `current`, the
// tracker's); OS updates (they may restart the device) and profiles never count.
InstallAllPart installAllPart(FilesetStatus shown, FilesetStatus current, bool connected,
                              const FilesetModelBase &fileset);

// The Install All button above the list of one category: with a category selected, it
// offers to install in one request every fileset of the list whose group would offer
// Install (see installAllPart), once there are at least two. The press goes through the
// connection check and a confirmation dialog; the request runs the action groups' own
// flow, so each card then follows its fileset as after a single install.
class InstallAllState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The list shown (rows with a "fileset" role holding a FilesetModel).
    Q_PROPERTY(QAbstractItemModel *filesets READ filesets WRITE setFilesets NOTIFY inputsChanged)
    // The selected category's name; empty for all categories (no button then).
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY inputsChanged)

    Q_PROPERTY(bool visible READ isVisible NOTIFY viewChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY viewChanged)
    // How many the button installs; the view shows it as Translate.texts.installAllButton(count).
    Q_PROPERTY(int count READ count NOTIFY viewChanged)

public:
    explicit InstallAllState(QObject *parent = nullptr);
    InstallAllState(ServerApi *api, Navigator *navigator, QObject *parent = nullptr);
    ~InstallAllState() override;

    QAbstractItemModel *filesets() const { return m_filesets; }
    void setFilesets(QAbstractItemModel *model);
    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString &name);

    bool isVisible() const { return !m_categoryName.isEmpty() && m_targets.size() >= 2; }
    bool isEnabled() const { return isVisible() && !m_requesting; }
    int count() const { return int(m_targets.size()); }
    // The filesets the button counts, in the list's order.
    const QList<FilesetModel> &targets() const { return m_targets; }

    // The button: through the connection check, the confirmation, then the request.
    Q_INVOKABLE void press();
    // The confirmation, then (when confirmed) the request; not through the check.
    QCoro::Task<void> confirmAndInstall();
    // The request for the filesets counted now that offer Install.
    QCoro::Task<void> installAll();

    // Counts again now (otherwise once per turn of the event loop after a change).
    void refresh();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void viewChanged();
    void deviceLocked();

private:
    void scheduleRefresh();
    void launch(QCoro::Task<void> task);
    FilesetStatus shownStatus(const FilesetModel &fileset) const;

    QPointer<ServerApi> m_api;
    QPointer<Navigator> m_navigator;
    QPointer<QAbstractItemModel> m_filesets;
    QString m_categoryName;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_apiConnection;
    QList<FilesetModel> m_targets;
    bool m_requesting = false;
    bool m_refreshScheduled = false;
};

// Where the confirmation dialog's view lives in the resources, and the name of its route.
QUrl installAllDialogUrl();
inline constexpr auto installAllDialogRoute = "installAllDialogRoute";

// Opens the confirmation for Install All in `category` listing `titles` and waits for it to
// close: true (confirmed), false (cancelled) or none (dismissed or taken away).
QCoro::Task<std::optional<bool>> showConfirmInstallAll(Navigator &navigator, QString category, QStringList titles);

} // namespace kiosk
