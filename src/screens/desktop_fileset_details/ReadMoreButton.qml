import Tessaro.Kiosk
import QtQuick

// "Read More" / "Read Less" under a long description.
Text {
    id: toggle
    objectName: "readMoreButton"

    property bool isLong: false
    property bool isExpanded: false
    signal toggled()

    visible: isLong
    text: isExpanded ? Translate.readLess : Translate.readMore
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyLargeSize
    font.bold: true
    font.underline: activeFocus
    color: Theme.colorScheme.primary
    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: toggle.toggled()
    Keys.onReturnPressed: toggle.toggled()
    Keys.onEnterPressed: toggle.toggled()
    Keys.onSpacePressed: toggle.toggled()

    Rectangle {
        anchors { fill: parent; margins: -3 }
        visible: toggle.activeFocus
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: Theme.colorScheme.primary
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: toggle.toggled()
    }
}
