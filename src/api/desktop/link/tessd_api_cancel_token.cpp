// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/link/tessd_api_cancel_token.h"

namespace kiosk {

TessdApiCancelToken::TessdApiCancelToken()
    : m_awaitable(m_completer.awaitable())
    , m_httpCancelToken(std::make_unique<HttpCancelToken>())
{
}

TessdApiCancelToken::~TessdApiCancelToken() = default;

void TessdApiCancelToken::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_completer.complete();
    m_httpCancelToken->cancel();
}

} // namespace kiosk
