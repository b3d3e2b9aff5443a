// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "http_server.h"

namespace kiosk::sim {

class SimDevice;

// The management server's answers: the three kiosk endpoints for the device, and the icons
// the catalog refers to by web address. `forcedStatus` (423 or 500, say) makes the kiosk
// endpoints fail with that status; 0 answers normally.
HttpResponse managementResponse(const HttpRequest &request, const SimDevice &device, int forcedStatus);
// Only the icons (the plain-HTTP server serves nothing else).
HttpResponse iconResponse(const HttpRequest &request, const SimDevice &device);

// The "information" answer: the scenario's object with "last_verified" of the device.
QByteArray informationJson(const SimDevice &device);

} // namespace kiosk::sim
