import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A stand-in for the home screen until it is built: the app's name, the number of filesets
// in the catalog and the verify action behind the connection check. Its properties are the
// ones the home screen will get.
Item {
    id: page
    objectName: "placeholderHomePage"

    property Route route: null
    property KioskAppState appState: null
    property DesktopSystemTray tray: null
    property DesktopWindowManager windowManager: null

    PlaceholderHomeState {
        id: state
    }

    Component.onCompleted: state.applyUiSettings(page.appState, page.tray, page.windowManager)

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Label {
            objectName: "appName"
            Layout.alignment: Qt.AlignHCenter
            text: page.appState ? page.appState.uiSettings.kioskAppName : ""
            font: Theme.titleLarge
        }

        Label {
            objectName: "filesetCount"
            Layout.alignment: Qt.AlignHCenter
            visible: state.filesetCount >= 0
            text: Translate.itemsLabel + " " + state.filesetCount
            font: Theme.bodyMedium
        }

        RaisedButton {
            objectName: "verifyButton"
            Layout.alignment: Qt.AlignHCenter
            text: Translate.verifyDeviceButton
            onClicked: state.verify()
        }
    }
}
