// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQml.Models

// The dialogs on the navigation stack, each in a modal popup above the pages. Closing a
// popup (Escape or a click outside for a dismissible dialog) removes its route.
//
// A dialog takes the keyboard focus when it opens (its content's own choice of control, or
// the content itself), Tab stays inside it, and when it goes the focus returns to where it
// was when it opened, if that is still shown.
//
// A route that is not `dimmed` has no darkening behind it. A dialog's content may declare
// how it is shown (each optional):
//   closesOnEscape: true       Escape closes a dialog that a click outside does not
//   bare: true                 no padding or background of the layer: it draws its own panel
//   dialogTop, dialogRight     placed that far from the window's top and right edges
//   bottomSheet: true          along the bottom edge, as wide as the window
Item {
    id: layer
    objectName: "modalLayer"

    // Each popup's place in the order of opening.
    property int opened: 0

    Instantiator {
        id: popups
        model: Navigator.dialogs
        delegate: Popup {
            id: popup
            required property Route route

            // The item made for the route, with the options above.
            property Item content: null
            // Where the keyboard focus was when the dialog opened, and whether it showed.
            property Item focusBefore: null
            property bool focusBeforeVisual: false
            property bool focusGivenBack: false
            property int serial: 0
            readonly property bool bare: content !== null && content.bare === true
            readonly property bool sheet: content !== null && content.bottomSheet === true
            readonly property bool anchored: content !== null && content.dialogTop !== undefined
                                             && content.dialogRight !== undefined

            objectName: "modalRoute"
            parent: layer
            x: popup.sheet ? 0
               : popup.anchored ? Math.round(layer.width - popup.width - popup.content.dialogRight)
               : Math.round((layer.width - popup.width) / 2)
            y: popup.sheet ? layer.height - popup.height
               : popup.anchored ? popup.content.dialogTop
               : Math.round((layer.height - popup.height) / 2)
            width: popup.sheet ? layer.width : implicitWidth
            modal: true
            dim: popup.route ? popup.route.dimmed : true
            focus: true
            padding: popup.bare ? 0 : 24
            // A tall dialog stays inside the window.
            margins: popup.sheet || popup.anchored ? 0 : 16
            closePolicy: popup.route && popup.route.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                         : popup.content !== null && popup.content.closesOnEscape === true ? Popup.CloseOnEscape
                         : Popup.NoAutoClose
            background: Rectangle {
                visible: !popup.bare
                radius: Theme.dialogRadius
                color: Theme.colorScheme.surfaceContainerHigh
            }
            contentItem: Item {
                id: holder
                implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
                implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
                // The popup's own item is announced as a dialog too: it takes its content's name.
                Binding {
                    target: holder.parent
                    property: "Accessible.name"
                    value: popup.content !== null ? popup.content.Accessible.name : ""
                    when: holder.parent !== null
                }
            }

            function giveFocusBack() {
                if (popup.focusGivenBack)
                    return
                popup.focusGivenBack = true
                const item = popup.focusBefore
                // Still there and shown (not on a page that has gone), and no dialog opened
                // after this one has it now.
                if (!item || !item.visible || !item.Window.window)
                    return
                for (let i = 0; i < popups.count; ++i) {
                    const other = popups.objectAt(i)
                    if (other && other !== popup && other.serial > popup.serial && (other.opened || other.visible))
                        return
                }
                item.forceActiveFocus(popup.focusBeforeVisual ? Qt.TabFocusReason : Qt.OtherFocusReason)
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
                    popup.content = item
                    route.item = item
                    item.forceActiveFocus()
                }
            }

            Component.onCompleted: {
                const window = layer.Window.window
                popup.focusBefore = window ? window.activeFocusItem : null
                popup.focusBeforeVisual = popup.focusBefore !== null && popup.focusBefore.visualFocus === true
                popup.serial = ++layer.opened
                makeContent()
                open()
            }
            // Only the user closes a popup itself; the program removes the route instead.
            onClosed: {
                giveFocusBack()
                if (route && route.active)
                    Navigator.dismiss(route)
            }
            // Removed by its route (a button of the dialog, or the navigator).
            Component.onDestruction: giveFocusBack()
        }
    }
}
