// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api_exception.h"

namespace kiosk {

QString ServerApiException::toString() const
{
    if (!m_detail)
        return QStringLiteral("ServerApiException");
    return QStringLiteral("ServerApiException: ") + *m_detail;
}

} // namespace kiosk
