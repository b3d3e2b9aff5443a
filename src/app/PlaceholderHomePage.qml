import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A stand-in for the home screen until it is built: the app's name and the verify action
// behind the connection check. Its properties are the ones the home screen will get.
Item {
    id: page
    objectName: "placeholderHomePage"

    property Route route: null
    property KioskAppState appState: null
    property DesktopSystemTray tray: null
    property DesktopWindowManager windowManager: null

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Label {
            objectName: "appName"
            Layout.alignment: Qt.AlignHCenter
            text: page.appState ? page.appState.uiSettings.kioskAppName : ""
            font: Theme.titleLarge
        }

        Button {
            objectName: "verifyButton"
            Layout.alignment: Qt.AlignHCenter
            text: Translate.verifyDeviceButton
            Accessible.name: text
            onClicked: ConnectionCheck.checkConnection(function() {
                SnackBarQueue.showSuccess(Translate.verificationSent)
            })
        }
    }
}
