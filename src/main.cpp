// The program's entry point; everything else lives in the kiosk library.

#include "app/application.h"
#include "app/command_line.h"
#include "app/qml_module_import.h"
#include "app/startup.h"

#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

namespace {

// The name of the installed desktop entry and of the application icon in the icon theme.
constexpr auto desktopId = "example.tessaro.kiosk";

} // namespace

int main(int argc, char *argv[])
{
    // The options decide the application object, so they are read from argv first.
    const kiosk::CommandLineOptions options = kiosk::parseCommandLine(argc, argv);
    if (const std::optional<QString> information = kiosk::informationRequested(options)) {
        std::fputs(information->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // The installed desktop entry's name: Wayland compositors match the window to the entry
    // (its name and icon) by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    const std::unique_ptr<QCoreApplication> app = kiosk::createApplication(argc, argv, options);
    // For window lists that do not go by the desktop entry: the installed icon (none when
    // the program runs from its build directory). Verify mode has no windows.
    if (qobject_cast<QGuiApplication *>(app.get()))
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(desktopId)));
    kiosk::KioskStartup startup(options);
    QObject::connect(&startup, &kiosk::KioskStartup::finished, app.get(), [](int status) { QCoreApplication::exit(status); });
    startup.start();
    return app->exec();
}
