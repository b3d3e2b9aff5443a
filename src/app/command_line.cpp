#include "app/command_line.h"

namespace kiosk {

CommandLineOptions parseCommandLine(const QStringList &arguments)
{
    CommandLineOptions options;
    for (const QString &argument : arguments) {
        if (argument == u"--verify" || argument == u"-verify")
            options.verify = true;
        else if (argument == u"--silent" || argument == u"-silent")
            options.silent = true;
    }
    return options;
}

CommandLineOptions parseCommandLine(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments);
}

} // namespace kiosk
