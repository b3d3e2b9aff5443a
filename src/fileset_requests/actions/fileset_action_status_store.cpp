// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_action_status_store.h"

#include "api/server_api.h"
#include "services/service_registry.h"

namespace kiosk {

FilesetActionStatusStore::FilesetActionStatusStore(QObject *parent) : QObject(parent) {}

FilesetActionStatusStore::FilesetActionStatusStore(ServerApi *api, QObject *parent)
    : QObject(parent), m_api(api)
{
    start();
}

FilesetActionStatusStore::~FilesetActionStatusStore()
{
    for (Entry &entry : m_entries)
        disconnect(entry.trackerConnection);
}

void FilesetActionStatusStore::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    start();
}

void FilesetActionStatusStore::start()
{
    if (m_started || !m_api)
        return;
    m_started = true;
    connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
        if (update == ServerUpdate::appList)
            onCatalogUpdate();
    });
}

std::optional<FilesetStatus> FilesetActionStatusStore::status(qint64 filesetRevisionId) const
{
    const auto found = m_entries.constFind(filesetRevisionId);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return found->status;
}

void FilesetActionStatusStore::set(qint64 filesetRevisionId, FilesetStatus status, bool sending,
                                   const std::shared_ptr<FilesetInstallationStatusModel> &tracker)
{
    auto found = m_entries.find(filesetRevisionId);
    if (found == m_entries.end()) {
        Entry entry{status, sending, {}};
        if (tracker) {
            // The tracker is shared and outlives the store's use of it; the connection
            // ends with the entry or with this store.
            entry.trackerConnection = connect(tracker.get(), &FilesetInstallationStatusModel::changed, this,
                                              [this, filesetRevisionId] {
                                                  const auto it = m_entries.constFind(filesetRevisionId);
                                                  if (it != m_entries.constEnd() && !it->sending)
                                                      drop(filesetRevisionId);
                                              });
        }
        m_entries.insert(filesetRevisionId, std::move(entry));
    } else {
        if (found->status == status && found->sending == sending)
            return;
        found->status = status;
        found->sending = sending;
    }
    Q_EMIT changed(filesetRevisionId);
}

void FilesetActionStatusStore::drop(qint64 filesetRevisionId)
{
    if (!m_entries.contains(filesetRevisionId))
        return;
    dropEntry(filesetRevisionId);
    Q_EMIT changed(filesetRevisionId);
}

void FilesetActionStatusStore::dropEntry(qint64 filesetRevisionId)
{
    const auto found = m_entries.find(filesetRevisionId);
    disconnect(found->trackerConnection);
    m_entries.erase(found);
}

void FilesetActionStatusStore::onCatalogUpdate()
{
    QList<qint64> dropped;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it->sending)
            dropped.append(it.key());
    }
    for (const qint64 id : dropped)
        dropEntry(id);
    for (const qint64 id : dropped)
        Q_EMIT changed(id);
}

} // namespace kiosk
