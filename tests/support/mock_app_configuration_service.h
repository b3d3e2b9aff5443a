// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/app_configuration_service.h"

namespace kiosk {

// A stand-alone configuration source for tests and previews. getConfiguration() yields the
// configuration set at the time of the call (the defaults unless setConfiguration() was
// used) after 100 milliseconds. publish() stands in for a change of the source.
class MockAppConfigurationService : public AppConfigurationService {
    Q_OBJECT
public:
    using AppConfigurationService::AppConfigurationService;

    QCoro::Task<TessdAppConfiguration> getConfiguration() override;

    void setConfiguration(const TessdAppConfiguration &configuration) { m_configuration = configuration; }
    // Makes the configuration current and emits it on onUpdate.
    void publish(const TessdAppConfiguration &configuration);

    int readCount() const { return m_readCount; }

private:
    TessdAppConfiguration m_configuration = defaultConfiguration();
    int m_readCount = 0;
};

} // namespace kiosk
