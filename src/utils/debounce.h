// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace kiosk {

// Runs an action once the calls have paused for `delay`: each call replaces the pending
// action and restarts the wait.
class Debounce {
public:
    static constexpr std::chrono::milliseconds defaultDelay{300};

    explicit Debounce(std::chrono::milliseconds delay = defaultDelay);
    ~Debounce();
    Debounce(const Debounce &) = delete;
    Debounce &operator=(const Debounce &) = delete;

    std::chrono::milliseconds delay() const { return m_delay; }
    bool isPending() const { return m_timer.isActive(); }

    void call(std::function<void()> action);
    // Cancels the pending action, if any.
    void dispose();

private:
    std::chrono::milliseconds m_delay;
    QTimer m_timer;
    std::function<void()> m_action;
};

} // namespace kiosk
