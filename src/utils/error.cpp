// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/error.h"

namespace kiosk {

const char *Error::what() const noexcept
{
    try {
        m_what = toString().toUtf8();
    } catch (...) {
        return "kiosk::Error";
    }
    return m_what.constData();
}

} // namespace kiosk
