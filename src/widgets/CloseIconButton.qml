import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The close icon ("assets/icons/close.svg") of a dialog or sheet as a button: `size`
// across, tinted `color`, reachable with Tab and pressed with Enter or Space. Give it the
// accessibility label the screen names (`Accessible.name`).
//
//   CloseIconButton { size: 24; Accessible.name: "notification-modal-cross-icon"; onClicked: close() }
AbstractButton {
    id: button

    property int size: 24
    property color color: Theme.customColors.textDark

    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    padding: 4
    implicitWidth: size + leftPadding + rightPadding
    implicitHeight: size + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: KioskIcon {
        source: "qrc:/assets/icons/close.svg"
        size: button.size
        color: button.color
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.colorScheme.onSurface
        opacity: button.down ? 0.12 : (button.hovered ? 0.08 : 0)
        border.width: 0
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            visible: button.visualFocus
            border.width: 2
            border.color: Theme.colorScheme.primary
        }
    }
}
