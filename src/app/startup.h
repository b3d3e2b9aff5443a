// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/command_line.h"
#include "utils/logging.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace kiosk {

class AppConfigurationService;
class InteractiveStartup;
class ServerApi;

// The program's start-up, in this order: the "[main] " logger; the daemon configuration,
// read before logging exists; logging from its debug level and --silent, following later
// changes of the debug level; in interactive mode the single-instance claim (a second start
// hands over to the first and ends); the daemon API, started without waiting for it; then
// verify mode or the interactive start-up.
//
// The configuration reader, the daemon API and the interactive start-up live as long as
// this object, which lives for the whole run.
class KioskStartup : public QObject {
    Q_OBJECT
public:
    // What tests put in place of the real parts.
    struct Parts {
        // Default: TessdConfigurationServiceMac.
        std::function<std::unique_ptr<AppConfigurationService>()> makeConfiguration;
        // Default: a TessdServerApi over the configuration, started with init().
        std::function<std::unique_ptr<ServerApi>(AppConfigurationService &)> makeServerApi;
        // Default: an InteractiveStartup on the current user's channel socket.
        std::function<std::unique_ptr<InteractiveStartup>()> makeInteractive;
        LoggingSetupOptions logging;
    };

    // How long a start with --quit waits for the running kiosk to end.
    static constexpr std::chrono::seconds quitLimit{10};

    explicit KioskStartup(CommandLineOptions options, QObject *parent = nullptr);
    KioskStartup(CommandLineOptions options, Parts parts, QObject *parent = nullptr);
    ~KioskStartup() override;

    // Runs the start-up from the event loop (the program's exit status can only be set
    // once the loop runs).
    void start();
    QCoro::Task<void> run();

    const CommandLineOptions &options() const { return m_options; }
    AppConfigurationService *configuration() const { return m_configuration.get(); }
    ServerApi *serverApi() const { return m_serverApi.get(); }
    InteractiveStartup *interactive() const { return m_interactive.get(); }

Q_SIGNALS:
    // The program should end with this status: verify mode is done, or a second start
    // handed over to the running one.
    void finished(int exitStatus);

private:
    QCoro::Task<int> waitForRunningInstanceToEnd();

    CommandLineOptions m_options;
    Parts m_parts;
    std::unique_ptr<PrefixLogger> m_logger;
    std::unique_ptr<AppConfigurationService> m_configuration;
    std::unique_ptr<InteractiveStartup> m_interactive;
    std::unique_ptr<ServerApi> m_serverApi;
};

} // namespace kiosk
