// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// "Status" and the badge: installed (success colours), a dependency in the way
// (information, secondary colour on white) or a failure (warning, error colours).
RowLayout {
    id: statusRow
    objectName: "filesetStatus"

    property FilesetDetailsContent content: null

    readonly property string kind: content ? content.statusKind : ""
    readonly property color badgeColor: kind === "installed" ? Theme.customColors.success
        : kind === "error" ? Theme.colorScheme.error : Theme.colorScheme.secondary
    // The badge's text in a tone of the same colour that reads on the badge's background.
    readonly property color badgeTextColor: kind === "installed" ? Theme.successText
        : kind === "error" ? Theme.errorText : Theme.secondaryText
    readonly property color badgeBackground: kind === "installed" ? Theme.customColors.successBackground
        : kind === "error" ? Theme.customColors.errorBackground : "white"

    visible: content !== null && content.hasStatus
    spacing: 12

    Text {
        text: Translate.statusLabel
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLargeSize
        font.bold: true
        color: Theme.customColors.textDark
    }

    BorderedBox {
        objectName: "statusBadge"
        Layout.fillWidth: false
        Layout.maximumWidth: statusRow.parent ? statusRow.parent.width - 80 : 600
        borderColor: statusRow.badgeColor
        backgroundColor: statusRow.badgeBackground
        Accessible.role: Accessible.StaticText
        Accessible.name: Translate.statusLabel + ": " + (statusRow.content ? statusRow.content.statusText : "")

        RowLayout {
            x: 8; y: 4
            spacing: 6
            width: Math.min(implicitWidth, (statusRow.parent ? statusRow.parent.width - 96 : 584))
            KioskIcon {
                size: 16
                source: statusRow.content && statusRow.content.statusIcon !== "" ? "qrc:/" + statusRow.content.statusIcon : ""
                color: statusRow.badgeColor
            }
            Text {
                objectName: "statusBadgeText"
                Layout.fillWidth: true
                text: statusRow.content ? statusRow.content.statusText : ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMediumSize
                color: statusRow.badgeTextColor
                wrapMode: Text.Wrap
            }
            Item { implicitWidth: 2; implicitHeight: 4 }
        }
    }
}
