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

} // namespace kiosk
