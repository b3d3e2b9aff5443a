/*
 * Turns the program's arguments into option flags and produces the texts that can be printed
 * instead of starting. Raw argv is first converted to a string list, and both parse functions
 * share one set of matching rules. The flags then decide whether informationRequested returns a
 * text or nothing.
 */
#include "app/command_line.h"

#include "services/package_info_plus_service.h"

namespace kiosk {

CommandLineOptions parseCommandLine(const QStringList &arguments)
{
    CommandLineOptions options;
    for (const QString &argument : arguments) {
        // Flags are only ever switched on, so a repeated option changes nothing. The comparison is
        // case-sensitive and covers the whole argument: "--Verify" matches no branch and is
        // dropped without a message.
        if (argument == u"--verify" || argument == u"-verify")
            options.verify = true;
        else if (argument == u"--silent" || argument == u"-silent")
            options.silent = true;
        else if (argument == u"--help")
            options.help = true;
        else if (argument == u"--version")
            options.version = true;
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
        "usage: tessaro-kiosk [--verify | -verify] [--silent | -silent]\n"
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
