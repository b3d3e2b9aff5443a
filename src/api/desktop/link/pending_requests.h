// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_api_exception.h"
#include "utils/async/completer.h"
#include "utils/error.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <any>
#include <chrono>
#include <optional>
#include <vector>

namespace kiosk {

// Raised when no open request has the given id (an answer that came too late, or one the
// daemon made up). Not a ServerApiException: it never reaches a screen.
class RequestNotFoundException : public Error {
public:
    QString typeName() const override { return QStringLiteral("RequestNotFoundException"); }
    QString toString() const override { return QStringLiteral("RequestNotFoundException"); }
};

// Matches the daemon's answers to the callers waiting for them, by the request id that
// the daemon echoes, and bounds every wait.
//
// Use: id = newRequest(); send the request carrying id; co_await waitForResponse<Answer>(id).
// Registering before sending means an answer can never arrive before its request exists.
// Answers are kept type-erased, so this class does not depend on the answer records.
class PendingRequests : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{std::chrono::seconds(10)};

    explicit PendingRequests(std::chrono::milliseconds timeout = defaultTimeout, QObject *parent = nullptr);
    ~PendingRequests() override;

    // Registers a request under the next id of the process-wide counter and returns the id.
    qint64 newRequest();

    // Waits for the answer to request id and yields it. Fails with RequestNotFoundException
    // when there is no such request, with ServerApiTimeoutException when no answer came in
    // time, with ServerApiException when the answer is not of type Answer, and with
    // ServerApiCancelledException when this object is destroyed meanwhile. The request is
    // removed in every case.
    template<typename Answer>
    QCoro::Task<Answer> waitForResponse(qint64 id)
    {
        std::any answer = co_await waitForAnswer(id);
        if (Answer *typed = std::any_cast<Answer>(&answer))
            co_return std::move(*typed);
        throw ServerApiException(QStringLiteral("Unexpected answer for request %1").arg(id));
    }

    // Completes the request id with answer. Throws RequestNotFoundException when no request
    // has that id. A second answer for a request not yet removed is dropped (returns false).
    // The request stays in the list until its waiter removes it.
    template<typename Answer>
    bool handleResponse(qint64 id, Answer answer)
    {
        return handleAnyResponse(id, std::any(std::move(answer)));
    }

    // True while a request with that id is open.
    bool hasRequest(qint64 id) const { return findRequest(id) != nullptr; }
    // Removes every request with that id.
    void removeRequest(qint64 id);
    // The open requests' ids, in creation order.
    std::vector<qint64> requestIds() const;

    std::chrono::milliseconds timeout() const { return m_timeout; }
    // Applies to the waits that begin afterwards.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    struct Request {
        qint64 id;
        Completer<std::any> completer;
    };

    const Request *findRequest(qint64 id) const;
    Request *findRequest(qint64 id);
    bool handleAnyResponse(qint64 id, std::any answer);
    QCoro::Task<std::any> waitForAnswer(qint64 id);

    std::chrono::milliseconds m_timeout;
    std::vector<Request> m_requests;
};

} // namespace kiosk
