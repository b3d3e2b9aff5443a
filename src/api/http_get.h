#pragma once

#include "api/http_response.h"

#include <QCoro/QCoroTask>
#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

namespace kiosk {

class HttpCancelToken;

// The response of a finished reply, or the HttpClientError that describes why there is
// none: aborted through `cancelToken`, no answer, a success whose JSON body does not
// decode, or a status outside 200 to 299 (the error then carries the response, its JSON
// body decoded where it can be).
HttpResponse readFinishedReply(QNetworkReply &reply, const HttpCancelToken *cancelToken);

// Sends the GET request and yields its response as readFinishedReply does. The request is
// registered with `cancelToken` (when given), which aborts it when cancelled. The reply is
// released when the task ends; a manager destroyed meanwhile fails the task with
// HttpClientError of kind cancelled.
QCoro::Task<HttpResponse> httpGet(QNetworkAccessManager *manager, QNetworkRequest request,
                                  HttpCancelToken *cancelToken = nullptr);

} // namespace kiosk
