// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_request.h"

#include <QHash>

#include <memory>

namespace kiosk {

// Keeps one request object per fileset revision for the whole run, so every view model,
// card and screen made for a revision shares the same live status. Mixed into the daemon
// API's catalog store.
class FilesetRequests {
public:
    explicit FilesetRequests(UtcClock clock = {});
    virtual ~FilesetRequests() = default;

    // The request object for a revision id, made (uninitialized) on first use; never removed.
    std::shared_ptr<FilesetRequest> request(qint64 filesetRevisionId);

    // The request object for a revision id if one was made, without making one.
    std::shared_ptr<FilesetRequest> existingRequest(qint64 filesetRevisionId) const;

private:
    UtcClock m_clock;
    QHash<qint64, std::shared_ptr<FilesetRequest>> m_requests;
};

} // namespace kiosk
