// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The branding logo, `logoHeight` high and as wide as its aspect asks (at most
// `maximumWidth`): the settings' Base64 "logo_image", else the built-in logo when no logo
// file is named, else the logo file. Anything that does not load shows the built-in logo.
Item {
    id: logo
    objectName: "logo"

    // A UiSettingsModel; the defaults until one is given.
    property var uiSettings
    property real logoHeight: 42
    property real maximumWidth: 231
    // The chosen source could not be shown.
    property bool failed: false
    readonly property bool builtIn: failed || logoSource.source == logoSource.fallback

    implicitHeight: logoHeight
    implicitWidth: Math.min(maximumWidth, image.implicitWidth > 0 ? image.implicitWidth : logoHeight)

    Accessible.role: Accessible.Graphic
    Accessible.name: logoSource.uiSettings.kioskAppName

    LogoImageSource {
        id: logoSource
        onSourceChanged: logo.failed = false
    }
    Binding {
        target: logoSource
        property: "uiSettings"
        value: logo.uiSettings
        when: logo.uiSettings !== undefined && logo.uiSettings !== null
    }

    Image {
        id: image
        objectName: "logoImage"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: logo.logoHeight
        width: Math.min(logo.maximumWidth, logo.width)
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        smooth: true
        mipmap: true
        asynchronous: true
        // SVG is drawn at the size shown; raster images are scaled down to it (the image
        // provider takes both sides of the box and keeps the aspect ratio within it).
        sourceSize: Qt.size(Math.ceil(logo.maximumWidth * Screen.devicePixelRatio),
                            Math.ceil(logo.logoHeight * Screen.devicePixelRatio))
        source: logo.failed ? logoSource.fallback : logoSource.source
        onStatusChanged: {
            if (status === Image.Error && source != logoSource.fallback)
                logo.failed = true
        }
    }
}
