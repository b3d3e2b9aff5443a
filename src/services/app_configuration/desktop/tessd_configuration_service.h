// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/app_configuration_service.h"
#include "services/app_configuration/desktop/config_reader_exception.h"

#include "utils/logging.h"

#include <QString>

#include <memory>
#include <optional>

namespace kiosk {

// One named value as a configuration source holds it, reduced to what the reader needs to
// know: absent, a text, an integer, or something else (a real, a truth value, a list...).
struct ConfigValue {
    enum class Kind { Absent, Text, Integer, Other };

    Kind kind = Kind::Absent;
    QString text;
    qint64 integer = 0;

    static ConfigValue ofText(QString value) { return {Kind::Text, std::move(value), 0}; }
    static ConfigValue ofInteger(qint64 value) { return {Kind::Integer, {}, value}; }
    static ConfigValue other() { return {Kind::Other, {}, 0}; }
};

// Turns the named values of some source into a TessdAppConfiguration. A subclass makes the
// values available in open(), answers lookup() while they are, and releases them in close().
// open() reports an unusable source by throwing ConfigReaderException; the reader then
// logs it and yields the defaults. Anything else a hook throws reaches the caller.
class TessdConfigurationService : public AppConfigurationService {
    Q_OBJECT
public:
    explicit TessdConfigurationService(QObject *parent = nullptr);
    ~TessdConfigurationService() override;

    QCoro::Task<TessdAppConfiguration> getConfiguration() override;

protected:
    virtual void open() = 0;
    virtual ConfigValue lookup(const QString &key) const = 0;
    virtual void close() noexcept = 0;

    // The whole read, synchronously: what getConfiguration() yields. Sources that react to
    // change events use it to emit a fresh record without a suspension in between.
    TessdAppConfiguration readConfiguration();
    // The same read, except that a source open() rejects gives nothing, with the reason in
    // `failure` and no log entry: for a caller that keeps the configuration in force rather
    // than fall back to the defaults.
    std::optional<TessdAppConfiguration> readConfigurationIfUsable(std::optional<ConfigReaderException> &failure);

    BoosterConfig loadBooster(int n) const;

    PrefixLogger &log() const { return *m_log; }

private:
    QString readText(const QString &key, const QString &fallback) const;
    qint64 readInteger(const QString &key, qint64 fallback) const;

    std::unique_ptr<PrefixLogger> m_log;
};

} // namespace kiosk
