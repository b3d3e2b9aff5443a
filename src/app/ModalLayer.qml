import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQml.Models

// The dialogs on the navigation stack, each in a modal popup above the pages. Closing a
// popup (Escape or a click outside for a dismissible dialog) removes its route.
Item {
    id: layer
    objectName: "modalLayer"

    Instantiator {
        model: Navigator.dialogs
        delegate: Popup {
            id: popup
            required property Route route

            objectName: "modalRoute"
            parent: layer
            x: Math.round((layer.width - popup.width) / 2)
            y: Math.round((layer.height - popup.height) / 2)
            modal: true
            dim: popup.route ? popup.route.dimmed : true
            focus: true
            padding: 24
            // A tall dialog stays inside the window.
            margins: 16
            closePolicy: popup.route && popup.route.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                                                    : Popup.NoAutoClose
            background: Rectangle {
                radius: Theme.dialogRadius
                color: Theme.colorScheme.surfaceContainerHigh
            }
            contentItem: Item {
                id: holder
                implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
                implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
            }

            function makeContent() {
                const component = route.component ? route.component : Qt.createComponent(route.source)
                if (component.status !== Component.Ready) {
                    console.warn("A dialog could not be made:", component.errorString())
                    return
                }
                const properties = Object.assign({}, route.properties)
                properties.route = route
                const item = component.createObject(holder, properties)
                if (item) {
                    item.anchors.fill = holder
                    route.item = item
                    item.forceActiveFocus()
                }
            }

            Component.onCompleted: {
                makeContent()
                open()
            }
            onClosed: {
                if (route && route.active)
                    Navigator.removeRoute(route)
            }
        }
    }
}
