// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kiosk::test {

// A session bus of the test's own: a dbus-daemon without service activation, so no real
// desktop service answers and nothing of the user's session is touched. The daemon ends with
// the object, and with the test program even when the program dies.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // False where dbus-daemon is not installed (the test skips).
    static bool available();

    // Starts the daemon and returns the bus's address; an empty text when it did not start
    // within 10 seconds.
    QString start();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

} // namespace kiosk::test
