// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// An action button with a menu of further actions beside it: the main part (icon and
// label), a divider, and the menu part ("More Options"), which opens the menu below the
// button. The menu part works even while the main part is disabled.
//
//   SplitButton {
//       label: "Uninstall"; iconSource: ""; isSecondary: true; pressable: true
//       actions: [{ label: "Reinstall", iconSource: "qrc:/assets/icons/reset.svg" }]
//       onActivated: ...                    // the main part was pressed
//       onActionChosen: (index) => ...      // a menu entry was chosen
//   }
//
// The menu opens by click, Enter or Space on the menu part, and with the Menu key or
// Alt+Down on either part.
Item {
    id: split
    objectName: "splitButton"

    property var actions: []
    property string label
    property url iconSource
    property bool isSecondary: false
    // The main part can be pressed.
    property bool pressable: true
    // Told after each part's name (what they act on; why the main part cannot be pressed).
    property string accessibleDescription
    property string menuDescription
    // Whether Tab reaches the two parts.
    property bool keyboardReachable: true
    readonly property bool menuOpen: menuLoader.item ? menuLoader.item.opened : false

    signal activated()
    signal actionChosen(int index)
    // The main part had the keyboard focus when it went disabled.
    signal focusDropped()

    implicitWidth: 138
    implicitHeight: 32

    readonly property color partColor: isSecondary ? "white" : Theme.colorScheme.primary
    // White on the primary colour, unless the brand colour is so light that white would not
    // read on it (the raised button's rule).
    readonly property color onPartColor: isSecondary ? Theme.colorScheme.onSurface : Theme.raisedButtonForeground

    // The menu is made the first time it opens.
    function openMenu() {
        if (split.actions.length === 0)
            return
        menuLoader.active = true
        menuLoader.item.open()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))) {
            split.openMenu()
            event.accepted = true
        }
    }

    BorderedBox {
        anchors.fill: parent
        borderColor: split.isSecondary ? Theme.colorScheme.secondary : Theme.raisedButtonOutline
        backgroundColor: split.isSecondary ? "white"
                                           : Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                                                     Theme.colorScheme.primary.b, 0.9)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        // 1. The main part.
        AbstractButton {
            id: mainPart
            objectName: "splitButtonMain"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: split.pressable
            // Not a Tab stop while it cannot be pressed (see FilesetAction).
            activeFocusOnTab: split.keyboardReachable && (split.pressable || activeFocus)
            focusPolicy: Qt.StrongFocus
            leftPadding: 8
            rightPadding: 8
            Accessible.role: Accessible.Button
            Accessible.name: split.label
            Accessible.description: split.accessibleDescription
            Keys.onReturnPressed: if (enabled) split.activated()
            Keys.onEnterPressed: if (enabled) split.activated()
            Keys.forwardTo: [split]
            onClicked: split.activated()
            onActiveFocusChanged: if (!activeFocus) Qt.callLater(function() {
                if (!mainPart.activeFocus && !mainPart.enabled)
                    split.focusDropped()
            })

            // The label shrinks to fit beside the icon (longer words in German and French).
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    KioskIcon {
                        id: mainIcon
                        anchors.verticalCenter: parent.verticalCenter
                        visible: split.iconSource.toString().length > 0
                        source: split.iconSource
                        size: 16
                        color: split.isSecondary ? Theme.colorScheme.secondary : split.onPartColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, mainPart.availableWidth - (mainIcon.visible ? mainIcon.width + 4 : 0))
                        text: split.label
                        font: Theme.bodyMedium
                        color: mainPart.enabled ? split.onPartColor : Theme.raisedButtonDisabledForeground
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                    }
                }
            }
            background: LeftRoundedBox {
                color: mainPart.enabled ? split.partColor : Theme.customColors.disabledBackground
                veil: mainPart.down ? 0.16 : (mainPart.hovered || mainPart.visualFocus ? 0.08 : 0)
                veilColor: split.onPartColor
                focusRing: mainPart.visualFocus
            }
        }

        // 2. The divider.
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            color: split.isSecondary
                   ? Qt.rgba(Theme.customColors.textDark.r, Theme.customColors.textDark.g, Theme.customColors.textDark.b, 0.35)
                   : Qt.rgba(Theme.colorScheme.surface.r, Theme.colorScheme.surface.g, Theme.colorScheme.surface.b, 0.35)
        }

        // 3. The menu part.
        AbstractButton {
            id: menuPart
            objectName: "split-button-actions-button"
            Layout.preferredWidth: 32
            Layout.fillHeight: true
            activeFocusOnTab: split.keyboardReachable
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: Translate.moreOptions
            Accessible.description: split.menuDescription
            Keys.onReturnPressed: split.openMenu()
            Keys.onEnterPressed: split.openMenu()
            Keys.forwardTo: [split]
            onClicked: split.openMenu()

            contentItem: Item {
                KioskIcon {
                    anchors.centerIn: parent
                    source: "qrc:/assets/icons/chevron--down.svg"
                    size: 28
                    color: split.onPartColor
                }
            }
            background: RightRoundedBox {
                color: split.partColor
                veil: menuPart.down || split.menuOpen ? 0.16 : (menuPart.hovered || menuPart.visualFocus ? 0.08 : 0)
                veilColor: split.onPartColor
                focusRing: menuPart.visualFocus
            }

            TooltipWrapper {
                message: Translate.moreOptions
            }
        }
    }

    Loader {
        id: menuLoader
        active: false
        sourceComponent: Menu {
            id: menu
            objectName: "splitButtonMenuPopup"
            parent: split
            y: split.height + 2
            // Focus goes back to the menu part when it closes.
            onClosed: menuPart.forceActiveFocus()

            Instantiator {
                model: split.actions
                delegate: MenuItem {
                    required property var modelData
                    required property int index
                    objectName: "splitAction-" + index
                    text: modelData.label
                    icon.source: modelData.iconSource
                    icon.width: 16
                    icon.height: 16
                    icon.color: Theme.customColors.textDark
                    font: Theme.bodyMedium
                    Accessible.name: modelData.label
                    onTriggered: split.actionChosen(index)
                    // Inside the entry: the entries fill the menu's width.
                    FocusRing {
                        anchors.margins: 2
                        shown: parent.visualFocus || parent.highlighted
                    }
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
}
