#pragma once

#include <QStringList>

namespace kiosk {

// The program's options. Each is an exact match of one argument; other arguments are
// ignored and the order does not matter ("--verify=1" is no option at all).
struct CommandLineOptions {
    bool verify = false; // "--verify" or "-verify"
    bool silent = false; // "--silent" or "-silent"

    friend bool operator==(const CommandLineOptions &, const CommandLineOptions &) = default;
};

// `arguments` without the program's name.
CommandLineOptions parseCommandLine(const QStringList &arguments);
// argv as main gets it; argv[0] (the program) is skipped. Read before the application
// object exists, which depends on it (and which removes the toolkit's own options).
CommandLineOptions parseCommandLine(int argc, const char *const *argv);

} // namespace kiosk
