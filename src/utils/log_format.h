// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_record.h"

#include <QString>

#include <chrono>
#include <exception>

namespace kiosk {

// Local time as "yyyy-MM-dd HH:mm:ss.zzz", followed by three more digits of microseconds
// only when they are not zero.
QString formatLogTime(std::chrono::system_clock::time_point time);

// The whole entry, without the final line break:
//   <time> <LEVEL> <logger> - <message>
//   ### <error type>: <printable error>
//   <stack trace>
//   ### Caused by: <cause type>: <printable cause>
//   <cause's stack trace>            (and so on for the cause's cause)
QString formatLogEntry(const LogRecord &record);

// The type name used in "### " lines: the program's own name for its errors, the
// demangled C++ type for others.
QString logErrorTypeName(const std::exception &error);
// The printable form: toString() for the program's errors, what() for others.
QString logErrorPrintable(const std::exception &error);

} // namespace kiosk
