// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// One action button of a fileset. With menu entries it is a SplitButton; otherwise a
// button with the icon (16 high) before the label, or the label alone. The label shrinks
// to fit the button. A button that cannot be pressed is drawn disabled, with a 1-wide
// border in the secondary colour.
//
//   FilesetAction {
//       label: "Install"; iconSource: "qrc:/assets/icons/download.svg"
//       pressable: true                       // false: disabled
//       iconColor: Theme.colorScheme.onPrimary // undefined: the icon as drawn
//       foregroundColor: undefined; backgroundColor: undefined; borderColor: undefined
//       fixedSize: Qt.size(140, 32)           // undefined: 84×32 compact, else 140×32
//       splitActions: []                      // [{ label, iconSource }]
//       onActivated: ...; onSplitActionChosen: (index) => ...
//   }
Item {
    id: action

    property string label
    property url iconSource
    property var iconColor: undefined
    property var foregroundColor: undefined
    property var backgroundColor: undefined
    property var borderColor: undefined
    property var fixedSize: undefined
    property bool compact: false
    property bool isSecondary: false
    property bool pressable: true
    property var splitActions: []
    // What the button acts on (the fileset's title), told after its label by a screen
    // reader, as every card's button says "Install"; and why it cannot be pressed.
    property string subject
    property string disabledReason
    // Whether Tab reaches the button.
    property bool keyboardReachable: true
    readonly property string accessibleDescription: [subject, pressable ? "" : disabledReason]
                                                    .filter(function(part) { return part.length > 0 }).join(". ")
    readonly property bool isSplit: splitActions && splitActions.length > 0

    signal activated()
    signal splitActionChosen(int index)
    // The keyboard focus was on the button when it went disabled or out of sight (a press
    // that started a request): whoever holds the button should take the focus back.
    signal focusDropped()

    function checkFocusDropped(control) {
        if (!control.activeFocus && (!control.enabled || !control.visible))
            action.focusDropped()
    }

    readonly property size buttonSize: fixedSize !== undefined ? fixedSize
                                                                : (compact ? Qt.size(84, 32) : Qt.size(140, 32))
    implicitWidth: isSplit ? Math.min(138, buttonSize.width) : buttonSize.width
    implicitHeight: buttonSize.height

    // Made only for a button with a menu: most cards have none, and a list makes many cards.
    Loader {
        id: splitLoader
        anchors.fill: parent
        active: action.isSplit
        sourceComponent: SplitButton {
            actions: action.splitActions
            label: action.label
            iconSource: action.iconSource
            isSecondary: action.isSecondary
            pressable: action.pressable
            accessibleDescription: action.accessibleDescription
            keyboardReachable: action.keyboardReachable
            menuDescription: action.subject
            onActivated: action.activated()
            onActionChosen: (index) => action.splitActionChosen(index)
            onFocusDropped: action.focusDropped()
        }
    }

    Button {
        id: button
        objectName: "filesetActionButton"
        anchors.fill: parent
        visible: !action.isSplit
        enabled: visible && action.pressable
        // Not a Tab stop while it cannot be pressed (the card tells why); one that has the
        // focus as it goes disabled stays one until the focus has moved on.
        activeFocusOnTab: visible && action.keyboardReachable && (action.pressable || activeFocus)
        leftPadding: 4
        rightPadding: 4
        topPadding: 0
        bottomPadding: 0
        Accessible.role: Accessible.Button
        // Hidden behind a split button: not there for a screen reader either.
        Accessible.ignored: !visible
        Accessible.name: action.label
        Accessible.description: action.accessibleDescription
        Keys.onReturnPressed: if (enabled) action.activated()
        Keys.onEnterPressed: if (enabled) action.activated()
        onClicked: action.activated()
        onActiveFocusChanged: if (!activeFocus) Qt.callLater(action.checkFocusDropped, button)

        readonly property color textColor: !enabled ? Theme.raisedButtonDisabledForeground
                                           : action.foregroundColor !== undefined ? action.foregroundColor
                                           : Theme.raisedButtonForeground

        // The label shrinks to fit beside the icon.
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 6
                KioskIcon {
                    id: buttonIcon
                    objectName: "filesetActionIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: action.iconSource.toString().length > 0
                    source: action.iconSource
                    size: 16
                    color: action.iconColor !== undefined ? action.iconColor : button.textColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, button.availableWidth - (buttonIcon.visible ? buttonIcon.width + 6 : 0))
                    text: action.label
                    font: Theme.bodyMedium
                    color: button.textColor
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    elide: Text.ElideRight
                }
            }
        }

        background: Rectangle {
            implicitWidth: action.compact ? 64 : 140
            implicitHeight: 32
            radius: 8
            color: !button.enabled ? Theme.customColors.disabledBackground
                   : action.backgroundColor !== undefined ? action.backgroundColor
                   : Theme.raisedButtonBackground
            border.width: 1
            border.color: !button.enabled ? Theme.colorScheme.secondary
                          : action.borderColor !== undefined ? action.borderColor : Theme.raisedButtonOutline
            FocusRing {
                shown: button.visualFocus
                controlRadius: parent.radius
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: button.textColor
                opacity: button.down ? 0.16 : (button.hovered ? 0.08 : 0)
            }
        }
    }
}
