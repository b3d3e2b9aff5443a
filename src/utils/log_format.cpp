// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/log_format.h"

#include "utils/error.h"

#include <QDateTime>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kiosk {

namespace {

// Causes can in principle refer back to each other; a log entry must still end.
constexpr int maxCauseDepth = 16;

QString demangled(const std::type_info &type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

// A trace passed in wins over the one the error carries. With neither, nothing follows the error's
// line, not even a line break.
void appendError(QString &entry, const std::exception &error, const QString &explicitTrace)
{
    entry += logErrorTypeName(error) + u": " + logErrorPrintable(error);
    const auto *own = dynamic_cast<const Error *>(&error);
    const QString trace = !explicitTrace.isEmpty() ? explicitTrace : own ? own->stackTrace() : QString();
    if (!trace.isEmpty())
        entry += u'\n' + trace;
}

std::exception_ptr causeOf(const std::exception &error)
{
    const auto *own = dynamic_cast<const Error *>(&error);
    return own ? own->cause() : std::exception_ptr();
}

} // namespace

QString formatLogTime(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(time.time_since_epoch()).count();
    // Floor division keeps the sub-millisecond part positive for times before 1970 too.
    qint64 millis = sinceEpoch / 1000;
    qint64 micros = sinceEpoch % 1000;
    // One microsecond before 1970 is -1: division gives 0 and remainder -1, which become millis -1
    // and micros 999, and -1000 + 999 is -1 again.
    if (micros < 0) {
        micros += 1000;
        millis -= 1;
    }
    QString text = QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

QString logErrorTypeName(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->typeName();
    // For a reference to a polymorphic type, typeid gives the dynamic type, so the derived class
    // is named and not std::exception.
    return demangled(typeid(error));
}

QString logErrorPrintable(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->toString();
    return QString::fromUtf8(error.what());
}

QString formatLogEntry(const LogRecord &record)
{
    QString entry = formatLogTime(record.time) + u' ' + logLevelName(record.level) + u' ' + record.loggerName + u" - "
        + record.message;
    // Without an error, the record's trace stands directly under the message. With one, it goes
    // below the error's line instead.
    if (!record.error) {
        if (!record.stackTrace.isEmpty())
            entry += u'\n' + record.stackTrace;
        return entry;
    }
    entry += u"\n### ";
    appendError(entry, *record.error, record.stackTrace);

    std::exception_ptr cause = causeOf(*record.error);
    for (int depth = 0; cause && depth < maxCauseDepth; ++depth) {
        entry += u"\n### Caused by: ";
        try {
            // Rethrowing is the only portable way to look inside an exception_ptr.
            std::rethrow_exception(cause);
        } catch (const std::exception &e) {
            // The record's trace belongs to the outermost error, so a cause can show only its own.
            appendError(entry, e, {});
            // Overwriting cause here is fine although e came from it: the exception being handled
            // stays alive until the catch block ends.
            cause = causeOf(e);
        } catch (...) {
            entry += QStringLiteral("unknown error");
            cause = nullptr;
        }
    }
    return entry;
}

} // namespace kiosk
