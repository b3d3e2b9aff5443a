#include "utils/logging.h"

#include "utils/error.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <typeinfo>
#include <utility>

// Minimal first version: threshold, entry format and console output.
// The rotating file output is added on top of this.

namespace kiosk {

namespace {

LogLevel g_threshold = LogLevel::Info;
bool g_consoleAttached = false;
LogRecordObserver g_observer;

QString formatEntry(LogLevel level, const QString &message, const std::exception *error,
                    const QString &stackTrace)
{
    const QDateTime now = QDateTime::currentDateTime();
    QString entry = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    entry += u' ' + logLevelName(level) + u" Kiosk - " + message;
    if (error) {
        const auto *own = dynamic_cast<const Error *>(error);
        entry += u"\n### " + (own ? own->typeName() : QString::fromLatin1(typeid(*error).name())) + u": "
            + (own ? own->toString() : QString::fromUtf8(error->what()));
    }
    if (!stackTrace.isEmpty())
        entry += u'\n' + stackTrace;
    return entry;
}

} // namespace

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
    return QString::number(static_cast<int>(level));
}

bool LogWriter::isLoggable(LogLevel level)
{
    return static_cast<int>(level) >= static_cast<int>(g_threshold);
}

void LoggingAdapter::log(LogLevel level, const QString &message, const std::exception *error,
                         const QString &stackTrace)
{
    if (!isLoggable(level))
        return;
    if (g_observer)
        g_observer(level, message, error);
    if (g_consoleAttached) {
        const QByteArray bytes = formatEntry(level, message, error, stackTrace).toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void PrefixLogger::log(LogLevel level, const QString &message, const std::exception *error,
                       const QString &stackTrace)
{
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

LogLevel thresholdForDebugLevel(int debugLevel)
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

void setLogLevel(int debugLevel)
{
    g_threshold = thresholdForDebugLevel(debugLevel);
}

LogLevel logThreshold()
{
    return g_threshold;
}

QString getLogPath()
{
    return qEnvironmentVariable("HOME") + QStringLiteral("/Library/Application Support/Tessaro");
}

void setupLoggingToFile(int debugLevel, bool silent)
{
    setLogLevel(debugLevel);
    QDir().mkpath(getLogPath());
    g_consoleAttached = !silent;
}

LogRecordObserver setLogRecordObserver(LogRecordObserver observer)
{
    return std::exchange(g_observer, std::move(observer));
}

} // namespace kiosk
