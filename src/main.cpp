// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The program's entry point; everything else lives in the kiosk library.

#include "app/application.h"
#include "app/command_line.h"
#include "app/qml_module_import.h"
#include "app/startup.h"
#include "services/desktop_entry.h"

#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Blocks of a large controller state (the receive buffer, ~30 MB for a big catalog) are
    // freed between states. glibc would raise its mapping threshold past them after the first
    // one and keep the next, freed, inside its heap; a fixed threshold keeps every block from
    // this size on a mapping of its own that goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
    // The options decide the application object, so they are read from argv first.
    const kiosk::CommandLineOptions options = kiosk::parseCommandLine(argc, argv);
    if (const std::optional<QString> information = kiosk::informationRequested(options)) {
        std::fputs(information->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // The installed desktop entry's name: Wayland compositors match the window to the entry
    // (its name and icon) by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kiosk::desktopEntryId));
    const std::unique_ptr<QCoreApplication> app = kiosk::createApplication(argc, argv, options);
    if (!app)
        return 1; // no display for the window; the reason is printed
    // For window lists that do not go by the desktop entry: the installed icon (none when
    // the program runs from its build directory). Verify mode has no windows.
    if (qobject_cast<QGuiApplication *>(app.get()))
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kiosk::desktopEntryId)));
    kiosk::KioskStartup startup(options);
    QObject::connect(&startup, &kiosk::KioskStartup::finished, app.get(), [](int status) { QCoreApplication::exit(status); });
    startup.start();
    return app->exec();
}
