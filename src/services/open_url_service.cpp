// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/open_url_service.h"

namespace kiosk {

QString OpenUrlServiceException::toString() const
{
    return typeName() + u": " + m_reason + u": " + m_url;
}

} // namespace kiosk
