// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk::sim {

// The simulator's own log: one line per event on standard output, flushed at once, so the
// demo script and the end-to-end tests can follow what the simulator saw and did.
void simLog(const QString &message);

// Silences the log (tests that run the simulator in-process keep their output readable).
void setSimLogEnabled(bool enabled);

} // namespace kiosk::sim
