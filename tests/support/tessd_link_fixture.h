// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/tessd_server_api.h"
#include "support/mock_app_configuration_service.h"
#include "support/fake_tessd.h"
#include "support/queued_completions.h"

#include <QList>
#include <QObject>

#include <memory>

namespace kiosk::test {

// An address finder that answers what the test says, so the device information does not
// depend on the machine's interfaces.
class FixedIpAddressFinder : public IpAddressFinder {
public:
    explicit FixedIpAddressFinder(QString address) : m_address(std::move(address)) {}
    QString findMyIp() const override { return m_address; }

private:
    QString m_address;
};

// Records the daemon API's updates in the order they were delivered.
class UpdateRecorder : public QObject {
    Q_OBJECT
public:
    explicit UpdateRecorder(ServerApi &api)
    {
        connect(&api, &ServerApi::updated, this, [this](ServerUpdate update) { updates.append(update); });
    }
    QList<ServerUpdate> updates;
};

// The default configuration with another daemon port.
inline TessdAppConfiguration configurationWithPort(qint64 kioskPort)
{
    TessdAppConfiguration configuration = defaultConfiguration();
    configuration.kioskPort = kioskPort;
    return configuration;
}

// A daemon API wired to a fake daemon on a free loopback port.
struct TessdLink {
    QueuedCompletionsRun endWaits; // first, so destroyed last
    FakeTessd daemon;
    MockAppConfigurationService configuration;
    std::unique_ptr<TessdServerApi> api;

    explicit TessdLink(bool listening = true)
    {
        daemon.listen();
        if (!listening)
            daemon.refuse();
        configuration.setConfiguration(configurationWithPort(daemon.port()));
        api = std::make_unique<TessdServerApi>(&configuration,
                                               std::make_unique<FixedIpAddressFinder>(QStringLiteral("192.0.2.15")));
    }
    ~TessdLink() { api.reset(); }

    TessdServerApi &operator*() { return *api; }
    TessdServerApi *operator->() { return api.get(); }
};

} // namespace kiosk::test
