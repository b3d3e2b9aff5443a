// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/shared_bytes.h"

namespace kiosk {

SharedBytes SharedBytes::slice(std::shared_ptr<const void> owner, QByteArrayView bytes)
{
    SharedBytes result;
    // An empty slice drops the owner, so it keeps no block alive.
    if (bytes.isEmpty())
        return result;
    result.m_bytes = QByteArray::fromRawData(bytes.data(), bytes.size());
    result.m_owner = std::move(owner);
    return result;
}

QByteArray SharedBytes::toByteArray() const
{
    if (!m_owner)
        return m_bytes;
    return QByteArray(m_bytes.constData(), m_bytes.size());
}

} // namespace kiosk
