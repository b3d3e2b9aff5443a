// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A category's icon and name, as narrow as its content (at most `maximumWidth`). The icon
// follows the category's icon text:
// - a web address: the image from there, LoadingIcon until it has come, the fall-back icon
//   if it cannot be loaded;
// - "assets/icons/…": that icon, tinted with `color` (the dark text colour without one);
// - otherwise Base64 image bytes, shown through `iconSource` (their address in the shared
//   image provider; the old image stays while a new one loads); the fall-back icon when
//   they do not decode to an image.
// The fall-back icon is the categorical data icon, tinted like the asset icons. The name is
// one line of the large body size, cut with an ellipsis and then given a tooltip.
//
//   CategoryLabel { name: model.name; iconData: model.iconData; iconSource: model.iconSource }
Row {
    id: label
    objectName: "categoryLabel"

    property string name
    property string iconData
    property string iconSource
    property var color: undefined
    property real maximumWidth: Infinity

    readonly property color tint: color !== undefined ? color : Theme.customColors.textDark
    readonly property bool isWebAddress: /^https?:\/\//.test(iconData)
    readonly property bool isAsset: iconData.startsWith("assets/icons/")
    readonly property bool hasBytes: !isWebAddress && !isAsset && iconSource.length > 0
    // Which icon shows: "web", "loading", "asset", "bytes" or "fallback" (tests read it).
    readonly property string shownIcon: {
        if (isWebAddress) {
            if (webImage.status === Image.Ready)
                return "web"
            return webImage.status === Image.Error ? "fallback" : "loading"
        }
        if (isAsset)
            return "asset"
        if (hasBytes && bytes.shownStatus !== Image.Error)
            return "bytes"
        return "fallback"
    }

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: name

    Item {
        id: iconBox
        anchors.verticalCenter: parent.verticalCenter
        width: label.shownIcon === "web" ? Math.max(24, webImage.width) : 24
        height: 24

        // A web address: loading placeholder, then the image.
        LoadingIcon {
            visible: label.shownIcon === "loading"
        }
        Image {
            id: webImage
            visible: label.shownIcon === "web"
            height: 24
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: label.isWebAddress ? label.iconData : ""
            sourceSize.height: Math.ceil(24 * Screen.devicePixelRatio)
            Accessible.ignored: true
        }

        // An asset, or the fall-back.
        KioskIcon {
            objectName: "categoryAssetIcon"
            visible: label.shownIcon === "asset" || label.shownIcon === "fallback"
            size: 24
            source: label.shownIcon === "asset" ? "qrc:/" + label.iconData : "qrc:/assets/icons/data--categorical.svg"
            color: label.tint
            Accessible.ignored: true
        }

        // Base64 bytes: two images take turns, so the one shown stays until the next is ready.
        Item {
            id: bytes
            anchors.fill: parent
            visible: label.shownIcon === "bytes"
            property int showing: 0
            readonly property var images: [bytesA, bytesB]
            readonly property int shownStatus: images[showing].status
            function load() {
                const current = images[showing]
                const wanted = label.hasBytes ? label.iconSource : ""
                if (wanted.length === 0 || current.source == wanted || current.status !== Image.Ready) {
                    current.source = wanted
                    return
                }
                images[1 - showing].source = wanted
            }
            function loaded(which) {
                if (which !== showing && images[which].status === Image.Ready && images[which].source == label.iconSource) {
                    showing = which
                    images[1 - which].source = ""
                }
            }
            Connections {
                target: label
                function onIconSourceChanged() { bytes.load() }
                function onHasBytesChanged() { bytes.load() }
            }
            Component.onCompleted: load()

            Image {
                id: bytesA
                anchors.fill: parent
                visible: bytes.showing === 0
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: Qt.size(Math.ceil(24 * Screen.devicePixelRatio), Math.ceil(24 * Screen.devicePixelRatio))
                onStatusChanged: bytes.loaded(0)
                Accessible.ignored: true
            }
            Image {
                id: bytesB
                anchors.fill: parent
                visible: bytes.showing === 1
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: bytesA.sourceSize
                onStatusChanged: bytes.loaded(1)
                Accessible.ignored: true
            }
        }
    }

    OverflowingText {
        objectName: "categoryName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, label.maximumWidth - iconBox.width - label.spacing))
        text: label.name
        maximumLineCount: 1
        limitHeight: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLargeSize
        font.weight: Font.Medium
        color: label.tint
        Accessible.ignored: true
    }
}
