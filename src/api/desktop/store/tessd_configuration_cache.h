// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/app_configuration_service.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

namespace kiosk {

// The daemon configuration as the link uses it: read from the configuration service on first
// need, then replaced by every record the service announces, so a changed "kioskPort" takes
// effect at the next connection attempt without another read. Without a service (tests) the
// defaults.
class TessdConfigurationCache : public QObject {
    Q_OBJECT
public:
    explicit TessdConfigurationCache(AppConfigurationService *service, QObject *parent = nullptr);

    // Starts taking the service's announcements; call once.
    void follow();

    // The cached record, reading it on first need. A record announced while that read is
    // under way is newer than the read and wins.
    QCoro::Task<TessdAppConfiguration> get();

private:
    QPointer<AppConfigurationService> m_service;
    std::optional<TessdAppConfiguration> m_configuration;
};

} // namespace kiosk
