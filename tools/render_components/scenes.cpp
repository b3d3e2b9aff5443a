// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "scenes.h"

namespace kiosk::render {

// Each entry fills Scene in member order: name, size, qml, reportStatus. The status stays empty
// here because these scenes open no dialog. The snippets carry no import lines, and network_image
// uses sampleIcon without declaring it, so whoever loads them has to supply both.
QList<Scene> componentScenes()
{
    // Content is chosen to force the interesting case. In scrollbars, 96 items in 8 columns give
    // 12 rows, 12 * 30 + 11 * 4 = 404 high and 8 * 60 + 7 * 4 = 508 wide, which overflows the 280
    // x 200 view both ways. The loading scene stops its animation at a set bandCentre to keep the
    // picture repeatable. In overflowing_text a timer calls show() after 100 ms, so an earlier
    // picture lacks its effect. The last scene changes Theme.primaryColor and does not set it back
    // itself; mind that when adding one after it.
    return {
        {QStringLiteral("column_grid"), QSize(460, 260), QStringLiteral(R"(
ColumnGrid {
    x: 20; y: 20; width: 420
    count: 5; columns: 2; expandCells: true; equalHeightRows: true
    rowSpacing: 16; columnSpacing: 16
    cell: Component {
        ElevatedBox {
            required property int modelData
            Label { text: "Cell " + (modelData + 1) + (modelData === 1 ? "\nwith a second line" : "") }
        }
    }
})"), {}},
        {QStringLiteral("boxes"), QSize(700, 130), QStringLiteral(R"(
Row {
    x: 20; y: 20; spacing: 20
    BorderedBox { width: 140; height: 80; Label { text: "all sides"; leftPadding: 8; topPadding: 8 } }
    BorderedBox { width: 140; height: 80; sides: [BorderedBox.Bottom]; borderWidth: 2; Label { text: "bottom only"; leftPadding: 8; topPadding: 8 } }
    BorderedBox { width: 140; height: 80; primaryBorder: true; backgroundColor: "white"; Label { text: "primary border"; leftPadding: 8; topPadding: 8 } }
    ElevatedBox { Label { text: "ElevatedBox" } }
})"), {}},
        {QStringLiteral("overflowing_text"), QSize(420, 220), QStringLiteral(R"(
Column {
    x: 20; y: 90; spacing: 16
    OverflowingText { width: 200; maximumLineCount: 2; limitHeight: true; text: "Short title" }
    OverflowingText {
        id: cut
        width: 200; maximumLineCount: 2; limitHeight: true
        text: "A title that is much too long for two lines of this narrow box, so it is cut"
        Timer { interval: 100; running: true; onTriggered: cut.children[cut.children.length - 1].show() }
    }
})"), {}},
        {QStringLiteral("loading"), QSize(420, 140), QStringLiteral(R"(
ShimmerWrapper {
    x: 20; y: 20; width: 380; height: 100
    running: false; bandCentre: 150
    Column {
        spacing: 12
        LoadingContainer { width: 380; height: 24 }
        LoadingContainer { width: 260; height: 24 }
        LoadingContainer { width: 320; height: 24 }
    }
})"), {}},
        {QStringLiteral("messages"), QSize(560, 260), QStringLiteral(R"(
Column {
    x: 20; y: 20; spacing: 16; width: 520
    YellowErrorMessage { width: parent.width; text: "A yellow message with a warning icon." }
    NoConnectionMessage { width: parent.width; status: DaemonConnectionStatus.NotConnected }
    NoConnectionMessage { width: parent.width; status: DaemonConnectionStatus.NotConnectedToTessd }
})"), {}},
        {QStringLiteral("failed_to_load_data"), QSize(640, 360), QStringLiteral(R"(
FailedToLoadData { anchors.fill: parent })"), {}},
        {QStringLiteral("network_image"), QSize(300, 100), QStringLiteral(R"(
Row {
    x: 20; y: 20; spacing: 24
    CustomNetworkImage { size: 48; imageSource: sampleIcon }
    CustomNetworkImage { size: 48; webAddress: "http://127.0.0.1:9/unreachable.png" }
    CustomNetworkImage { size: 48 }
    CustomNetworkImage { size: 48; webAddress: "ftp://example.org/icon.png" }
})"), {}},
        {QStringLiteral("scrollbars"), QSize(320, 240), QStringLiteral(R"(
MultiScrollbar {
    id: scroller
    x: 20; y: 20; width: 280; height: 200
    Grid {
        columns: 8; spacing: 4
        Repeater { model: 96; Rectangle { width: 60; height: 30; color: index % 2 ? "#E2DDDD" : "#F1F1F1"; Label { anchors.centerIn: parent; text: index } } }
    }
    Component.onCompleted: {
        scroller.flickable.contentY = 80
        verticalState.setIsScrolling(true)
        verticalScrollbar.timers.thumbPressed()
    }
})"), {}},
        {QStringLiteral("text_button_pale_brand"), QSize(300, 80), QStringLiteral(R"(
Row {
    x: 20; y: 20; spacing: 16
    TextButton { text: "OK" }
    RaisedButton { text: Translate.tryAgainButton }
    Component.onCompleted: Theme.primaryColor = "#FFEB3B"
})"), {}},
    };
}

// Here qml stays empty and reportStatus is filled instead. It may name several statuses separated
// by commas, without spaces, as the stacked scene does to get two dialogs from one entry.
QList<Scene> dialogScenes()
{
    const QSize size(1280, 800);
    return {
        {QStringLiteral("installation_failed_not_enough_licenses"), size, {}, QStringLiteral("appStoreNotEnoughLicenses")},
        {QStringLiteral("installation_failed_fatal_error"), size, {}, QStringLiteral("appStoreFatalError")},
        {QStringLiteral("vpp_license_no_vpp_user"), size, {}, QStringLiteral("appStoreNoVppUser")},
        {QStringLiteral("vpp_license_user_retired"), size, {}, QStringLiteral("appStoreVppUserIsRetired")},
        {QStringLiteral("two_vpp_dialogs_stacked"), size, {}, QStringLiteral("appStoreNoVppUser,appStoreVppUserNotAssociated")},
    };
}

} // namespace kiosk::render
