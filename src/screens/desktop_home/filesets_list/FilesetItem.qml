// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// One card of the catalog list: the icon, the title and category, the restart, update and
// problem badges, the action group, and two lines of the description. A tap on the card
// (not on its action group) or Enter opens the fileset's details.
//
//   FilesetItem {
//       fileset: model.fileset              // the list model's FilesetModel
//       gridIndex: 3                        // the card's place in the list
//       onTapped: ...; onDeviceLocked: ...
//       onNavigate: (key) => ...            // an arrow, page, Home or End key pressed on the card
//       tabStop: true                       // Tab reaches the card and its buttons
//   }
Item {
    id: card

    property var fileset
    property int gridIndex: -1
    // The card the list's Tab stop is on: only then Tab reaches it and its action buttons.
    property bool tabStop: true
    readonly property bool isHovered: hover.hovered
    readonly property FilesetItemState state: itemState
    readonly property FilesetActions actions: actionGroup

    signal tapped()
    signal deviceLocked()
    signal navigate(int key)

    objectName: "filesetItem-" + itemState.filesetRevisionId

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 2 * 16

    activeFocusOnTab: tabStop
    Accessible.role: Accessible.ListItem
    Accessible.name: itemState.title
    Accessible.description: itemState.failed ? Translate.texts.wording(itemState.failureReason)
        : itemState.hasDescription ? itemState.plainDescription : Translate.noDescription
    Accessible.focusable: true
    Accessible.onPressAction: card.tapped()

    Keys.onReturnPressed: card.tapped()
    Keys.onEnterPressed: card.tapped()
    Keys.onSpacePressed: card.tapped()
    Keys.onLeftPressed: card.navigate(Qt.Key_Left)
    Keys.onRightPressed: card.navigate(Qt.Key_Right)
    Keys.onUpPressed: card.navigate(Qt.Key_Up)
    Keys.onDownPressed: card.navigate(Qt.Key_Down)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
                || event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            card.navigate(event.key)
            event.accepted = true
        }
    }

    FilesetItemState {
        id: itemState
        fileset: card.fileset
    }

    // The frame: primary-tinted for an update that is not installed yet; the disabled
    // background under the pointer.
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: card.isHovered ? Theme.customColors.disabledBackground : "transparent"
        border.width: 1
        border.color: itemState.primaryBorder ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                                                     Theme.colorScheme.primary.b, 0.2)
                      : Theme.colorScheme.tertiary
        // On the card's own edge: the list clips what lies outside its cards.
        FocusRing {
            anchors.margins: 0
            shown: card.activeFocus
            controlRadius: 8
            radius: 8
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }

    // Plain anchors rather than layouts: a list makes many cards, and these are cheaper.
    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        implicitHeight: topRow.height + 8 + description.height

        Item {
            id: topRow
            width: parent.width
            height: Math.max(54, titles.implicitHeight, actionGroup.implicitHeight)

            CustomNetworkImage {
                objectName: "filesetIcon"
                size: 54
                placeholder: "assets/images/app_icon.jpg"
                imageSource: itemState.iconSource
                webAddress: itemState.iconWebAddress
                Accessible.ignored: true
            }

            Column {
                id: titles
                x: 54 + 8
                width: Math.max(0, badges.x - x - (badges.width > 0 ? 8 : 0))
                spacing: 2

                Text {
                    objectName: "filesetTitle"
                    width: parent.width
                    text: itemState.title
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMediumSize
                    font.weight: Font.DemiBold
                    color: Theme.customColors.textDark
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                Text {
                    objectName: "filesetCategory"
                    width: parent.width
                    visible: itemState.categoryName.length > 0
                    text: itemState.categoryName
                    textFormat: Text.PlainText
                    font: Theme.bodySmall
                    color: Theme.secondaryText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }

            // The badges, made only when shown (most cards have none).
            Row {
                id: badges
                anchors.right: actionGroup.left
                anchors.rightMargin: 8
                spacing: 4

                Loader {
                    active: itemState.restartIcon.length > 0
                    visible: active
                    sourceComponent: KioskIcon {
                        objectName: "restartBadge"
                        source: itemState.restartIcon
                        size: 24
                        color: Theme.customColors.textDark
                        Accessible.role: Accessible.Graphic
                        Accessible.name: Translate.texts.wording(itemState.restartTooltip)
                        TooltipWrapper { message: Translate.texts.wording(itemState.restartTooltip) }
                    }
                }
                Loader {
                    active: itemState.showUpdateBadge
                    visible: active
                    sourceComponent: KioskIcon {
                        objectName: "updateBadge"
                        source: "qrc:/assets/icons/update-now.svg"
                        size: 24
                        color: Theme.primaryText
                        Accessible.role: Accessible.Graphic
                        Accessible.name: Translate.updateAvailable
                        TooltipWrapper { message: Translate.updateAvailable }
                    }
                }
                Loader {
                    active: itemState.problemIcon.length > 0
                    visible: active
                    sourceComponent: KioskIcon {
                        objectName: "problemBadge"
                        source: itemState.problemIcon
                        size: 24
                        color: itemState.problemIsError ? Theme.colorScheme.error : Theme.colorScheme.secondary
                        Accessible.role: Accessible.Graphic
                        Accessible.name: itemState.problemLabel
                        // Why the card's action cannot be pressed: shown for the keyboard too.
                        TooltipWrapper { message: Translate.texts.wording(itemState.problemTooltip); focusTarget: card }
                    }
                }
            }

            FilesetActions {
                id: actionGroup
                // Named by its fileset: the group's local status stays with that fileset.
                objectName: "action-" + itemState.filesetRevisionId
                anchors.right: parent.right
                fileset: card.fileset
                showIcons: true
                compact: false
                showSplitActions: true
                subject: itemState.title
                keyboardReachable: card.tabStop
                disabledReason: Translate.texts.wording(itemState.problemTooltip)
                onDeviceLocked: card.deviceLocked()
                // The pressed button went disabled: the focus stays on this card.
                onFocusDropped: card.forceActiveFocus(Qt.OtherFocusReason)
            }
        }

        Text {
            id: description
            objectName: "filesetDescription"
            anchors.top: topRow.bottom
            anchors.topMargin: 8
            width: parent.width
            height: Math.max(52, implicitHeight)
            // A failed request's reason stays here until the status changes.
            readonly property bool failed: itemState.failed
            text: failed ? Translate.texts.wording(itemState.failureReason)
                : itemState.hasDescription ? itemState.plainDescription : Translate.noDescription
            font: Theme.bodyMedium
            color: failed ? Theme.colorScheme.error
                : itemState.hasDescription ? Theme.colorScheme.onSurface : Theme.secondaryText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }
}
