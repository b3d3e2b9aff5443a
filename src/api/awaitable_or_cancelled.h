// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "api/server_api_exception.h"
#include "utils/async/race.h"

#include <QCoro/QCoroTask>

#include <type_traits>

namespace kiosk {

namespace detail {
template<typename T, typename Source>
QCoro::Task<T> awaitOrCancel(CancelTokenPtr token, Source source)
{
    if (!token) {
        if constexpr (std::is_void_v<T>) {
            co_await source;
            co_return;
        } else {
            co_return co_await source;
        }
    }
    // The token is held by this frame, so a caller may drop its own reference meanwhile.
    auto result = co_await raceWithInterrupt(std::move(source), token->cancellation());
    if (!result)
        throw ServerApiCancelledException();
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*result);
}
} // namespace detail

// Without a token: waits for awaitable. With a token: waits for whichever comes first of
// awaitable and the token's cancellation, which fails with ServerApiCancelledException
// (also when the token was cancelled before the wait began).
template<typename T>
QCoro::Task<T> awaitableOrCancelled(CancelTokenPtr token, Awaitable<T> awaitable)
{
    return detail::awaitOrCancel<T>(std::move(token), std::move(awaitable));
}

template<typename T>
QCoro::Task<T> awaitableOrCancelled(CancelTokenPtr token, QCoro::Task<T> task)
{
    return detail::awaitOrCancel<T>(std::move(token), std::move(task));
}

} // namespace kiosk
