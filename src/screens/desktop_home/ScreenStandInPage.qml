import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown for a screen that the home screen opens (a fileset's details, the device
// information) until that screen exists: its title and the way back.
FocusScope {
    id: page
    objectName: "screenStandInPage"

    property Route route: null
    property string title: ""
    property var fileset
    property var filesetRevisionId

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Label {
            objectName: "standInTitle"
            Layout.alignment: Qt.AlignHCenter
            text: page.title
            font: Theme.titleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        RaisedButton {
            objectName: "standInBack"
            Layout.alignment: Qt.AlignHCenter
            text: Translate.backButton
            focus: true
            onClicked: Navigator.removeRoute(page.route)
        }
    }

    Keys.onEscapePressed: Navigator.removeRoute(page.route)
}
