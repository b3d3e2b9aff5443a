// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kiosk::sim {

struct SimOptions {
    // Where the configuration property list is written; empty: KIOSK_TESSD_CONFIG, else
    // "tessd.plist" in the work directory.
    QString configPath;
    // Keys, certificates and the control socket; empty: a fresh temporary directory that is
    // removed when the simulator ends.
    QString workDir;
    QString catalogPath; // empty: the built-in sample
    int kioskPort = 0;   // 0: a free port
    int httpsPort = 0;
    int httpPort = 0;
    double speed = 1.0;
    int debugLevel = 10;
    int responseDelayMs = 0;
    bool sendSecurity = true;
    bool readStdin = true;
};

struct ParsedCommandLine {
    // Set for "tessd-sim ctl ...": the socket and the command words.
    bool isControl = false;
    QString controlSocket;
    QStringList controlWords;
    SimOptions options;
    QString error; // set when the command line is not usable
    bool helpShown = false;
};

ParsedCommandLine parseCommandLine(const QStringList &arguments);
QString usageText();

} // namespace kiosk::sim
