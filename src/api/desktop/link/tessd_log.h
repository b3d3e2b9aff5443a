// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/logging.h"

#include <QString>

#include <exception>

namespace kiosk {

// Logs at SEVERE with the error attached (when it is a std::exception; otherwise without).
void logError(LogWriter &log, const QString &message, const std::exception_ptr &error);

} // namespace kiosk
