// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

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
        // At least 432 for the whole row (icon and gap take 48); long texts wrap at 560.
        Layout.minimumWidth: 432 - 48
        Layout.preferredWidth: Math.min(implicitWidth, 560 - 48)
        Layout.alignment: Qt.AlignTop
        textFormat: Text.StyledText
        text: content.failure ? Translate.texts.wording(content.failure.installationFailedText) : ""
        font: Theme.bodyMedium
        color: Theme.customColors.textDark
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: content.failure ? Translate.texts.wording(content.failure.installationFailedPlainText) : ""
    }
}
