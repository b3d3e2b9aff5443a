// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/handle_request_errors.h"

#include "api/device_locked_state.h"
#include "api/http_get.h"
#include "api/server_api_exception.h"
#include "utils/logging.h"

#include <QPointer>

#include <simdjson.h>

namespace kiosk {

namespace {

constexpr int lockedStatus = 423;

// The server's own explanation: the "detail" of a JSON object body. A detail that is not a
// text is given as its JSON text.
std::optional<QString> detailOf(const HttpResponse &response)
{
    if (!response.json || !response.json->isObject())
        return std::nullopt;
    simdjson::dom::element detail;
    // A missing key and an explicit null both count as no detail.
    if (response.json->object().at_key("detail").get(detail) != simdjson::SUCCESS || detail.is_null())
        return std::nullopt;
    if (detail.is_string()) {
        const std::string_view text = detail.get_string().value_unsafe();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    // A structured detail is kept as compact JSON: {"detail": {"code": 5}} yields {"code":5}.
    const std::string text = simdjson::minify(detail);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void throwForRequestError(const HttpClientError &failure, DeviceLockedState *deviceLockedState)
{
    const QString address = failure.url().toString();
    switch (failure.kind()) {
    case HttpClientError::Kind::cancelled:
        throw ServerApiCancelledException();
    case HttpClientError::Kind::undecodableBody:
        logger().e(u"Failed to parse response of URL: " + address, &failure);
        throw ServerApiBadFormatException();
    case HttpClientError::Kind::noResponse:
        logger().e(u"Failed to contact URL: " + address, &failure);
        throw ServerApiException(failure.toString());
    case HttpClientError::Kind::badStatus:
        break;
    }

    // Only badStatus gets here, and readFinishedReply attaches the response to that kind; a
    // badStatus error built without one would break this dereference.
    const HttpResponse &response = *failure.response();
    if (response.statusCode == lockedStatus) {
        if (deviceLockedState)
            deviceLockedState->setLocked(true);
        throw ServerApiDeviceLockedException();
    }
    logger().e(u"Failed to contact URL: " + address + u". Status code: " + QString::number(response.statusCode)
                   + u". Response body: " + response.printableBody(),
               &failure);
    // An object body without a usable detail gives an exception without text; for any other body
    // the client's description is used.
    if (response.json && response.json->isObject()) {
        const std::optional<QString> detail = detailOf(response);
        if (!detail)
            throw ServerApiException();
        throw ServerApiException(*detail);
    }
    throw ServerApiException(failure.toString());
}

QCoro::Task<HttpResponse> handleRequestErrors(QCoro::Task<HttpResponse> request, DeviceLockedState *deviceLockedState)
{
    // The state may be destroyed while the request is suspended, so it is tracked by a QPointer
    // and checked again afterwards.
    const QPointer<DeviceLockedState> state(deviceLockedState);
    try {
        HttpResponse response = co_await request;
        // Only a success clears the flag; a 500 following a 423 leaves the device marked as
        // locked.
        if (state)
            state->setLocked(false);
        co_return response;
    } catch (const HttpClientError &failure) {
        throwForRequestError(failure, state.data());
    }
}

HttpResponse handleRequestErrors(QNetworkReply &finishedReply, DeviceLockedState &deviceLockedState,
                                 const HttpCancelToken *cancelToken)
{
    try {
        HttpResponse response = readFinishedReply(finishedReply, cancelToken);
        deviceLockedState.setLocked(false);
        return response;
    } catch (const HttpClientError &failure) {
        throwForRequestError(failure, &deviceLockedState);
    }
}

} // namespace kiosk
