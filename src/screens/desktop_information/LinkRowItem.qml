// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A contact link: its icon and the text, underlined; a press (or Enter, Space) opens it.
// Nothing is shown for an empty text.
LinkButton {
    id: link

    property string iconSource
    // The widest the link may be; the text is cut with an ellipsis beyond it.
    property real maximumWidth: Infinity
    // The text opened when pressed is the visible text.
    signal activated(string text)

    visible: text.length > 0
    activeFocusOnTab: visible
    padding: 2
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()
    onClicked: link.activated(link.text)

    contentItem: Row {
        spacing: 8
        KioskIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: link.iconSource
            color: Theme.primaryText
            size: 20
            Accessible.ignored: true
        }
        OverflowingText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, link.maximumWidth - 2 * link.padding - 28))
            text: link.text
            maximumLineCount: 1
            limitHeight: true
            font: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.bodyMediumSize, underline: true })
            color: Theme.primaryText
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: 4
        color: "transparent"
        FocusRing {
            shown: link.visualFocus
            controlRadius: 4
        }
    }
}
