// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The app's message area: shows SnackBarQueue's current message floating above the bottom
// edge, one at a time. Its close button takes the focus only from the keyboard (a click
// leaves the focus where it was); when the message goes while the focus is on it, the focus
// returns to where it was before.
Item {
    id: host
    objectName: "snackBarHost"

    // The last item outside the message that had the keyboard focus.
    property Item focusBefore: null
    // The message being shown, kept while the bar fades out after it has gone (the queue
    // has no text then, and a faded error would turn the success colour on the way).
    property string shownText: ""
    property bool shownIsError: false
    Component.onCompleted: {
        shownText = SnackBarQueue.text
        shownIsError = SnackBarQueue.isError
    }

    Connections {
        target: host.Window.window
        function onActiveFocusItemChanged() {
            const item = host.Window.activeFocusItem
            if (item && item !== closeButton && !bar.contains(bar.mapFromItem(item, 0, 0)))
                host.focusBefore = item
        }
    }
    Connections {
        target: SnackBarQueue
        function onCurrentChanged() {
            if (SnackBarQueue.showing) {
                host.shownText = SnackBarQueue.text
                host.shownIsError = SnackBarQueue.isError
            }
            if (!SnackBarQueue.showing && closeButton.activeFocus && host.focusBefore && host.focusBefore.visible)
                host.focusBefore.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Rectangle {
        id: bar
        objectName: "snackBar"
        visible: opacity > 0
        opacity: SnackBarQueue.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.bottomMargin: 10
        height: Math.max(48, row.implicitHeight + 12)
        radius: 8
        color: host.shownIsError ? Theme.colorScheme.error : Theme.customColors.success

        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            Label {
                id: message
                objectName: "snackBarText"
                Layout.fillWidth: true
                leftPadding: 8
                text: host.shownText
                textFormat: Text.PlainText
                // White on the error red; a dark tone on the pale success green.
                color: host.shownIsError ? Theme.onErrorText : Theme.onSuccessText
                font: Theme.bodyMedium
                wrapMode: Text.Wrap
            }

            ToolButton {
                id: closeButton
                objectName: "snackBarClose"
                icon.source: "qrc:/assets/icons/close.svg"
                icon.color: message.color
                icon.width: 20
                icon.height: 20
                activeFocusOnTab: true
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTranslate("QPlatformTheme", "Close")
                onClicked: SnackBarQueue.closeCurrent()
                background: Item {
                    implicitWidth: 36
                    implicitHeight: 36
                    Rectangle {
                        anchors.fill: parent
                        radius: 18
                        color: message.color
                        opacity: closeButton.down ? 0.24 : (closeButton.hovered || closeButton.visualFocus ? 0.12 : 0)
                    }
                    FocusRing {
                        shown: closeButton.visualFocus
                        controlRadius: 18
                    }
                }
            }
        }
    }
}
