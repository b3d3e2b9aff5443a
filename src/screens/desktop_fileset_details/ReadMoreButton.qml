// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// "Read More" / "Read Less" under a long description.
Text {
    id: toggle
    objectName: "readMoreButton"

    property bool isLong: false
    property bool isExpanded: false
    signal toggled()

    visible: isLong
    text: isExpanded ? Translate.readLess : Translate.readMore
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyLargeSize
    font.bold: true
    font.underline: activeFocus
    color: Theme.primaryText
    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: toggle.toggled()
    Keys.onReturnPressed: toggle.toggled()
    Keys.onEnterPressed: toggle.toggled()
    Keys.onSpacePressed: toggle.toggled()

    FocusRing {
        shown: toggle.activeFocus
        controlRadius: 2
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: toggle.toggled()
    }
}
