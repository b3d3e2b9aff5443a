// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

namespace kiosk::sim {

// Turns SIGINT, SIGTERM and SIGHUP into `received` on the event loop (through a pipe), so
// the simulator ends like after "quit": its temporary directory with the test keys is
// removed instead of being left behind.
class UnixSignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    void received(int signalNumber);
};

} // namespace kiosk::sim
