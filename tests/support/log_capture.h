// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/logging.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

namespace kiosk::test {

// Records every log record made while it lives, with the threshold lowered to ALL so that
// verbose lines are built too; restores the threshold and any previous observer afterwards.
class LogCapture {
public:
    struct Record {
        LogLevel level;
        QString message;
        QString errorText; // the attached error's printable form, empty when none
        qint64 atMs = 0;   // when it was made, in milliseconds since the capture began
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QList<Record> &records() const { return m_records; }
    // The messages of all records, or of the records of one level.
    QStringList messages() const;
    QStringList messages(LogLevel level) const;
    void clear() { m_records.clear(); }

private:
    QList<Record> m_records;
    QElapsedTimer m_clock;
    LogRecordObserver m_previous;
    LogLevel m_previousThreshold;
};

} // namespace kiosk::test
