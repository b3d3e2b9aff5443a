// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Pulls the kiosk's static QML plugin (module Tessaro.Kiosk) into a program. Include this
// header in exactly one source file of every program that loads the kiosk's QML: the
// entry point and each QML test. The program must link the CMake target kioskplugin.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tessaro_KioskPlugin)
