// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_level.h"
#include "utils/log_output.h"
#include "utils/rotating_file_output.h"

#include <QString>

#include <chrono>
#include <concepts>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kiosk {

// The interface all program code logs through. The shorthands that take a callable build
// their message only when the level passes the threshold, so costly messages (a whole
// controller state, say) cost nothing when they are dropped.
class LogWriter {
public:
    virtual ~LogWriter() = default;

    virtual void log(LogLevel level, const QString &message, const std::exception *error = nullptr,
                     const QString &stackTrace = {}) = 0;

    // True when a record of this level would reach the outputs.
    static bool isLoggable(LogLevel level);

    void v(const QString &message) { logIf(LogLevel::Finest, message); }
    void d(const QString &message) { logIf(LogLevel::Fine, message); }
    void i(const QString &message) { logIf(LogLevel::Info, message); }
    void w(const QString &message, const std::exception *error = nullptr) { logIf(LogLevel::Warning, message, error); }
    void e(const QString &message, const std::exception *error = nullptr) { logIf(LogLevel::Severe, message, error); }

    template<std::invocable F> void v(F &&build) { logLazy(LogLevel::Finest, std::forward<F>(build)); }
    template<std::invocable F> void d(F &&build) { logLazy(LogLevel::Fine, std::forward<F>(build)); }
    template<std::invocable F> void i(F &&build) { logLazy(LogLevel::Info, std::forward<F>(build)); }

private:
    void logIf(LogLevel level, const QString &message, const std::exception *error = nullptr)
    {
        if (isLoggable(level))
            log(level, message, error);
    }
    template<typename F> void logLazy(LogLevel level, F &&build)
    {
        if (isLoggable(level))
            log(level, QString(build()));
    }
};

// Passes every record on unchanged to the one program logger "Kiosk".
class LoggingAdapter : public LogWriter {
public:
    void log(LogLevel level, const QString &message, const std::exception *error = nullptr,
             const QString &stackTrace = {}) override;
};

// Puts its prefix directly in front of every message; the prefix carries its own blank.
class PrefixLogger : public LogWriter {
public:
    explicit PrefixLogger(QString prefix) : m_prefix(std::move(prefix)) {}
    void log(LogLevel level, const QString &message, const std::exception *error = nullptr,
             const QString &stackTrace = {}) override;
    const QString &prefix() const { return m_prefix; }

private:
    LoggingAdapter m_adapter;
    QString m_prefix;
};

// The name of the one underlying program logger, carried by every record the program makes.
inline constexpr auto kioskLoggerName = "Kiosk";

// The program-wide adapter, made on first use.
LoggingAdapter &logger();
std::unique_ptr<PrefixLogger> getPrefixLogger(const QString &prefix);

// Threshold from the daemon's debug level (default 10 gives INFO).
LogLevel thresholdForDebugLevel(qint64 debugLevel);
void setLogLevel(qint64 debugLevel);
LogLevel logThreshold();

// The log directory. On Linux (and other systems but macOS) it follows the XDG base
// directories: $XDG_STATE_HOME/tessaro-kiosk, or $HOME/.local/state/tessaro-kiosk when
// XDG_STATE_HOME is unset, empty or relative. On macOS: $HOME + "/Library/Application
// Support/Tessaro".
QString getLogPath();

// What setupLoggingToFile attaches; the defaults are the program's. Tests shrink the file
// limits, move the clock and capture the console and error streams.
struct LoggingSetupOptions {
    RotatingFileOptions file = boundedLogFileOptions();
    std::FILE *console = stdout;
    std::optional<bool> consoleColours; // default: whether the console is a terminal
    std::FILE *errors = stderr;          // where a failure to create the log directory is told
};

// Sets the threshold, creates the log directory, attaches the rotating file output for
// "kiosk.log" in it (checking its size at once) and, unless silent, the console output.
// Before it runs records reach no output. A second call replaces the outputs.
void setupLoggingToFile(qint64 debugLevel, bool silent);
void setupLoggingToFile(qint64 debugLevel, bool silent, const LoggingSetupOptions &options);

// Extra outputs (tests capture entries this way) and their removal. detachLogOutputs()
// removes every output, the ones of setupLoggingToFile included, closing the log file.
void attachLogOutput(std::shared_ptr<LogOutput> output);
void detachLogOutput(const std::shared_ptr<LogOutput> &output);
void detachLogOutputs();

// The time stamp of records; tests fix it. An empty function restores the system clock.
void setLogClock(std::function<std::chrono::system_clock::time_point()> clock);

// Seam for tests: sees every record that passes the threshold (message with its prefix),
// beside the outputs. Returns the observer it replaces; an empty function removes it.
using LogRecordObserver = std::function<void(LogLevel level, const QString &message, const std::exception *error)>;
LogRecordObserver setLogRecordObserver(LogRecordObserver observer);

} // namespace kiosk
