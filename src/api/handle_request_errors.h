// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/http_response.h"

#include <QCoro/QCoroTask>

class QNetworkReply;

namespace kiosk {

class DeviceLockedState;
class HttpCancelToken;

// Runs a web request and turns the HTTP client's failures into the ServerApiException
// family, keeping the shared `locked` flag in step with the server's answers:
// - success: `locked` becomes false and the response is yielded;
// - cancelled through the request's cancel token: ServerApiCancelledException, not logged;
// - status 423: `locked` becomes true, ServerApiDeviceLockedException;
// - a JSON body that does not decode: one SEVERE line, ServerApiBadFormatException;
// - any other status, or no answer at all: one SEVERE line naming the address (and the
//   status and body), ServerApiException whose detail is the JSON body's "detail" when the
//   body is a JSON object, otherwise the client's description of the failure.
// Other failures of the request pass through unchanged. A DeviceLockedState destroyed
// while the request runs is simply not updated.
QCoro::Task<HttpResponse> handleRequestErrors(QCoro::Task<HttpResponse> request, DeviceLockedState *deviceLockedState);

// The same for a reply that has already finished; `cancelToken` is the one the request was
// registered with, if any.
HttpResponse handleRequestErrors(QNetworkReply &finishedReply, DeviceLockedState &deviceLockedState,
                                 const HttpCancelToken *cancelToken = nullptr);

// The exception (and log line) for one failure of the HTTP client.
[[noreturn]] void throwForRequestError(const HttpClientError &failure, DeviceLockedState *deviceLockedState);

} // namespace kiosk
