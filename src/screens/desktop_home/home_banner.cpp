// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_banner.h"

namespace kiosk {

std::optional<ConnectionStatus> homeBannerStatus(ConnectionStatus status, const std::optional<ControllerState> &state,
                                                 bool linkHasFailed)
{
    if (!state && !linkHasFailed)
        return std::nullopt;
    const bool notEnrolled = state && state->enrolled != true;
    if (notEnrolled)
        return ConnectionStatus::notConnected;
    if (status != ConnectionStatus::connected)
        return status;
    return std::nullopt;
}

} // namespace kiosk
