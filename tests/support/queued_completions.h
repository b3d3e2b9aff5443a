// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/async/completer.h"

namespace kiosk::test {

// Runs the completions still queued when it is destroyed (see runQueuedCompletions): the
// first member of a fixture, and so destroyed last, so that the waits the fixture's other
// members abandoned (a fake's pending operation, a link's loop) end with it instead of
// being left suspended when the test is over.
struct QueuedCompletionsRun {
    QueuedCompletionsRun() = default;
    QueuedCompletionsRun(const QueuedCompletionsRun &) = delete;
    QueuedCompletionsRun &operator=(const QueuedCompletionsRun &) = delete;
    ~QueuedCompletionsRun() { runQueuedCompletions(); }
};

} // namespace kiosk::test
