// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/debounce.h"

namespace kiosk {

Debounce::Debounce(std::chrono::milliseconds delay) : m_delay(delay)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_delay);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        // Taken out first: the action may call() again.
        auto action = std::move(m_action);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        m_action = nullptr;
        if (action)
            action();
    });
}

Debounce::~Debounce()
{
    dispose();
}

void Debounce::call(std::function<void()> action)
{
    m_timer.stop();
    m_action = std::move(action);
    m_timer.start();
}

void Debounce::dispose()
{
    m_timer.stop();
    m_action = nullptr;
}

} // namespace kiosk
