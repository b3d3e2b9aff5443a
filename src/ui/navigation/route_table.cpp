// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/route_table.h"

#include <QString>

namespace kiosk {

namespace {

// Where the module Tessaro.Kiosk keeps its QML files in the resources.
constexpr std::string_view moduleFolder = "qrc:/qt/qml/Tessaro/Kiosk/";

} // namespace

QUrl routeUrl(RouteName name)
{
    const std::string_view file = routeTable[size_t(name)].file;
    QString address = QString::fromLatin1(moduleFolder.data(), qsizetype(moduleFolder.size()));
    address += QLatin1StringView(file.data(), qsizetype(file.size()));
    return QUrl(address);
}

} // namespace kiosk
