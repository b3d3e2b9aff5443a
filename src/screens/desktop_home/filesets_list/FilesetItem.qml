import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One card of the catalog list: the icon, the title and category, the restart, update and
// problem badges, the action group, and two lines of the description. A tap on the card
// (not on its action group) or Enter opens the fileset's details.
//
//   FilesetItem {
//       fileset: model.fileset              // the list model's FilesetModel
//       gridIndex: 3                        // the card's place in the list
//       statusStore: listStore              // keeps the action group's local status
//       onTapped: ...; onDeviceLocked: ...
//       onNavigate: (key) => ...            // an arrow key pressed on the card
//   }
Item {
    id: card

    property var fileset
    property int gridIndex: -1
    property FilesetActionStatusStore statusStore: null
    readonly property bool isHovered: hover.hovered
    readonly property FilesetItemState state: item
    readonly property FilesetActions actions: actionGroup

    signal tapped()
    signal deviceLocked()
    signal navigate(int key)

    objectName: "filesetItem-" + item.filesetRevisionId

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 2 * 16

    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: item.title
    Accessible.description: item.hasDescription ? item.plainDescription : Translate.noDescription
    Accessible.focusable: true
    Accessible.onPressAction: card.tapped()

    Keys.onReturnPressed: card.tapped()
    Keys.onEnterPressed: card.tapped()
    Keys.onSpacePressed: card.tapped()
    Keys.onLeftPressed: card.navigate(Qt.Key_Left)
    Keys.onRightPressed: card.navigate(Qt.Key_Right)
    Keys.onUpPressed: card.navigate(Qt.Key_Up)
    Keys.onDownPressed: card.navigate(Qt.Key_Down)

    FilesetItemState {
        id: item
        fileset: card.fileset
    }

    // The frame: primary-tinted for an update that is not installed yet; the disabled
    // background under the pointer.
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: card.isHovered ? Theme.customColors.disabledBackground : "transparent"
        border.width: card.activeFocus ? 2 : 1
        border.color: card.activeFocus ? Theme.colorScheme.onSurface
                      : item.primaryBorder ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                                                     Theme.colorScheme.primary.b, 0.2)
                      : Theme.colorScheme.tertiary
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            CustomNetworkImage {
                objectName: "filesetIcon"
                Layout.alignment: Qt.AlignTop
                size: 54
                placeholder: "assets/images/app_icon.jpg"
                imageSource: item.iconSource
                webAddress: item.iconWebAddress
                Accessible.ignored: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignTop
                spacing: 2

                Text {
                    objectName: "filesetTitle"
                    Layout.fillWidth: true
                    text: item.title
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
                    Layout.fillWidth: true
                    visible: item.categoryName.length > 0
                    text: item.categoryName
                    font: Theme.bodySmall
                    color: Theme.colorScheme.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }

            Row {
                Layout.alignment: Qt.AlignTop
                spacing: 4

                KioskIcon {
                    objectName: "restartBadge"
                    visible: item.restartIcon.length > 0
                    source: item.restartIcon
                    size: 24
                    color: Theme.customColors.textDark
                    Accessible.role: Accessible.Graphic
                    Accessible.name: item.restartTooltip
                    TooltipWrapper { message: item.restartTooltip }
                }
                KioskIcon {
                    objectName: "updateBadge"
                    visible: item.showUpdateBadge
                    source: "qrc:/assets/icons/update-now.svg"
                    size: 24
                    color: Theme.colorScheme.primary
                    Accessible.role: Accessible.Graphic
                    Accessible.name: Translate.updateAvailable
                    TooltipWrapper { message: Translate.updateAvailable }
                }
                KioskIcon {
                    objectName: "problemBadge"
                    visible: item.problemIcon.length > 0
                    source: item.problemIcon
                    size: 24
                    color: item.problemIsError ? Theme.colorScheme.error : Theme.colorScheme.secondary
                    Accessible.role: Accessible.Graphic
                    Accessible.name: item.problemLabel
                    TooltipWrapper { message: item.problemTooltip }
                }
            }

            FilesetActions {
                id: actionGroup
                // Named by its fileset: the group's local status stays with that fileset.
                objectName: "action-" + item.filesetRevisionId
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignTop
                fileset: card.fileset
                showIcons: true
                compact: false
                showSplitActions: true
                statusStore: card.statusStore
                onDeviceLocked: card.deviceLocked()
                // The pressed button went disabled: the focus stays on this card.
                onFocusDropped: card.forceActiveFocus(Qt.OtherFocusReason)
            }
        }

        Text {
            objectName: "filesetDescription"
            Layout.fillWidth: true
            Layout.minimumHeight: 52
            text: item.hasDescription ? item.plainDescription : Translate.noDescription
            font: Theme.bodyMedium
            color: item.hasDescription ? Theme.colorScheme.onSurface : Theme.colorScheme.secondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }
}
