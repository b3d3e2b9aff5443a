// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_level.h"

#include <QString>

namespace kiosk {

// A destination of formatted log entries (the log file, the console, a test's capture).
class LogOutput {
public:
    virtual ~LogOutput() = default;
    // entry is the formatted record without the final line break.
    virtual void write(LogLevel level, const QString &entry) = 0;
};

} // namespace kiosk
