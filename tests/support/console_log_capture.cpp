/*
 * Redirects standard output into a temporary file at descriptor level and reads it back as text.
 * The constructor saves the old descriptor and debug level and the destructor restores both. Since
 * stdio buffers its output, stdout is flushed before each switch and each read, so that text lands
 * on the side where it was printed.
 */
#include "support/console_log_capture.h"

#include "support/temp_home.h"
#include "utils/logging.h"

#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace kiosk::test {

namespace {

// The debug level that gives a threshold back, so the old threshold can be restored.
int debugLevelFor(LogLevel threshold)
{
    switch (threshold) {
    case LogLevel::Severe: return 5;
    case LogLevel::Warning: return 7;
    case LogLevel::Info: return 10;
    case LogLevel::Fine: return 99;
    case LogLevel::Finest: return 101;
    default: return 102;
    }
}

void attachConsoleOnce()
{
    // Constructed before the logging setup below, so that HOME already points at the temporary
    // directory when the log file is chosen.
    static TempHome home;
    static const bool attached = [] {
        setupLoggingToFile(10, false);
        return true;
    }();
    Q_UNUSED(attached);
}

} // namespace

ConsoleLogCapture::ConsoleLogCapture()
{
    attachConsoleOnce();
    m_previousDebugLevel = debugLevelFor(logThreshold());
    setLogLevel(102);
    if (!m_file.open())
        qFatal("ConsoleLogCapture: cannot open a temporary file");
    // Sends text printed before the capture to the real output; left in the buffer, it would end
    // up in the file.
    std::fflush(stdout);
    m_savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(m_file.handle(), STDOUT_FILENO);
}

ConsoleLogCapture::~ConsoleLogCapture()
{
    // Has to come before the descriptor is restored, because text() flushes the last captured
    // output into the file.
    const QString captured = text();
    ::dup2(m_savedStdout, STDOUT_FILENO);
    ::close(m_savedStdout);
    setLogLevel(m_previousDebugLevel);
    if (QTest::currentTestFailed()) {
        const QByteArray bytes = captured.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }
}

QString ConsoleLogCapture::text()
{
    std::fflush(stdout);
    // A second handle reads from the start without moving the write position of the redirected
    // output.
    QFile reader(m_file.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(reader.readAll());
}

} // namespace kiosk::test
