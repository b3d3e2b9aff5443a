// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A fileset's (or category's) icon, a square of `size`:
// 1. with `imageSource` (the address of its bytes, from iconImageSource() in C++: the models
//    give it) the bytes' image; while a new image loads the old one stays;
// 2. otherwise, with a `webAddress` starting "http://" or "https://", the placeholder at
//    once, replaced by the web image with a fade once it has loaded;
// 3. otherwise the fileset asset.
//
//   CustomNetworkImage {
//       size: 32
//       imageSource: model.iconSource          // "image://icon/<key>" or ""
//       webAddress: model.iconUrl              // or ""
//       placeholder: "assets/images/app_icon.jpg"
//   }
//
// Every image loads asynchronously. `shown` tells which of the three is showing:
// "bytes", "web", "placeholder" or "asset" (tests read it).
Item {
    id: root

    property string placeholder: "assets/images/app_icon.jpg"
    property string webAddress
    property string imageSource
    property real size: 32
    readonly property bool isWebAddress: /^https?:\/\//.test(webAddress)
    readonly property string shown: imageSource.length > 0 ? "bytes"
                                    : isWebAddress ? (web.status === Image.Ready ? "web" : "placeholder")
                                    : "asset"

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.ignored: Accessible.name.length === 0

    // An asset path as the models name it ("assets/...") is a resource.
    function assetUrl(path) {
        return path.startsWith("assets/") ? "qrc:/" + path : path
    }
    readonly property size pixelSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio),
                                             Math.ceil(size * Screen.devicePixelRatio))

    // 1. The bytes: two images take turns, so the one shown stays until the next is ready.
    property int bytesShowing: 0
    readonly property var bytesImages: [bytesA, bytesB]
    function loadBytes() {
        const current = bytesImages[bytesShowing]
        if (imageSource.length === 0 || current.source == imageSource || current.status !== Image.Ready) {
            current.source = imageSource
            return
        }
        bytesImages[1 - bytesShowing].source = imageSource
    }
    function bytesLoaded(which) {
        if (which !== bytesShowing && bytesImages[which].source == imageSource
                && bytesImages[which].status === Image.Ready) {
            bytesShowing = which
            bytesImages[1 - which].source = ""
        }
    }
    onImageSourceChanged: loadBytes()
    Component.onCompleted: loadBytes()

    Image {
        id: bytesA
        objectName: "bytesImage"
        anchors.fill: parent
        visible: root.imageSource.length > 0 && root.bytesShowing === 0
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: root.pixelSize
        smooth: true
        onStatusChanged: root.bytesLoaded(0)
    }
    Image {
        id: bytesB
        anchors.fill: parent
        visible: root.imageSource.length > 0 && root.bytesShowing === 1
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: root.pixelSize
        smooth: true
        onStatusChanged: root.bytesLoaded(1)
    }

    // 2. A web address: the placeholder until the web image has come.
    Image {
        objectName: "placeholderImage"
        anchors.fill: parent
        visible: root.imageSource.length === 0 && root.isWebAddress && web.opacity < 1
        source: visible ? root.assetUrl(root.placeholder) : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: root.pixelSize
    }
    Image {
        id: web
        objectName: "webImage"
        anchors.fill: parent
        visible: root.imageSource.length === 0 && root.isWebAddress
        source: visible ? root.webAddress : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: root.pixelSize
        smooth: true
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    // 3. Neither: the fileset asset.
    Image {
        objectName: "filesetAsset"
        anchors.fill: parent
        visible: root.imageSource.length === 0 && !root.isWebAddress
        source: visible ? "qrc:/assets/icons/fileset.svg" : ""
        fillMode: Image.PreserveAspectFit
        sourceSize: root.pixelSize
    }
}
