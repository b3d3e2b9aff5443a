// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/desktop_information_model.h"
#include "services/app_configuration/desktop/tessd_app_configuration.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// Reading the daemon's client status (the decoded "clientStatusJson" of its answer). The
// required keys must be there with their kinds; otherwise JsonTypeError.

// "major.minor.patch" from "versionNumber" (the lowest byte not shown, the top not masked),
// with " (Rev. <revision>)" when there is a "revision".
QString clientStatusVersion(const simdjson::dom::object &status);
// The instant of "lastSuccessfulConnection" in local time; none when absent or 0.
std::optional<QDateTime> clientStatusLastConnected(const simdjson::dom::object &status);

// The information screen's device record from the configuration, the client status and the
// device's address.
DesktopInformationModel desktopInformationFrom(const TessdAppConfiguration &configuration,
                                               const simdjson::dom::object &status, const QString &address);

} // namespace kiosk
