// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_control.h"
#include "sim_log.h"
#include "sim_options.h"
#include "simulator.h"
#include "unix_signals.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>

using namespace kiosk::sim;

int main(int argc, char *argv[])
{
    // The application object has to exist before arguments() is called below.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessd-sim"));

    const ParsedCommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    if (commandLine.helpShown) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }
    // A bad command line exits with 2 and a failed start with 1, so a calling script can tell them
    // apart.
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "tessd-sim: %s\n\n%s", qPrintable(commandLine.error), qPrintable(usageText()));
        return 2;
    }
    if (commandLine.isControl)
        return runControlClient(commandLine.controlSocket, commandLine.controlWords);

    Simulator simulator(commandLine.options);
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::received, &app, [](int signalNumber) {
        simLog(QStringLiteral("signal %1, stopping").arg(signalNumber));
        QCoreApplication::quit();
    });
    QObject::connect(&simulator, &Simulator::quitRequested, &app, [] {
        // Let the answer to "quit" reach the control client first.
        QTimer::singleShot(100, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    QCoro::connect(simulator.start(), &app, [](const QString &error) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tessd-sim: %s\n", qPrintable(error));
            // A start that fails at once ends here before the event loop runs, where exit()
            // would be lost: the request waits in the loop's queue.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                      Qt::QueuedConnection);
        }
    });
    const int status = app.exec();
    simLog(QStringLiteral("stopped"));
    return status;
}
