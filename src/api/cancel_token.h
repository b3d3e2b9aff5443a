// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/async/completer.h"

#include <memory>

namespace kiosk {

// What a screen holds to abandon its waits: cancel() makes every wait raced against the
// token fail with ServerApiCancelledException. Cancellation is permanent; an owner that
// needs a fresh token asks for a new one.
class CancelToken {
public:
    virtual ~CancelToken() = default;

    // A second call does nothing.
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
    // Completes when the token is cancelled (never, if the token goes away uncancelled).
    virtual Awaitable<void> cancellation() const = 0;
};

using CancelTokenPtr = std::shared_ptr<CancelToken>;

} // namespace kiosk
