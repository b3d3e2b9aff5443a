// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/http_response.h"

#include <QCoro/QCoroTask>
#include <QNetworkRequest>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace kiosk {

class HttpCancelToken;

// The response of a finished reply, or the HttpClientError that describes why there is
// none: aborted through `cancelToken`, no answer, a success whose JSON body does not
// decode, or a status outside 200 to 299 (the error then carries the response, its JSON
// body decoded where it can be).
HttpResponse readFinishedReply(QNetworkReply &reply, const HttpCancelToken *cancelToken);

// What one GET may cost: the web API's answers are small JSON documents, so a body larger
// than this, or a transfer that goes on longer (a server that streams without end, or one
// that trickles), is aborted and fails as if there had been no answer.
struct HttpGetLimits {
    qint64 maxBodyBytes = 1024 * 1024;
    std::chrono::milliseconds maxDuration{60'000};
};

// Aborts the reply once its body passes the bound (announced by its length, or received) or
// the transfer outlasts its time; `exceeded` (when given) then says which. Bounds the
// reply's read buffer too, so the network thread stops taking in data soon past the bound.
// The connections and the timer die with the reply. Call it before the event loop runs.
void limitTransfer(QNetworkReply *reply, const HttpGetLimits &limits, std::shared_ptr<QString> exceeded = {});

// Sends the GET request and yields its response as readFinishedReply does. The request is
// registered with `cancelToken` (when given), which aborts it when cancelled. The reply is
// released when the task ends; a manager destroyed meanwhile fails the task with
// HttpClientError of kind cancelled. A transfer past `limits` is aborted and fails with
// HttpClientError of kind noResponse.
QCoro::Task<HttpResponse> httpGet(QNetworkAccessManager *manager, QNetworkRequest request,
                                  HttpCancelToken *cancelToken = nullptr, HttpGetLimits limits = {});

} // namespace kiosk
