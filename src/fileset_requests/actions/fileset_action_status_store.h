// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"
#include "models/fileset_installation_status_model.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace kiosk {

class ServerApi;

// The local statuses of action groups, by fileset revision id: what a group shows between
// the user's press and the daemon's next word on the fileset ("Requesting...", "Requested",
// or "Install" again after a failed request).
//
// A list keeps one store for all of its groups, so a group's local status stays with its
// fileset when the list is re-sorted or a card is made anew while scrolling; a group
// without a shared store keeps its own.
//
// A local status ends when the daemon speaks again: at the next catalog update (appList)
// or when the fileset's tracker changes, whichever comes first. One whose request is still
// being sent is kept until the sending ends, so a group cannot offer its button twice.
class FilesetActionStatusStore : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    // For QML: the shared daemon API, taken when the view is complete.
    explicit FilesetActionStatusStore(QObject *parent = nullptr);
    FilesetActionStatusStore(ServerApi *api, QObject *parent);
    ~FilesetActionStatusStore() override;

    // The local status of a fileset, if it has one.
    std::optional<FilesetStatus> status(qint64 filesetRevisionId) const;
    // Sets the local status of a fileset whose tracker is `tracker`; `sending` while its
    // request is being sent.
    void set(qint64 filesetRevisionId, FilesetStatus status, bool sending,
             const std::shared_ptr<FilesetInstallationStatusModel> &tracker);
    // Drops the local status of a fileset (the fileset's own status shows again).
    void drop(qint64 filesetRevisionId);

    qsizetype size() const { return m_entries.size(); }

    // Follows the daemon API's updates (once).
    void start();
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    // The local status of this fileset was set or dropped.
    void changed(qint64 filesetRevisionId);

private:
    struct Entry {
        FilesetStatus status;
        bool sending;
        QMetaObject::Connection trackerConnection;
    };
    void onCatalogUpdate();
    void dropEntry(qint64 filesetRevisionId);

    QPointer<ServerApi> m_api;
    QHash<qint64, Entry> m_entries;
    bool m_started = false;
};

} // namespace kiosk
