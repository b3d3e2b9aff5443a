// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_level.h"

#include <QString>

#include <chrono>
#include <exception>

namespace kiosk {

// One record on its way to the outputs. It lives only while it is being written, so the
// error is borrowed from the caller.
struct LogRecord {
    LogLevel level = LogLevel::Info;
    QString message;
    QString loggerName;
    std::chrono::system_clock::time_point time;
    const std::exception *error = nullptr;
    QString stackTrace;
};

// The time stamp for a new record: the system clock, or the clock a test set with setLogClock.
std::chrono::system_clock::time_point logRecordTime();

} // namespace kiosk
