#pragma once

#include "app/command_line.h"

#include <QCoreApplication>

#include <memory>

namespace kiosk {

// The application object for the mode: verify mode opens no window and needs no display, so
// it gets a plain QCoreApplication; interactive mode gets a QApplication (the tray icon is a
// widget). Sets the program's name and version. `argc` and `argv` must outlive the object.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, const CommandLineOptions &options);

// The name and version every application object of the program carries.
void applyApplicationInfo();

// Qt Quick's defaults that cost memory the window does not need, set before the first window
// unless the environment already sets them: the texture atlas is at most 512 x 512 instead
// of the window's size rounded up to powers of two (2048 x 1024, 8 MB of texture memory for
// a 1280 x 800 window; a software OpenGL keeps it in the process's private memory). Icons
// and badges fill a fraction of it; what does not fit becomes a texture of its own size.
void applySceneGraphDefaults();

} // namespace kiosk
