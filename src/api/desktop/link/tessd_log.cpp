// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/link/tessd_log.h"

namespace kiosk {

void logError(LogWriter &log, const QString &message, const std::exception_ptr &error)
{
    if (!error) {
        log.e(message);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        log.e(message, &exception);
    } catch (...) {
        log.e(message);
    }
}

} // namespace kiosk
