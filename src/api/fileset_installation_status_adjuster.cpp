// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/fileset_installation_status_adjuster.h"

namespace kiosk {

FilesetInstallationStatusAdjuster::FilesetInstallationStatusAdjuster(UtcClock clock)
    : m_clock(std::move(clock))
{
}

std::shared_ptr<FilesetInstallationStatusModel>
FilesetInstallationStatusAdjuster::installationStatus(qint64 filesetRevisionId)
{
    // For a new id, operator[] inserts a null pointer, and the reference lets the next lines fill
    // that entry.
    auto &slot = m_statuses[filesetRevisionId];
    if (!slot)
        slot = std::make_shared<FilesetInstallationStatusModel>(m_clock);
    return slot;
}

std::shared_ptr<FilesetInstallationStatusModel>
FilesetInstallationStatusAdjuster::existingInstallationStatus(qint64 filesetRevisionId) const
{
    return m_statuses.value(filesetRevisionId);
}

} // namespace kiosk
