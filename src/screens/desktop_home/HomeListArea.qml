import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The right-hand area: the no-connection banner when the links or the enrolment ask for
// it, then the catalog list, or the failed-to-load view after a failed fetch.
Item {
    id: area
    objectName: "homeListArea"

    property DesktopHomeScreenState homeState: null

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.leftMargin: 16
        spacing: 16

        NoConnectionMessage {
            objectName: "homeBanner"
            Layout.fillWidth: true
            Layout.rightMargin: 24
            visible: area.homeState ? area.homeState.bannerVisible : false
            status: area.homeState ? area.homeState.bannerStatus : DaemonConnectionStatus.NotConnected
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FailedToLoadData {
                anchors.fill: parent
                anchors.rightMargin: 16
                visible: area.homeState ? area.homeState.hasApiError : false
            }

            FilesetsList {
                anchors.fill: parent
                visible: !(area.homeState && area.homeState.hasApiError)
                filesets: area.homeState ? area.homeState.filesetsModel : null
                isLoading: area.homeState ? area.homeState.isLoading : false
                onFilesetTapped: (index) => area.homeState.pushDetailPageForRow(index)
                onDeviceLocked: area.homeState.showLockedModal()
            }
        }
    }
}
