// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

class QQmlEngine;

namespace kiosk {

// Where the module Tessaro.Kiosk lives in the resources (qrc:/qt/qml/Tessaro/Kiosk).
inline constexpr auto qmlModuleImportPath = "qrc:/qt/qml";

// Chooses the Basic style of Qt Quick Controls, which the kiosk's controls are drawn on.
// Must run before the first QML engine exists; later calls do nothing.
void setUpQuickControlsStyle();

// Lets `engine` find the module Tessaro.Kiosk, shows icon bytes through the image provider
// "icon" (IconImageStore, which also gives the models their icon addresses) and loads web
// images with the web API's trust in servers (the extra CA certificates). Every engine that
// loads the kiosk's QML (the application's and the tests') is prepared this way.
void prepareQmlEngine(QQmlEngine &engine);

} // namespace kiosk
