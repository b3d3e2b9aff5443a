// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/startup.h"

#include "api/desktop/tessd_server_api.h"
#include "app/diagnostics_mode.h"
#include "app/interactive_startup.h"
#include "app/verify_mode.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "utils/async/completer.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QTimer>

namespace kiosk {

namespace {

KioskStartup::Parts completed(KioskStartup::Parts parts)
{
    if (!parts.makeConfiguration)
        parts.makeConfiguration = [] { return std::make_unique<TessdConfigurationServiceMac>(); };
    if (!parts.makeServerApi) {
        parts.makeServerApi = [](AppConfigurationService &configuration) {
            auto api = std::make_unique<TessdServerApi>(&configuration);
            api->init();
            return std::unique_ptr<ServerApi>(std::move(api));
        };
    }
    if (!parts.makeInteractive)
        parts.makeInteractive = [] { return std::make_unique<InteractiveStartup>(); };
    return parts;
}

} // namespace

KioskStartup::KioskStartup(CommandLineOptions options, QObject *parent) : KioskStartup(options, Parts{}, parent) {}

KioskStartup::KioskStartup(CommandLineOptions options, Parts parts, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_parts(completed(std::move(parts)))
{
}

KioskStartup::~KioskStartup()
{
    // The user interface before the daemon API and the configuration it uses.
    m_interactive.reset();
    m_serverApi.reset();
    m_configuration.reset();
    // The waits they abandoned end now: at the end of the program the event loop has stopped.
    runQueuedCompletions();
}

void KioskStartup::start()
{
    QTimer::singleShot(0, this, [this] { run(); });
}

QCoro::Task<void> KioskStartup::run()
{
    const QPointer<KioskStartup> self(this);

    // 1.
    m_logger = getPrefixLogger(QStringLiteral("[main] "));

    // 2. Logging does not exist yet: what the reader logs now is not recorded.
    m_configuration = m_parts.makeConfiguration();
    QCoro::Task<TessdAppConfiguration> reading = m_configuration->getConfiguration();
    const TessdAppConfiguration configuration = co_await std::move(reading);
    if (!self)
        co_return;

    // 3. and 4.
    const bool silent = m_options.silent;
    setupLoggingToFile(configuration.debugLevel, silent, m_parts.logging);

    // 5.
    connect(m_configuration.get(), &AppConfigurationService::onUpdate, this, [](const TessdAppConfiguration &changed) {
        setLogLevel(changed.debugLevel);
    });

    // The help desk's archive: beside a running kiosk, never handed over to it.
    if (m_options.collectDiagnostics && !m_options.verify) {
        m_serverApi = m_parts.makeServerApi(*m_configuration);
        QCoro::Task<int> collecting = runDiagnosticsMode(*m_serverApi, m_options.diagnosticsFile, *m_logger);
        const int status = co_await std::move(collecting);
        if (!self)
            co_return;
        QCoro::Task<void> closing = m_serverApi->disconnectFromTessd();
        co_await std::move(closing);
        if (self)
            Q_EMIT finished(status);
        co_return;
    }

    // One instance per user: a second start asks the first to show its window and ends,
    // before it would open a second link to the daemon.
    if (!m_options.verify) {
        m_interactive = m_parts.makeInteractive();
        switch (m_interactive->claimInstance()) {
        case NativeHostServer::Claim::primary:
            if (m_options.quit) {
                m_logger->i(QStringLiteral("No kiosk is running; nothing to quit"));
                Q_EMIT finished(0);
                co_return;
            }
            break;
        case NativeHostServer::Claim::secondary: {
            QCoro::Task<int> handing =
                InteractiveStartup::handOverToRunningInstance(m_interactive->location(), *m_logger, m_options);
            int status = co_await std::move(handing);
            if (!self)
                co_return;
            if (status == 0 && m_options.quit) {
                QCoro::Task<int> waiting = waitForRunningInstanceToEnd();
                status = co_await std::move(waiting);
                if (!self)
                    co_return;
            }
            Q_EMIT finished(status);
            co_return;
        }
        case NativeHostServer::Claim::failed:
            m_logger->w(u"The native host channel is not available: " + m_interactive->claimError());
            if (m_options.quit) {
                Q_EMIT finished(1);
                co_return;
            }
            break;
        }
    }

    // 6. Started, not waited for.
    m_serverApi = m_parts.makeServerApi(*m_configuration);

    // 7. and 8.
    if (m_options.verify) {
        QCoro::Task<int> verifying = runVerifyMode(*m_serverApi, silent, *m_logger);
        const int status = co_await std::move(verifying);
        if (self)
            Q_EMIT finished(status);
        co_return;
    }
    m_interactive->setBackground(m_options.background);
    m_interactive->setStartLinks(m_options.links);
    connect(m_interactive.get(), &InteractiveStartup::quitRequested, this, [this] { Q_EMIT finished(0); });
    QCoro::Task<void> interactive = m_interactive->start(*m_configuration, *m_serverApi);
    co_await std::move(interactive);
}

QCoro::Task<int> KioskStartup::waitForRunningInstanceToEnd()
{
    // The running kiosk holds the instance lock until it has ended; once this start can take
    // it, the other one is gone (scripts and the package's removal rely on that).
    const QPointer<KioskStartup> self(this);
    constexpr auto step = std::chrono::milliseconds(100);
    for (auto waited = std::chrono::milliseconds(0); waited < quitLimit; waited += step) {
        co_await QCoro::sleepFor(step);
        if (!self)
            co_return 1;
        if (m_interactive->claimInstance() == NativeHostServer::Claim::primary) {
            m_logger->i(QStringLiteral("The running kiosk has ended"));
            co_return 0;
        }
    }
    m_logger->e(QStringLiteral("The running kiosk did not end in time"));
    co_return 1;
}

} // namespace kiosk
