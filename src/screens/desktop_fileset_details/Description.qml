// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// "Description" and the text: the full view, or for a long one while collapsed the
// collapsed view (plain: six lines and an ellipsis; HTML: the first 1000 characters of the
// source and "..."), cross-faded in 100 ms. HTML is Qt's rich text of the converted
// description; a tapped link is opened only when it is an http(s) address. The links can
// also be reached with Tab (Enter opens them), and a screen reader reads the plain text.
ColumnLayout {
    id: description
    objectName: "description"

    property FilesetDetailsContent content: null
    property bool isExpanded: false
    // Asked to open a tapped link (the screen's state decides whether it may).
    signal linkActivated(string link)

    readonly property bool isLong: content ? content.isLong : false
    readonly property bool isHtml: content ? content.isHtml : false
    readonly property bool showFull: isExpanded || !isLong

    visible: content !== null && (content.isHtml ? content.fullHtml !== "" : content.shownDescription !== "")
    // The links' stand-ins are 0 high until focused: spacing would give each 8 below the text.
    spacing: 0

    DetailsSectionHeader { heading: Translate.descriptionHeader }

    Item {
        id: fade
        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: description.showFull ? full.implicitHeight : collapsed.implicitHeight
        clip: true
        Accessible.role: Accessible.StaticText
        Accessible.name: description.content ? description.content.readableDescription : ""

        Text {
            id: full
            objectName: "descriptionFull"
            width: parent.width
            opacity: description.showFull ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 100 } }
            text: !description.content ? ""
                : description.isHtml ? description.content.fullHtml : description.content.shownDescription
            textFormat: description.isHtml ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMediumSize
            color: Theme.customColors.textDark
            linkColor: Theme.primaryText
            onLinkActivated: (link) => description.linkActivated(link)
            HoverHandler { cursorShape: full.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }

        Text {
            id: collapsed
            objectName: "descriptionCollapsed"
            width: parent.width
            opacity: description.showFull ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 100 } }
            text: !description.content ? ""
                : description.isHtml ? description.content.collapsedHtml : description.content.collapsedDescription
            textFormat: description.isHtml ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: description.isHtml ? 100000 : 6
            elide: description.isHtml ? Text.ElideNone : Text.ElideRight
            lineHeight: description.isHtml ? 1 : 1.5
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLargeSize
            font.weight: Font.Normal
            color: Theme.customColors.textDark
            linkColor: Theme.primaryText
            onLinkActivated: (link) => description.linkActivated(link)
            HoverHandler { cursorShape: collapsed.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }

    // A description too long to be shown whole ends in "…"; the whole text can be copied.
    TextButton {
        objectName: "copyDescriptionButton"
        visible: description.content !== null && description.content.isCut && description.showFull
        Layout.topMargin: 8
        text: Translate.copyDescription
        leftPadding: 0
        onClicked: description.content.copyDescription()
    }

    // The links for the keyboard: each takes the focus in reading order and shows its
    // text and address while it has it.
    Repeater {
        model: description.content && description.showFull ? description.content.links : []
        delegate: Rectangle {
            id: linkProxy
            required property var modelData
            objectName: "descriptionLink"
            Layout.fillWidth: true
            Layout.topMargin: activeFocus ? 8 : 0
            implicitHeight: activeFocus ? linkText.implicitHeight + 8 : 0
            activeFocusOnTab: true
            color: "transparent"
            radius: 4
            FocusRing {
                shown: linkProxy.activeFocus
                controlRadius: 4
            }
            // Drawn only while it has the focus (the link is drawn in the text above).
            Accessible.ignored: !linkProxy.activeFocus
            Accessible.role: Accessible.Link
            Accessible.name: modelData.text !== "" ? modelData.text : modelData.href
            Accessible.onPressAction: description.linkActivated(modelData.href)
            Keys.onReturnPressed: description.linkActivated(modelData.href)
            Keys.onEnterPressed: description.linkActivated(modelData.href)
            Text {
                id: linkText
                x: 6; y: 4
                width: parent.width - 12
                visible: linkProxy.activeFocus
                text: (linkProxy.modelData.text !== "" ? linkProxy.modelData.text + " — " : "") + linkProxy.modelData.href
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMediumSize
                font.underline: true
                color: Theme.colorScheme.primary
                elide: Text.ElideRight
            }
        }
    }
}
