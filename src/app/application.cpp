// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/application.h"

#include "app/scene_graph_setup.h"
#include "app/wayland_input_method.h"
#include "services/package_info_plus_service.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kiosk {

void applyApplicationInfo()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationName(QStringLiteral("tessaro-kiosk"));
    QCoreApplication::setApplicationVersion(PackageInfoPlusService::builtVersion());
}

namespace {

// The platform the command line names (-platform NAME or -platform=NAME, as Qt reads it).
std::optional<QString> platformArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        for (const char *prefix : {"-platform=", "--platform="}) {
            if (argument.startsWith(prefix))
                return QString::fromLocal8Bit(argument.mid(qsizetype(qstrlen(prefix))));
        }
    }
    return std::nullopt;
}

// Qt ends the program (abort) when no platform plug-in can be opened, e.g. DISPLAY names an
// X server that is not there: the same line then, and status 1.
QtMessageHandler previousHandler = nullptr;

void platformFailureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(u"platform plugin")) {
        if (previousHandler)
            previousHandler(QtWarningMsg, context, message);
        std::fputs(noDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool hasDisplayFor(const QString &platform, const QString &display, const QString &waylandDisplay)
{
    const QString name = platform.trimmed();
    if (name.isEmpty())
        return !display.isEmpty() || !waylandDisplay.isEmpty();
    if (name == u"xcb" || name.startsWith(u"xcb:"))
        return !display.isEmpty();
    return true;
}

std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, const CommandLineOptions &options)
{
    applyApplicationInfo();
    // --quit only talks to the running kiosk: it runs where no display is (a package's
    // removal script).
    if (options.verify || options.quit || options.collectDiagnostics)
        return std::make_unique<QCoreApplication>(argc, argv);
    const QString platform = platformArgument(argc, argv).value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (!hasDisplayFor(platform, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        std::fputs(noDisplayMessage, stderr);
        std::fflush(stderr);
        return nullptr;
    }
    applySceneGraphDefaults();
    applyWaylandInputMethodDefault();
    previousHandler = qInstallMessageHandler(&platformFailureHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    return application;
}

} // namespace kiosk
