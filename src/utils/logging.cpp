// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/logging.h"

#include "utils/console_output.h"
#include "utils/log_format.h"
#include "utils/log_record.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace kiosk {

namespace {

struct LoggingState {
    LogLevel threshold = LogLevel::Info;
    std::vector<std::shared_ptr<LogOutput>> outputs;
    std::function<std::chrono::system_clock::time_point()> clock;
    LogRecordObserver observer;
};

// Built on the first call, so code that logs during static initialisation of another source file
// finds it ready.
LoggingState &state()
{
    static LoggingState instance;
    return instance;
}

// The underlying program logger: formats a passing record once and hands it to every output.
void kioskLog(LogLevel level, const QString &message, const std::exception *error, const QString &stackTrace)
{
    LoggingState &s = state();
    // The shorthands have checked this already, but log() can also be called directly, so the
    // check is repeated here.
    if (!LogWriter::isLoggable(level))
        return;
    // The observer comes before the test for outputs, so it sees passing records even when nothing
    // is attached.
    if (s.observer)
        s.observer(level, message, error);
    if (s.outputs.empty())
        return;
    LogRecord record;
    record.level = level;
    record.message = message;
    record.loggerName = QString::fromLatin1(kioskLoggerName);
    record.time = logRecordTime();
    record.error = error;
    record.stackTrace = stackTrace;
    const QString entry = formatLogEntry(record);
    // A copy: an output could in principle log, and must not invalidate this loop.
    const auto outputs = s.outputs;
    for (const auto &output : outputs)
        output->write(level, entry);
}

// Creates dir with its parents; on failure, the reason for the message on the error stream.
std::optional<QString> makeLogDirectory(const QString &dir)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(dir.toStdString()), ec);
    if (!ec)
        return std::nullopt;
    return dir + u": " + QString::fromLocal8Bit(ec.message().c_str());
}

} // namespace

// Rotation takes its time stamp from here too, so a clock set by a test governs that entry as
// well.
std::chrono::system_clock::time_point logRecordTime()
{
    const auto &clock = state().clock;
    return clock ? clock() : std::chrono::system_clock::now();
}

QString logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::All: return QStringLiteral("ALL");
    case LogLevel::Finest: return QStringLiteral("FINEST");
    case LogLevel::Fine: return QStringLiteral("FINE");
    case LogLevel::Info: return QStringLiteral("INFO");
    case LogLevel::Warning: return QStringLiteral("WARNING");
    case LogLevel::Severe: return QStringLiteral("SEVERE");
    case LogLevel::Shout: return QStringLiteral("SHOUT");
    }
    // Reached for a value without an enumerator, for example 850 cast to LogLevel, which is logged
    // as "850".
    return QString::number(static_cast<int>(level));
}

bool LogWriter::isLoggable(LogLevel level)
{
    // A level equal to the threshold passes: with Warning (900), Warning and Severe are logged and
    // Info (800) is not.
    return static_cast<int>(level) >= static_cast<int>(state().threshold);
}

void LoggingAdapter::log(LogLevel level, const QString &message, const std::exception *error,
                         const QString &stackTrace)
{
    kioskLog(level, message, error, stackTrace);
}

void PrefixLogger::log(LogLevel level, const QString &message, const std::exception *error,
                       const QString &stackTrace)
{
    if (!isLoggable(level))
        return; // no concatenation for a record that is dropped anyway
    m_adapter.log(level, m_prefix + message, error, stackTrace);
}

LoggingAdapter &logger()
{
    static LoggingAdapter instance;
    return instance;
}

std::unique_ptr<PrefixLogger> getPrefixLogger(const QString &prefix)
{
    return std::make_unique<PrefixLogger>(prefix);
}

// The higher the debug level, the lower the threshold. The bounds are inclusive: 5 gives Severe, 6
// and 7 Warning, 8 to 10 Info, 11 to 99 Fine, 100 and 101 Finest, and anything above All. Zero and
// negative values fall into the first case.
LogLevel thresholdForDebugLevel(qint64 debugLevel)
{
    if (debugLevel <= 5)
        return LogLevel::Severe;
    if (debugLevel <= 7)
        return LogLevel::Warning;
    if (debugLevel <= 10)
        return LogLevel::Info;
    if (debugLevel <= 99)
        return LogLevel::Fine;
    if (debugLevel <= 101)
        return LogLevel::Finest;
    return LogLevel::All;
}

void setLogLevel(qint64 debugLevel)
{
    state().threshold = thresholdForDebugLevel(debugLevel);
}

LogLevel logThreshold()
{
    return state().threshold;
}

QString getLogPath()
{
#ifdef Q_OS_MACOS
    return qEnvironmentVariable("HOME") + QStringLiteral("/Library/Application Support/Tessaro");
#else
    // The XDG base directories: a relative value is to be ignored.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && state.startsWith(u'/'))
        return state + QStringLiteral("/tessaro-kiosk");
    return qEnvironmentVariable("HOME") + QStringLiteral("/.local/state/tessaro-kiosk");
#endif
}

void setupLoggingToFile(qint64 debugLevel, bool silent)
{
    setupLoggingToFile(debugLevel, silent, LoggingSetupOptions{});
}

void setupLoggingToFile(qint64 debugLevel, bool silent, const LoggingSetupOptions &options)
{
    // The old outputs go first, so that an earlier file output is released, and its file closed
    // unless someone else holds it, before a new one is made for the same path.
    detachLogOutputs();
    setLogLevel(debugLevel);
    // The file output owns a timer: let it go while the application (and its event
    // dispatcher) still exists, not among the static destructors after it.
    static bool cleanupRegistered = false;
    // The flag is set only once an application exists, so a call made too early leaves
    // registration to a later one, and repeated calls do not register twice.
    if (!cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(detachLogOutputs);
        cleanupRegistered = true;
    }

    const QString dir = getLogPath();
    // No output is attached at this point, so the failure is told on the given error stream. Setup
    // goes on, and the console can still be attached.
    if (const auto failure = makeLogDirectory(dir)) {
        const QByteArray line = "Cannot create directory: " + failure->toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), options.errors);
        std::fflush(options.errors);
    }
    // Without the directory the file cannot be written: leave it out rather than fail to
    // open it again for every entry.
    if (QDir(dir).exists()) {
        auto file = std::make_shared<RotatingFileOutput>(dir + QStringLiteral("/kiosk.log"), options.file);
        // The first size check runs before the output is attached, so an oversized file is rotated
        // before any record of the program reaches it.
        file->attach();
        attachLogOutput(std::move(file));
    }
    if (!silent) {
        // An explicit choice in the options wins over what the console reports.
        const bool colours = options.consoleColours.value_or(ConsoleOutput::supportsAnsi(options.console));
        attachLogOutput(std::make_shared<ConsoleOutput>(options.console, colours));
    }
}

void attachLogOutput(std::shared_ptr<LogOutput> output)
{
    state().outputs.push_back(std::move(output));
}

void detachLogOutput(const std::shared_ptr<LogOutput> &output)
{
    // Compares pointers, not contents: each entry for this same object goes, and an output that is
    // not attached changes nothing.
    std::erase(state().outputs, output);
}

void detachLogOutputs()
{
    state().outputs.clear();
}

LogRecordObserver setLogRecordObserver(LogRecordObserver observer)
{
    // Handing back the previous observer lets the caller restore it afterwards.
    return std::exchange(state().observer, std::move(observer));
}

void setLogClock(std::function<std::chrono::system_clock::time_point()> clock)
{
    state().clock = std::move(clock);
}

} // namespace kiosk
