// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// Text of at most `maximumLineCount` lines, ended by an ellipsis when it does not fit, with
// a tooltip of the whole text only when it was cut.
//
//   OverflowingText {
//       width: 200
//       text: fileset.title
//       maximumLineCount: 2
//       limitHeight: true               // at most 2 lines high; false: always 2 lines high
//       horizontalAlignment: Text.AlignLeft
//       font: Theme.titleMedium         // default: the medium body style
//       color: Theme.customColors.textDark
//   }
//
// `truncated` tells whether the text was cut. The accessible name is the whole text.
Item {
    id: root

    property string text
    property int maximumLineCount: 1
    property bool limitHeight: false
    property int horizontalAlignment: Text.AlignLeft
    property font font: Theme.bodyMedium
    property color color: Theme.colorScheme.onSurface
    readonly property bool truncated: label.truncated
    readonly property real lineHeight: probe.implicitHeight

    implicitWidth: label.implicitWidth
    implicitHeight: limitHeight ? Math.min(label.implicitHeight, lineHeight * maximumLineCount)
                                : lineHeight * maximumLineCount

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // One line of the text (a blank when there is none), for the height of a line.
    Text {
        id: probe
        visible: false
        text: root.text.length > 0 ? root.text : " "
        textFormat: Text.PlainText
        font: root.font
        maximumLineCount: 1
        elide: Text.ElideRight
        width: 1e6
    }

    Text {
        id: label
        objectName: "overflowingTextLabel"
        width: root.width
        height: root.height
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        maximumLineCount: Math.max(1, root.maximumLineCount)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        clip: true
        Accessible.ignored: true
    }

    TooltipWrapper {
        objectName: "overflowingTextTooltip"
        message: root.text
        edgeMargin: 24
        enabled: root.truncated
    }
}
