// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace kiosk {

class LogWriter;
class ServerApi;

// How long verify mode waits for the daemon's first controller state.
inline constexpr std::chrono::milliseconds verifyConnectionLimit{4000};

// Verify mode: waits at most `limit` for the daemon's first controller state, sends the
// verify command and closes the link. Yields the exit status: 0 when the command was sent,
// 1 when not. Unless silent, the outcome is logged through `log` ("Verify command sent" at
// INFO, or "Could not send verify command: " + the failure's printable form at SEVERE).
QCoro::Task<int> runVerifyMode(ServerApi &api, bool silent, LogWriter &log,
                               std::chrono::milliseconds limit = verifyConnectionLimit);

} // namespace kiosk
