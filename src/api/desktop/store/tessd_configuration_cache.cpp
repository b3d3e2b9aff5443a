// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/store/tessd_configuration_cache.h"

#include <utility>

namespace kiosk {

TessdConfigurationCache::TessdConfigurationCache(AppConfigurationService *service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
}

void TessdConfigurationCache::follow()
{
    if (m_service) {
        connect(m_service, &AppConfigurationService::onUpdate, this,
                [this](const TessdAppConfiguration &configuration) { m_configuration = configuration; });
    }
}

// QCoro moves from a non-const lvalue given to co_return, which would empty the cache:
// std::as_const makes it a copy.
QCoro::Task<TessdAppConfiguration> TessdConfigurationCache::get()
{
    if (m_configuration)
        co_return std::as_const(*m_configuration);
    if (!m_service)
        co_return defaultConfiguration();
    const QPointer<TessdConfigurationCache> self(this);
    const TessdAppConfiguration read = co_await m_service->getConfiguration();
    if (!self)
        co_return read;
    if (!m_configuration)
        m_configuration = read;
    co_return std::as_const(*m_configuration);
}

} // namespace kiosk
