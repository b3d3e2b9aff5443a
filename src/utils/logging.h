#pragma once

#include <QString>

#include <concepts>
#include <exception>
#include <functional>
#include <memory>

namespace kiosk {

// Log levels with the numeric values that thresholds compare.
enum class LogLevel : int {
    All = 0,
    Finest = 300,
    Fine = 500,
    Info = 800,
    Warning = 900,
    Severe = 1000,
    Shout = 1200,
};

QString logLevelName(LogLevel level);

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

// The program-wide adapter, made on first use.
LoggingAdapter &logger();
std::unique_ptr<PrefixLogger> getPrefixLogger(const QString &prefix);

// Threshold from the daemon's debug level (default 10 gives INFO).
LogLevel thresholdForDebugLevel(int debugLevel);
void setLogLevel(int debugLevel);
LogLevel logThreshold();

// $HOME + "/Library/Application Support/Tessaro".
QString getLogPath();

// Attaches the rotating file output and, unless silent, the console output.
void setupLoggingToFile(int debugLevel, bool silent);

// Seam for tests: sees every record that passes the threshold (message with its prefix),
// beside the outputs. Returns the observer it replaces; an empty function removes it.
using LogRecordObserver = std::function<void(LogLevel level, const QString &message, const std::exception *error)>;
LogRecordObserver setLogRecordObserver(LogRecordObserver observer);

} // namespace kiosk
