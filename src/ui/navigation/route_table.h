// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QUrl>

#include <array>
#include <cstddef>
#include <string_view>

namespace kiosk {

// The QML pages and dialogs that C++ opens, by name. Where their files lie in the module is
// written only in routeTable: a file that moves changes one line there, and the test that
// loads every entry fails until it does.
enum class RouteName {
    mainWindow,
    homePage,
    filesetDetailsPage,
    informationPage,
    lockedDeviceModal,
    connectionErrorModal,
    installationFailedModal,
    vppLicenseNeededModal,
    uninstallConfirmationDialog,
    installAllDialog,
    notificationDialog,
    notificationSheet,
    // Not a route: the number of names (new names go above).
    count,
};

struct RouteTableEntry {
    RouteName name;
    // The name as written in code, for messages.
    std::string_view text;
    // The QML file, relative to the module's folder.
    std::string_view file;
};

// One entry per name, in the order of RouteName.
inline constexpr std::array<RouteTableEntry, size_t(RouteName::count)> routeTable{{
    {RouteName::mainWindow, "mainWindow", "app/MainWindow.qml"},
    {RouteName::homePage, "homePage", "screens/desktop_home/DesktopHomeScreen.qml"},
    {RouteName::filesetDetailsPage, "filesetDetailsPage", "screens/desktop_fileset_details/DesktopFilesetDetailsScreen.qml"},
    {RouteName::informationPage, "informationPage", "screens/desktop_information/DesktopInformationScreen.qml"},
    {RouteName::lockedDeviceModal, "lockedDeviceModal",
     "screens/desktop_home/locked_device_modal/DesktopLockedDeviceModalContent.qml"},
    {RouteName::connectionErrorModal, "connectionErrorModal", "widgets/connection_error_modal/ConnectionErrorModal.qml"},
    {RouteName::installationFailedModal, "installationFailedModal",
     "fileset_requests/failure_dialogs/InstallationFailedModal.qml"},
    {RouteName::vppLicenseNeededModal, "vppLicenseNeededModal",
     "fileset_requests/failure_dialogs/VppLicenseNeededModal.qml"},
    {RouteName::uninstallConfirmationDialog, "uninstallConfirmationDialog",
     "fileset_requests/actions/UninstallConfirmationDialog.qml"},
    {RouteName::installAllDialog, "installAllDialog", "screens/desktop_home/InstallAllDialog.qml"},
    {RouteName::notificationDialog, "notificationDialog", "screens/notifications/NotificationDialog.qml"},
    {RouteName::notificationSheet, "notificationSheet", "screens/notifications/NotificationSheet.qml"},
}};

constexpr bool routeTableInNameOrder()
{
    for (size_t i = 0; i < routeTable.size(); ++i) {
        if (routeTable[i].name != RouteName(i) || routeTable[i].file.empty())
            return false;
    }
    return true;
}
static_assert(routeTableInNameOrder(), "routeTable lists each RouteName once, in order, each with its file");

// The address of the route's QML file in the program's resources.
QUrl routeUrl(RouteName name);

} // namespace kiosk
