// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>

namespace kiosk {

class LogWriter;
class ServerApi;

// How long the diagnostics wait for the daemon's first state and for its client status.
inline constexpr std::chrono::milliseconds diagnosticsConnectionLimit{4000};

// The archive's default name: "tessaro-kiosk-diagnostics-<host>-<yyyyMMdd-HHmmss>.tar.gz",
// the host name reduced to letters, digits, dots and dashes.
QString defaultDiagnosticsFileName();

// --collect-diagnostics: writes a .tar.gz for the help desk to `outputPath` (the default name
// in the current directory when empty) and prints its path. It holds one folder with the log
// files, "about.json" (the program's and the daemon's versions, the connection state, the
// platform and display), "controller-state.json" (a summary of the last controller state,
// see controllerStateSummary), "tessd-configuration.json" and "branding-settings.json" (as
// read, secrets masked). Without a daemon it says so in about.json and still succeeds.
// Yields the exit status: 0 when the archive was written, 1 when not (with a SEVERE line).
QCoro::Task<int> runDiagnosticsMode(ServerApi &api, QString outputPath, LogWriter &log,
                                    std::chrono::milliseconds limit = diagnosticsConnectionLimit);

} // namespace kiosk
