import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The body of the installation-failed dialog, at least 432 wide: the fileset's icon (32)
// beside one paragraph: the error title, the fileset title in bold, an empty line, then
// "Error:" in bold (not for an installation error) and the description.
//
//   InstallationFailedModalContent { failure: state }   // an InstallationFailureState
RowLayout {
    id: content

    property InstallationFailureState failure: null

    spacing: 16
    implicitWidth: Math.min(560, Math.max(432, message.implicitWidth + 48))

    CustomNetworkImage {
        objectName: "installationFailedIcon"
        Layout.alignment: Qt.AlignTop
        size: 32
        placeholder: "assets/images/app_icon.jpg"
        imageSource: content.failure ? content.failure.iconSource : ""
        webAddress: content.failure ? content.failure.iconUrl : ""
    }
    Text {
        id: message
        objectName: "installationFailedText"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        textFormat: Text.StyledText
        text: content.failure ? content.failure.installationFailedText : ""
        font: Theme.bodyMedium
        color: Theme.customColors.textDark
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: content.failure ? content.failure.installationFailedPlainText : ""
    }
}
