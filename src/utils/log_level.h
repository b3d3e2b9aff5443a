// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// Log levels with the numeric values that thresholds compare.
enum class LogLevel : int {
    All = 0,
    Finest = 300,
    Fine = 500,
    Info = 800,
    Warning = 900,
    Severe = 1000,
    Shout = 1200,
};

// The name written in the log ("INFO", ...).
QString logLevelName(LogLevel level);

} // namespace kiosk
