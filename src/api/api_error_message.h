// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

namespace kiosk {

// Why a screen shows the failed-to-load view: kept after a failed fetch, cleared by the
// next successful one.
enum class ApiErrorMessage {
    failedToFetchData,
};

} // namespace kiosk
