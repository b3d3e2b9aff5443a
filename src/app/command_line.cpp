// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/command_line.h"

#include "services/package_info_plus_service.h"
#include "ui/deep_link.h"

namespace kiosk {

CommandLineOptions parseCommandLine(const QStringList &arguments)
{
    CommandLineOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (looksLikeDeepLink(argument))
            options.links.append(argument);
        else if (argument == u"--verify" || argument == u"-verify")
            options.verify = true;
        else if (argument == u"--silent" || argument == u"-silent")
            options.silent = true;
        else if (argument == u"--help")
            options.help = true;
        else if (argument == u"--version")
            options.version = true;
        else if (argument == u"--background")
            options.background = true;
        else if (argument == u"--quit")
            options.quit = true;
        else if (argument == u"--collect-diagnostics") {
            options.collectDiagnostics = true;
            if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(u'-') && !looksLikeDeepLink(arguments.at(i + 1))
                && !arguments.at(i + 1).isEmpty())
                options.diagnosticsFile = arguments.at(++i);
        }
    }
    return options;
}

CommandLineOptions parseCommandLine(int argc, const char *const *argv)
{
    QStringList arguments;
    // Starting at 1 also covers an argc of 0 or 1: the list stays empty and every option keeps its
    // default.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments);
}

QString versionText()
{
    // Both values go into a single arg() call, which replaces the markers in one pass, so a "%2"
    // inside the version text would not be taken for a marker.
    return QStringLiteral("tessaro-kiosk %1 (build %2)\n")
        .arg(PackageInfoPlusService::builtVersion(), QString::fromLatin1(PackageInfoPlusService::buildNumber));
}

QString usageText()
{
    return QStringLiteral(
        "usage: tessaro-kiosk [--verify | -verify] [--silent | -silent] [--background] [LINK]\n"
        "       tessaro-kiosk --quit\n"
        "       tessaro-kiosk --collect-diagnostics [FILE]\n"
        "       tessaro-kiosk --help | --version\n"
        "\n"
        "The self-service software catalog of a managed computer. Without options it opens\n"
        "the catalog's window, or shows the window of the instance already running.\n"
        "\n"
        "options:\n"
        "  --verify, -verify  send the verify command to the local daemon and exit with\n"
        "                     status 0 (sent) or 1 (not sent); opens no window\n"
        "  --silent, -silent  log to the log file only, not to the console; with --verify\n"
        "                     the outcome is not logged either, only the exit status tells it\n"
        "  --background       start with the window hidden; it keeps running when the window\n"
        "                     is closed (the tray icon, a notification or a second start\n"
        "                     shows it)\n"
        "  --quit             end the kiosk running for this user\n"
        "  --collect-diagnostics [FILE]\n"
        "                     write the logs, versions, masked configuration and connection\n"
        "                     state to a .tar.gz archive (FILE, or one named for the host and\n"
        "                     time in the current directory), print its path and exit\n"
        "  LINK               tessaro-kiosk://fileset/ID, tessaro-kiosk://category/ID or\n"
        "                     tessaro-kiosk://information: show the window there\n"
        "  --help             print this text and exit\n"
        "  --version          print the version and build number and exit\n"
        "\n"
        "Each option is one whole argument; any other argument is ignored.\n");
}

std::optional<QString> informationRequested(const CommandLineOptions &options)
{
    // Help is tested first, so "--version --help" gives the usage text whatever the order of the
    // arguments.
    if (options.help)
        return usageText();
    if (options.version)
        return versionText();
    return std::nullopt;
}

} // namespace kiosk
