#pragma once

#include <QString>
#include <QTemporaryFile>

namespace kiosk::test {

// Captures what the program logger prints on the console while the object lives, with
// every level let through. The first capture in a process attaches the logging outputs
// once, with HOME pointing at a temporary directory for the rest of the run, so nothing
// is written to a real home. When the running test has failed, the captured text is
// passed on to the real standard output so that the failure message is not swallowed.
class ConsoleLogCapture {
public:
    ConsoleLogCapture();
    ~ConsoleLogCapture();
    ConsoleLogCapture(const ConsoleLogCapture &) = delete;
    ConsoleLogCapture &operator=(const ConsoleLogCapture &) = delete;

    // Everything printed since the capture began.
    QString text();
    // How often the text contains the fragment.
    int count(const QString &fragment) { return int(text().count(fragment)); }

private:
    QTemporaryFile m_file;
    int m_savedStdout = -1;
    int m_previousDebugLevel = 10;
};

} // namespace kiosk::test
