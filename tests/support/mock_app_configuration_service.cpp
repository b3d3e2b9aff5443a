#include "support/mock_app_configuration_service.h"

#include <QCoroTimer>

#include <chrono>

namespace kiosk {

QCoro::Task<TessdAppConfiguration> MockAppConfigurationService::getConfiguration()
{
    using namespace std::chrono_literals;
    ++m_readCount;
    // Copied now: the source may be gone when the delay is over.
    const TessdAppConfiguration configuration = m_configuration;
    co_await QCoro::sleepFor(100ms);
    co_return configuration;
}

void MockAppConfigurationService::publish(const TessdAppConfiguration &configuration)
{
    m_configuration = configuration;
    Q_EMIT onUpdate(configuration);
}

} // namespace kiosk
