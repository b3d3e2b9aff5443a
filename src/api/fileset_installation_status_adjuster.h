// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_installation_status_model.h"

#include <QHash>

#include <memory>

namespace kiosk {

// Keeps one installation-status tracker per fileset revision for the whole run, so every
// view model built for a revision shares the same live status. Mixed into the daemon API.
class FilesetInstallationStatusAdjuster {
public:
    explicit FilesetInstallationStatusAdjuster(UtcClock clock = {});
    virtual ~FilesetInstallationStatusAdjuster() = default;

    // The tracker for a revision id, made (uninitialized) on first use; never removed.
    std::shared_ptr<FilesetInstallationStatusModel> installationStatus(qint64 filesetRevisionId);

    // The tracker for a revision id if one was made, without making one.
    std::shared_ptr<FilesetInstallationStatusModel> existingInstallationStatus(qint64 filesetRevisionId) const;

private:
    UtcClock m_clock;
    QHash<qint64, std::shared_ptr<FilesetInstallationStatusModel>> m_statuses;
};

} // namespace kiosk
