// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_output.h"

#include <QIODevice>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kiosk {

struct RotatingFileOptions {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    qint64 rotateAtSize = 52'428'800; // 50 MiB
    int keptCopies = 10;              // <file>.1 (newest) to <file>.10 (oldest)
    std::chrono::milliseconds idleClose = std::chrono::seconds(120);
    std::chrono::milliseconds checkInterval = std::chrono::seconds(300);
    // Decides when the next size check is due; tests move it forward.
    Clock clock = [] { return std::chrono::steady_clock::now(); };
    // When set, the file never passes rotateAtSize: a write that would take it past rotates
    // first, whatever the check interval, and an entry longer than half the limit is cut. So
    // the file and its copies together stay within (keptCopies + 1) × rotateAtSize. attach()
    // and each rotation also remove copies past keptCopies that an earlier, longer rotation
    // left.
    bool bounded = false;
};

// The program's log: 20 MB per user in all, the file and four copies of at most 4 MB.
RotatingFileOptions boundedLogFileOptions();

// The log file with size rotation. The file is opened for appending on the first entry
// after it was closed and stays open; after idleClose without entries it is flushed and
// closed. The size is checked at attach() and then on a write once checkInterval has
// passed since the last check; a file of rotateAtSize bytes or more is rotated, and the new
// file starts with the entry "Rotated log.". Every entry is flushed as it is written, so a
// crash loses nothing that was logged. With `bounded` the size is also kept below the limit
// on every write (see there).
class RotatingFileOutput : public LogOutput {
public:
    explicit RotatingFileOutput(QString filePath, RotatingFileOptions options = {});
    ~RotatingFileOutput() override;

    // Runs the first size check (when the directory exists); call once, after construction.
    void attach();

    void write(LogLevel level, const QString &entry) override;

    bool isOpen() const { return m_file != nullptr; }
    // Flushes and closes the file; the next entry opens it again.
    void close();

    const QString &filePath() const { return m_path; }

protected:
    // Opens path for appending. Tests replace it to make writes fail.
    virtual std::unique_ptr<QIODevice> openForAppend(const QString &path);

private:
    void checkSizeIfDue();
    void checkSize();
    void rotate();
    bool writeBytes(const QByteArray &bytes);
    void rotateBeforeOverflow(qsizetype bytes);
    void removeSurplusCopies();
    bool tryWrite(const QByteArray &bytes);
    QString copyPath(int n) const;

    QString m_path;
    RotatingFileOptions m_options;
    std::unique_ptr<QIODevice> m_file;
    QTimer m_idleTimer;
    // The open file's size as this output knows it (set on opening, grown by each write).
    qint64 m_size = 0;
    // Cleared while a check runs, so that the entry a rotation writes does not check again.
    std::optional<std::chrono::steady_clock::time_point> m_nextCheck;
};

} // namespace kiosk
