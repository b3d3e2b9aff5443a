// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/mock_app_configuration_service.h"

#include "utils/async/completer.h"

#include <QTimer>

#include <chrono>
#include <memory>

namespace kiosk {

QCoro::Task<TessdAppConfiguration> MockAppConfigurationService::getConfiguration()
{
    using namespace std::chrono_literals;
    ++m_readCount;
    // Copied now: the source may be gone when the delay is over.
    const TessdAppConfiguration configuration = m_configuration;
    // The delay is a timer of this source: a source destroyed first abandons the wait, which
    // then ends at once (with the copy) instead of sleeping on after the test is over.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    auto delay = std::make_shared<Completer<void>>();
    const Awaitable<void> delayed = delay->awaitable();
    connect(timer, &QTimer::timeout, timer, [timer, delay] {
        delay->complete();
        timer->deleteLater();
    });
    delay.reset(); // the timer's handler holds the only reference
    timer->start(100ms);
    try {
        co_await delayed;
    } catch (const CompleterAbandonedError &) {
    }
    co_return configuration;
}

void MockAppConfigurationService::publish(const TessdAppConfiguration &configuration)
{
    m_configuration = configuration;
    Q_EMIT onUpdate(configuration);
}

} // namespace kiosk
