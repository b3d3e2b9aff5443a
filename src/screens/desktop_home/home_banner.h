// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_api_records.h"
#include "api/server_update.h"

#include <optional>

namespace kiosk {

// Whether the home screen shows the no-connection banner above its list, and for which
// status: none while both links are up and the device is enrolled. A device that is not
// enrolled shows the server's message (notConnected) whatever the links do; otherwise the
// banner follows the connection status. Before the first state, while the link has not
// failed (`linkHasFailed`), it is still being made: no banner, the screen shows its loading
// state.
std::optional<ConnectionStatus> homeBannerStatus(ConnectionStatus status, const std::optional<ControllerState> &state,
                                                 bool linkHasFailed);

} // namespace kiosk
