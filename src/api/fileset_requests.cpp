// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/fileset_requests.h"

namespace kiosk {

FilesetRequests::FilesetRequests(UtcClock clock) : m_clock(std::move(clock)) {}

std::shared_ptr<FilesetRequest> FilesetRequests::request(qint64 filesetRevisionId)
{
    auto &slot = m_requests[filesetRevisionId];
    if (!slot)
        slot = std::make_shared<FilesetRequest>(m_clock);
    return slot;
}

std::shared_ptr<FilesetRequest> FilesetRequests::existingRequest(qint64 filesetRevisionId) const
{
    return m_requests.value(filesetRevisionId);
}

} // namespace kiosk
