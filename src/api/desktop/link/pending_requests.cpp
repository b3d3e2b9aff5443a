// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/link/pending_requests.h"

#include "utils/async/race.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace kiosk {

namespace {
// Ids are unique for the run and increase in creation order, across all instances.
qint64 g_nextRequestId = 1;
} // namespace

PendingRequests::PendingRequests(std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
{
}

PendingRequests::~PendingRequests() = default;

qint64 PendingRequests::newRequest()
{
    const qint64 id = g_nextRequestId++;
    m_requests.push_back(Request{id, Completer<std::any>()});
    return id;
}

const PendingRequests::Request *PendingRequests::findRequest(qint64 id) const
{
    const auto it = std::find_if(m_requests.begin(), m_requests.end(), [id](const Request &r) { return r.id == id; });
    return it == m_requests.end() ? nullptr : &*it;
}

PendingRequests::Request *PendingRequests::findRequest(qint64 id)
{
    return const_cast<Request *>(std::as_const(*this).findRequest(id));
}

void PendingRequests::removeRequest(qint64 id)
{
    std::erase_if(m_requests, [id](const Request &r) { return r.id == id; });
}

std::vector<qint64> PendingRequests::requestIds() const
{
    std::vector<qint64> ids;
    ids.reserve(m_requests.size());
    for (const Request &r : m_requests)
        ids.push_back(r.id);
    return ids;
}

bool PendingRequests::handleAnyResponse(qint64 id, std::any answer)
{
    Request *request = findRequest(id);
    if (!request)
        throw RequestNotFoundException();
    // complete() never runs the waiter here, so the list cannot change under our feet.
    return request->completer.complete(std::move(answer));
}

QCoro::Task<std::any> PendingRequests::waitForAnswer(qint64 id)
{
    const Request *request = findRequest(id);
    if (!request)
        throw RequestNotFoundException();
    const Awaitable<std::any> answered = request->completer.awaitable();
    const std::chrono::milliseconds limit = m_timeout;
    QPointer<PendingRequests> self(this);

    RaceResult<std::any> result;
    try {
        result = co_await raceWithTimeout(answered, limit);
    } catch (const CompleterAbandonedError &) {
        // Only happens when this object was destroyed with the request still open.
        throw ServerApiCancelledException();
    }
    if (self)
        self->removeRequest(id);
    if (!result)
        throw ServerApiTimeoutException();
    co_return std::move(*result);
}

} // namespace kiosk
