// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QStringList>

#include <optional>

namespace kiosk {

// The program's options. Each is an exact match of one argument; other arguments are
// ignored and the order does not matter ("--verify=1" is no option at all). Arguments that
// start with the link scheme are kept as links.
struct CommandLineOptions {
    bool verify = false;  // "--verify" or "-verify"
    bool silent = false;  // "--silent" or "-silent"
    bool help = false;    // "--help" only: print the usage and exit
    bool version = false; // "--version" only: print the version and exit
    // "--background": start with the window hidden (login, autostart); a running kiosk is
    // left as it is.
    bool background = false;
    // "--quit": end the kiosk that is running for this user.
    bool quit = false;
    // "--collect-diagnostics [FILE]": write the help desk's archive and exit. FILE is the
    // argument right after the option unless it starts with "-" or is a link.
    bool collectDiagnostics = false;
    QString diagnosticsFile{};
    // Every argument starting with the link scheme ("tessaro-kiosk:"), as given; whether it
    // is a link the kiosk opens is decided by parseDeepLink.
    QStringList links{};

    friend bool operator==(const CommandLineOptions &, const CommandLineOptions &) = default;
};

// `arguments` without the program's name.
CommandLineOptions parseCommandLine(const QStringList &arguments);
// argv as main gets it; argv[0] (the program) is skipped. Read before the application
// object exists, which depends on it (and which removes the toolkit's own options).
CommandLineOptions parseCommandLine(int argc, const char *const *argv);

// "tessaro-kiosk <version> (build <build number>)" and a newline.
QString versionText();
// The synopsis and one line per option.
QString usageText();

// What the program prints instead of starting when "--help" or "--version" is given (the
// usage when both are), or none. Either one ends the program with status 0 before any
// application object, daemon connection or log file exists, so it needs no display.
std::optional<QString> informationRequested(const CommandLineOptions &options);

} // namespace kiosk
