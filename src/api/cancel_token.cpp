// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/cancel_token.h"

#include "api/server_api_exception.h"

namespace kiosk {

void CancelToken::throwIfCancelled() const
{
    if (isCancelled())
        throw ServerApiCancelledException();
}

QCoro::Task<void> CancelToken::throwWhenCancelled() const
{
    // Take the awaitable now: the token itself may be gone by the time it completes.
    const Awaitable<void> cancelled = cancellation();
    co_await cancelled;
    throw ServerApiCancelledException();
}

} // namespace kiosk
