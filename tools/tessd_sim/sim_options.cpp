// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_options.h"

#include <QDir>

namespace kiosk::sim {

namespace {

// Expects i on the option and leaves it on the value. Whatever follows is taken, even another
// option: "--dir --port" makes "--port" the directory. On failure i and value are unchanged.
bool takeValue(const QStringList &args, qsizetype &i, QString &value, QString &error)
{
    if (i + 1 >= args.size()) {
        error = args[i] + QStringLiteral(" needs a value");
        return false;
    }
    value = args[++i];
    return true;
}

// Both bounds are inclusive, and value is written only when the whole text is a number within
// them, so a rejected option leaves its default in place.
bool takeInt(const QStringList &args, qsizetype &i, int &value, QString &error, int min, int max)
{
    QString text;
    if (!takeValue(args, i, text, error))
        return false;
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < min || number > max) {
        // takeValue() has moved i onto the value, so the option's name is at i - 1. The user's
        // text is substituted last, so a "%1" inside it is not taken for a placeholder.
        error = QStringLiteral("%1 wants a whole number from %2 to %3, not \"%4\"").arg(args[i - 1]).arg(min).arg(max).arg(text);
        return false;
    }
    value = number;
    return true;
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "usage: tessd-sim [options]\n"
        "       tessd-sim ctl [--dir DIR | --socket PATH] COMMAND [ARGS...]\n"
        "\n"
        "A simulated tessd daemon and management server for the Tessaro Kiosk.\n"
        "\n"
        "options:\n"
        "  --config PATH      write the daemon configuration here (default: $KIOSK_TESSD_CONFIG,\n"
        "                     else DIR/tessd.plist)\n"
        "  --dir DIR          work directory for certificates, keys and the control socket\n"
        "                     (default: a temporary directory removed at exit)\n"
        "  --catalog FILE     scenario JSON file instead of the built-in sample\n"
        "  --port N           daemon port for the kiosk (default: a free port)\n"
        "  --https-port N     management server port (default: a free port)\n"
        "  --http-port N      plain-HTTP icon server port (default: a free port)\n"
        "  --speed F          run installations F times faster (default 1)\n"
        "  --debug-level N    debugLevel written to the configuration (default 10)\n"
        "  --response-delay MS  answer the kiosk's queries MS milliseconds late\n"
        "  --no-security      never send the client credential\n"
        "  --no-stdin         do not read control commands from standard input\n"
        "\n"
        "Control commands (on standard input, or through `tessd-sim ctl`): see `help`.\n");
}

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    ParsedCommandLine result;
    const QStringList args = arguments.mid(1);
    qsizetype i = 0;
    if (!args.isEmpty() && args.first() == u"ctl") {
        result.isControl = true;
        // The environment gives the default; --socket and --dir overwrite it, and the last one
        // given wins.
        result.controlSocket = qEnvironmentVariable("TESSD_SIM_CTL");
        for (i = 1; i < args.size(); ++i) {
            QString value;
            if (args[i] == u"--socket") {
                if (!takeValue(args, i, value, result.error))
                    return result;
                result.controlSocket = value;
            } else if (args[i] == u"--dir") {
                if (!takeValue(args, i, value, result.error))
                    return result;
                result.controlSocket = QDir(value).filePath(QStringLiteral("ctl.sock"));
            } else {
                // The first word that is no ctl option starts the command, and all after it
                // belongs to the command. For "ctl --dir /tmp/a notify Hi", i stops at 3 and
                // controlWords becomes "notify", "Hi".
                break;
            }
        }
        result.controlWords = args.mid(i);
        if (result.controlSocket.isEmpty())
            result.error = QStringLiteral("ctl needs --dir DIR, --socket PATH or TESSD_SIM_CTL");
        else if (result.controlWords.isEmpty())
            result.error = QStringLiteral("ctl needs a command (try: tessd-sim ctl --dir DIR help)");
        return result;
    }

    SimOptions &o = result.options;
    for (; i < args.size(); ++i) {
        const QString &arg = args[i];
        bool ok = true;
        if (arg == u"--config") {
            ok = takeValue(args, i, o.configPath, result.error);
        } else if (arg == u"--dir") {
            ok = takeValue(args, i, o.workDir, result.error);
        } else if (arg == u"--catalog") {
            ok = takeValue(args, i, o.catalogPath, result.error);
        } else if (arg == u"--port") {
            ok = takeInt(args, i, o.kioskPort, result.error, 0, 65535);
        } else if (arg == u"--https-port") {
            ok = takeInt(args, i, o.httpsPort, result.error, 0, 65535);
        } else if (arg == u"--http-port") {
            ok = takeInt(args, i, o.httpPort, result.error, 0, 65535);
        } else if (arg == u"--debug-level") {
            ok = takeInt(args, i, o.debugLevel, result.error, 0, 1000);
        } else if (arg == u"--response-delay") {
            ok = takeInt(args, i, o.responseDelayMs, result.error, 0, 3'600'000);
        } else if (arg == u"--speed") {
            QString text;
            ok = takeValue(args, i, text, result.error);
            if (ok) {
                o.speed = text.toDouble(&ok);
                if (!ok || o.speed <= 0) {
                    ok = false;
                    result.error = QStringLiteral("--speed wants a positive number, not \"%1\"").arg(text);
                }
            }
        } else if (arg == u"--no-security") {
            o.sendSecurity = false;
        } else if (arg == u"--no-stdin") {
            o.readStdin = false;
        } else if (arg == u"--help" || arg == u"-h") {
            // Parsing goes on after this, so "--help --bogus" sets both helpShown and error.
            result.helpShown = true;
        } else {
            result.error = QStringLiteral("unknown option ") + arg;
            ok = false;
        }
        if (!ok)
            return result;
    }
    return result;
}

} // namespace kiosk::sim
