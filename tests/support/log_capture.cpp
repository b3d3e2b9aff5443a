// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/log_capture.h"

#include "utils/error.h"

namespace kiosk::test {

namespace {

// The debug level that gives back a threshold, to restore it.
int debugLevelFor(LogLevel threshold)
{
    // Severe and Shout share a level, so either threshold is restored by the same call.
    switch (threshold) {
    case LogLevel::Severe:
    case LogLevel::Shout: return 5;
    case LogLevel::Warning: return 7;
    case LogLevel::Info: return 10;
    case LogLevel::Fine: return 99;
    case LogLevel::Finest: return 101;
    case LogLevel::All: return 102;
    }
    return 10;
}

} // namespace

LogCapture::LogCapture() : m_previousThreshold(logThreshold())
{
    // Started before the observer is installed, because each record reads the elapsed time.
    m_clock.start();
    m_previous = setLogRecordObserver([this](LogLevel level, const QString &message, const std::exception *error) {
        QString errorText;
        // The cast of a null error gives null, so a record without an error keeps an empty text.
        if (const auto *own = dynamic_cast<const Error *>(error))
            errorText = own->toString();
        else if (error)
            errorText = QString::fromUtf8(error->what());
        m_records.append({level, message, errorText, m_clock.elapsed()});
    });
    setLogLevel(102);
}

LogCapture::~LogCapture()
{
    setLogRecordObserver(std::move(m_previous));
    setLogLevel(debugLevelFor(m_previousThreshold));
}

QStringList LogCapture::messages() const
{
    QStringList out;
    for (const Record &r : m_records)
        out.append(r.message);
    return out;
}

QStringList LogCapture::messages(LogLevel level) const
{
    QStringList out;
    for (const Record &r : m_records) {
        if (r.level == level)
            out.append(r.message);
    }
    return out;
}

} // namespace kiosk::test
