import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The catalog as a plain list of titles, each opening the fileset's details; a progress
// indicator while a fetch runs.
FocusScope {
    id: list
    objectName: "homeCatalogList"

    property DesktopHomeScreenState homeState: null

    BusyIndicator {
        anchors.centerIn: parent
        running: list.homeState ? list.homeState.isLoading : false
        visible: running
    }

    ListView {
        id: view
        objectName: "catalogListView"
        anchors.fill: parent
        visible: !(list.homeState && list.homeState.isLoading)
        model: list.homeState ? list.homeState.filesetsModel : null
        clip: true
        spacing: 4
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List

        delegate: ItemDelegate {
            id: row
            required property int index
            required property string title
            required property string categoryName
            width: ListView.view.width - 24
            text: title
            highlighted: ListView.isCurrentItem && view.activeFocus
            font: Theme.bodyLarge
            Accessible.role: Accessible.ListItem
            Accessible.name: title
            onClicked: list.homeState.pushDetailPageForRow(index)
        }

        function openCurrent() {
            if (list.homeState && currentIndex >= 0)
                list.homeState.pushDetailPageForRow(currentIndex)
        }
        Keys.onReturnPressed: openCurrent()
        Keys.onEnterPressed: openCurrent()
        Keys.onSpacePressed: openCurrent()
    }
}
