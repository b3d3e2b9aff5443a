// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The search field: a search icon, the text, and while a search term is set a clear icon
// that empties field and term at once. Typing sets the term 300 ms after the last change;
// Escape clears like the icon.
TextField {
    id: field
    objectName: "searchField"

    property DesktopHomeScreenState homeState: null

    function focusField() {
        field.forceActiveFocus(Qt.ShortcutFocusReason)
        field.selectAll()
    }

    SearchFieldState {
        id: fieldState
        homeState: field.homeState
    }

    Component.onCompleted: text = homeState ? homeState.searchTerm : ""
    onTextEdited: fieldState.textEdited(text)
    Keys.onEscapePressed: function(event) {
        if (text.length === 0 && !(homeState && homeState.hasSearchTerm)) {
            event.accepted = false
            return
        }
        clearInput()
    }

    function clearInput() {
        field.clear()
        fieldState.clearInput()
    }

    activeFocusOnTab: true
    placeholderText: Translate.searchHint
    placeholderTextColor: Theme.colorScheme.onSurfaceVariant
    color: Theme.colorScheme.onSurface
    font: Theme.bodyMedium
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: 8 + 24 + 6
    rightPadding: clearButton.visible ? 8 + 24 + 4 : 8

    Accessible.role: Accessible.EditableText
    Accessible.name: Translate.searchHint
    Accessible.searchEdit: true

    background: Rectangle {
        implicitWidth: 167
        implicitHeight: 40
        radius: 8
        color: Theme.colorScheme.surface
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.colorScheme.primary : Theme.colorScheme.tertiary
        FocusRing {
            shown: field.activeFocus
            controlRadius: 8
        }
    }

    KioskIcon {
        // Decorative: the field itself is named "Search".
        objectName: "search-icon"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        size: 24
        source: "qrc:/assets/icons/search.svg"
        color: Theme.customColors.textDark
        Accessible.ignored: true
    }

    AbstractButton {
        id: clearButton
        objectName: "clear-search-term"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        visible: field.homeState ? field.homeState.hasSearchTerm : false
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: Translate.clearSearch
        onClicked: field.clearInput()

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: KioskIcon {
            size: 24
            source: "qrc:/assets/icons/close.svg"
            color: "black"
        }
        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(0, 0, 0, clearButton.down ? 0.12 : (clearButton.hovered ? 0.08 : 0))
            FocusRing {
                shown: clearButton.visualFocus
                controlRadius: width / 2
            }
        }
    }
}
