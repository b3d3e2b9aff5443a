// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The top bar's drop-down look: no underline, the surface colour as background (the open
// menu too), a 1-wide border in the tertiary colour, corners of radius 8. Entries are maps
// with `label` and, optionally, `icon` (an asset path shown 24 wide before the label).
ComboBox {
    id: box

    textRole: "label"
    activeFocusOnTab: true
    font: Theme.bodyMedium
    leftPadding: 8
    rightPadding: 8 + 20

    Accessible.role: Accessible.ComboBox
    Accessible.name: displayText

    readonly property var currentEntry: model && currentIndex >= 0 ? model[currentIndex] : null

    contentItem: TypeFilterMenuItem {
        leftPadding: 0
        label: box.displayText
        icon: box.currentEntry && box.currentEntry.icon ? box.currentEntry.icon : ""
        font: box.font
    }

    indicator: KioskIcon {
        x: box.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        size: 16
        source: "qrc:/assets/icons/chevron--down.svg"
        color: Theme.customColors.textDark
    }

    background: Rectangle {
        implicitWidth: 167
        implicitHeight: 40
        radius: 8
        color: Theme.colorScheme.surface
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? Theme.colorScheme.primary : Theme.colorScheme.tertiary
        FocusRing {
            shown: box.visualFocus
            controlRadius: 8
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: box.highlightedIndex === index
        // Each entry's icon and label stand where the closed box shows them, and the label
        // has the box's whole width (no room is kept for the chevron).
        leftPadding: box.leftPadding - box.popup.padding
        rightPadding: box.leftPadding - box.popup.padding
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.label
        contentItem: TypeFilterMenuItem {
            leftPadding: 0
            label: entry.modelData.label
            icon: entry.modelData.icon ? entry.modelData.icon : ""
            font: box.font
        }
        background: Rectangle {
            color: entry.highlighted ? Qt.rgba(0, 0, 0, 0.08) : "transparent"
        }
    }

    popup: Popup {
        y: box.height + 2
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2 * padding, 320)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            radius: 8
            color: Theme.colorScheme.surface
            border.width: 1
            border.color: Theme.colorScheme.tertiary
        }
    }
}
