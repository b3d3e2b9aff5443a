// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The notice over the catalog while the device is locked or reported missing; it has no
// buttons and only the home screen closes it. For a missing device it shows the
// organization's own message, phone number and footnote once they have been fetched.
//
//   Navigator.showDialog(Qt.resolvedUrl("DesktopLockedDeviceModalContent.qml"), { isMissing: true },
//                        "missingDeviceModalRoute", false)
FocusScope {
    id: notice
    objectName: "lockedDeviceModalContent"

    property Route route: null
    property bool isMissing: false

    implicitWidth: 432
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: Translate.texts.wording(noticeState.title)
    Accessible.description: Translate.texts.wording(noticeState.mainText)
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

    // Escape does not close the notice (the dialog route is not dismissible either).
    Keys.onEscapePressed: (event) => { event.accepted = true }

    DesktopLockedDeviceModalState {
        id: noticeState
        isMissing: notice.isMissing
    }

    ColumnLayout {
        id: column
        width: notice.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            KioskIcon {
                // Decorative: the title beside it says it.
                objectName: "locked-modal-icon"
                source: noticeState.iconSource
                color: Theme.primaryText
                size: 32
                Accessible.ignored: true
            }
            Text {
                objectName: "lockedModalTitle"
                Layout.fillWidth: true
                text: Translate.texts.wording(noticeState.title)
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLargeSize
                font.bold: true
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Text {
            objectName: "lockedModalText"
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: Translate.texts.wording(noticeState.mainText)
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.customColors.textDark
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignJustify
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            objectName: "lockedModalPhoneRow"
            visible: noticeState.phone.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 24
            spacing: 0

            Text {
                objectName: "lockedModalCallThisNumber"
                text: Translate.callThisNumber + " "
                textFormat: Text.PlainText
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
                Accessible.role: Accessible.StaticText
                Accessible.name: Translate.callThisNumber
            }
            LinkButton {
                id: phoneLink
                objectName: "lockedModalPhone"
                Layout.fillWidth: true
                text: noticeState.phone
                // The notice's first control, when it has a number; else the notice itself
                // keeps the focus (a hidden link must not).
                focus: visible
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: text
                Keys.onReturnPressed: phoneLink.clicked()
                Keys.onEnterPressed: phoneLink.clicked()
                onClicked: noticeState.openPhone()
                contentItem: Text {
                    text: phoneLink.text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMediumSize
                    font.underline: true
                    color: Theme.primaryText
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    FocusRing {
                        shown: phoneLink.visualFocus
                        controlRadius: 4
                    }
                }
            }
        }

        Text {
            objectName: "lockedModalFootnote"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 24
            text: Translate.texts.wording(noticeState.footnote)
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.customColors.textDark
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignJustify
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The bottom margin.
        Item {
            Layout.preferredHeight: 32
        }
    }
}
