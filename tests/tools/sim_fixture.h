// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Starts an in-process simulator in a temporary directory for one test.

#include "simulator.h"
#include "support/task_observer.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace kiosk::test {

struct SimFixture {
    QTemporaryDir dir;
    std::unique_ptr<sim::Simulator> simulator;
    QString error;

    // Starts the simulator and waits for it (the test CA takes a moment to make).
    bool start(sim::SimOptions options = {})
    {
        options.workDir = dir.filePath(QStringLiteral("sim"));
        options.configPath = dir.filePath(QStringLiteral("etc/tessd.plist"));
        options.readStdin = false;
        if (options.speed == 1.0)
            options.speed = 200.0;
        simulator = std::make_unique<sim::Simulator>(options);
        auto outcome = observe(simulator->start());
        if (!QTest::qWaitFor([&] { return outcome->finished; }, 60'000)) {
            error = QStringLiteral("the simulator did not start within a minute");
            return false;
        }
        if (outcome->error) {
            error = QStringLiteral("the simulator's start threw");
            return false;
        }
        error = *outcome->value;
        return error.isEmpty();
    }
};

} // namespace kiosk::test
