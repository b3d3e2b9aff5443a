import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The content of the locked/missing-device notice until its real content exists: the
// notice's title. It has no button; the home screen closes it.
FocusScope {
    id: content
    objectName: "lockedDeviceModalContent"

    property Route route: null
    property bool isMissing: false

    implicitWidth: 420
    implicitHeight: message.implicitHeight

    Label {
        id: message
        objectName: "lockedDeviceModalTitle"
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: content.isMissing ? Translate.deviceMissingTitle : Translate.deviceLockedTitle
        font: Theme.titleMedium
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
