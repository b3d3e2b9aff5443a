// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "api/http_cancel_token.h"
#include "utils/async/completer.h"

#include <memory>

namespace kiosk {

// The daemon API's cancel token: cancelling it ends the waits raced against it and aborts
// the web calls that were given its httpCancelToken().
class TessdApiCancelToken : public CancelToken {
public:
    TessdApiCancelToken();
    ~TessdApiCancelToken() override;

    void cancel() override;
    bool isCancelled() const override { return m_cancelled; }
    Awaitable<void> cancellation() const override { return m_awaitable; }

    HttpCancelToken *httpCancelToken() const { return m_httpCancelToken.get(); }

private:
    bool m_cancelled = false;
    Completer<void> m_completer;
    Awaitable<void> m_awaitable;
    std::unique_ptr<HttpCancelToken> m_httpCancelToken;
};

} // namespace kiosk
