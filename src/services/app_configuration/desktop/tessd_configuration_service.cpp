// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/tessd_configuration_service.h"

#include "services/app_configuration/desktop/config_reader_exception.h"

namespace kiosk {

TessdConfigurationService::TessdConfigurationService(QObject *parent)
    : AppConfigurationService(parent)
    , m_log(getPrefixLogger(QStringLiteral("[config] ")))
{
}

TessdConfigurationService::~TessdConfigurationService() = default;

QCoro::Task<TessdAppConfiguration> TessdConfigurationService::getConfiguration()
{
    // Nothing is awaited here, so the read runs from open() to close() without suspending.
    co_return readConfiguration();
}

TessdAppConfiguration TessdConfigurationService::readConfiguration()
{
    std::optional<ConfigReaderException> failure;
    if (std::optional<TessdAppConfiguration> configuration = readConfigurationIfUsable(failure))
        return *configuration;
    // The one path that returns nothing fills in the failure first, so it holds a value here.
    m_log->e(QStringLiteral("failed to load configuration, falling back to defaults"), &*failure);
    return defaultConfiguration();
}

std::optional<TessdAppConfiguration>
TessdConfigurationService::readConfigurationIfUsable(std::optional<ConfigReaderException> &failure)
{
    m_log->d(QStringLiteral("loading configuration"));

    // close() runs on every way out, including an exception from a lookup.
    struct CloseOnExit {
        // Constructed before open() is called, so close() also runs after an open() that threw,
        // and an implementation must cope with a source that was never fully opened.
        TessdConfigurationService *source;
        ~CloseOnExit() { source->close(); }
    } closeOnExit{this};

    try {
        open();
    } catch (const ConfigReaderException &error) {
        failure = error;
        return std::nullopt;
    }

    const TessdAppConfiguration &defaults = defaultConfiguration();
    TessdAppConfiguration configuration;
    configuration.server = readText(QStringLiteral("server"), defaults.server);
    configuration.kioskPort = readInteger(QStringLiteral("kioskPort"), defaults.kioskPort);
    configuration.monitorPort = readInteger(QStringLiteral("monitorPort"), defaults.monitorPort);
    configuration.primaryPort = readInteger(QStringLiteral("primaryPort"), defaults.primaryPort);
    configuration.debugLevel = readInteger(QStringLiteral("debugLevel"), defaults.debugLevel);
    configuration.fileCheckInterval = readInteger(QStringLiteral("fileCheckInterval"), defaults.fileCheckInterval);
    configuration.tickleInterval = readInteger(QStringLiteral("tickleInterval"), defaults.tickleInterval);
    // Keys count from 1 and the array from 0: booster 5 goes into boosters[4].
    for (int n = 1; n <= TessdAppConfiguration::boosterCount; ++n)
        configuration.boosters[size_t(n - 1)] = loadBooster(n);

    m_log->d(QStringLiteral("configuration loaded"));
    m_log->v([&] { return configuration.toString(); });
    return configuration;
}

BoosterConfig TessdConfigurationService::loadBooster(int n) const
{
    // For n = 2 the keys are "booster2" and "booster2Port". The fallbacks are the fresh
    // BoosterConfig's own values, so a missing address leaves the booster unset.
    const QString address = QStringLiteral("booster") + QString::number(n);
    BoosterConfig booster;
    booster.address = readText(address, booster.address);
    booster.port = readInteger(address + QStringLiteral("Port"), booster.port);
    return booster;
}

QString TessdConfigurationService::readText(const QString &key, const QString &fallback) const
{
    const ConfigValue value = lookup(key);
    switch (value.kind) {
    case ConfigValue::Kind::Absent:
        return fallback;
    case ConfigValue::Kind::Text:
        return value.text;
    case ConfigValue::Kind::Integer:
    case ConfigValue::Kind::Other:
        break;
    }
    // Reached only by a value that is present but of the wrong kind; an absent key takes its
    // fallback without a warning.
    logger().w(QStringLiteral("expected the key \"") + key + QStringLiteral("\" to be a string"));
    return fallback;
}

qint64 TessdConfigurationService::readInteger(const QString &key, qint64 fallback) const
{
    const ConfigValue value = lookup(key);
    switch (value.kind) {
    case ConfigValue::Kind::Absent:
        return fallback;
    case ConfigValue::Kind::Integer:
        return value.integer;
    // Text is not converted, even when it looks like a number: a port stored as the string "20020"
    // gives a warning and the fallback.
    case ConfigValue::Kind::Text:
    case ConfigValue::Kind::Other:
        break;
    }
    logger().w(QStringLiteral("expected the key \"") + key + QStringLiteral("\" to be an integer"));
    return fallback;
}

} // namespace kiosk
