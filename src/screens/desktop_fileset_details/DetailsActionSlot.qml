import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The right end of the details top bar: the loaded fileset's action group (nothing while
// there are no details).
RowLayout {
    id: slot

    property var fileset
    property DesktopFilesetDetailsScreenState detailsState: null

    spacing: 12
}
