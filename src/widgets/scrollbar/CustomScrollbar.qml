// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The kiosk's scrollbar: a thin thumb (8 thick, 2 from the edge, at least 18 long) that
// fades in while the view scrolls, the thumb is held or the pointer is over it, and fades
// out 600 ms after that ends (fades take 300 ms). Thumb colour: on-surface at 60 % while
// dragged, 50 % while hovered, 10 % otherwise.
//
//   Flickable {
//       id: view
//       ScrollBar.vertical: CustomScrollbar {
//           scrollbarState: verticalState      // optional ScrollbarState that gets the flags
//           onScrollReported: scrolling => ...  // or the three signals
//       }
//   }
//
// It follows only its own axis of its own Flickable, so scrolling a view nested inside
// never reaches it. `timers.delay` sets the 600 ms (tests shorten it).
ScrollBar {
    id: bar

    property ScrollbarState scrollbarState: null
    readonly property alias timers: timers
    property Item flickable: parent
    // Reported scrolling, until 600 ms after the view came to rest.
    property bool scrolling: false

    signal scrollReported(bool scrolling)
    signal dragReported(bool dragging)
    signal hoverReported(bool hovered)

    readonly property bool isVertical: orientation === Qt.Vertical
    readonly property bool thumbShown: size < 1.0 && (scrolling || timers.isDragging || timers.isHovered || pressed)

    hoverEnabled: true
    interactive: true
    policy: ScrollBar.AsNeeded
    minimumSize: isVertical ? (height > 0 ? Math.min(1, 18 / height) : 0) : (width > 0 ? Math.min(1, 18 / width) : 0)
    padding: 0
    leftPadding: isVertical ? 2 : 0
    rightPadding: isVertical ? 2 : 0
    topPadding: isVertical ? 0 : 2
    bottomPadding: isVertical ? 0 : 2
    Accessible.role: Accessible.ScrollBar
    // Not a Tab stop: the keyboard scrolls its view.
    Accessible.focusable: false

    contentItem: Rectangle {
        objectName: "scrollbarThumb"
        implicitWidth: 8
        implicitHeight: 8
        // Corners of radius 20, which on a thumb 8 thick is a round end.
        radius: Math.min(20, width / 2, height / 2)
        color: {
            const base = Theme.colorScheme.onSurface
            const alpha = timers.isDragging || bar.pressed ? 0.6 : timers.isHovered ? 0.5 : 0.1
            return Qt.rgba(base.r, base.g, base.b, alpha)
        }
        opacity: bar.thumbShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    background: Item {
        implicitWidth: 12
        implicitHeight: 12
    }

    ScrollbarTimers {
        id: timers
        onScrollReported: scrolling => {
            bar.scrolling = scrolling
            if (bar.scrollbarState)
                bar.scrollbarState.setIsScrolling(scrolling)
            bar.scrollReported(scrolling)
        }
        onDragReported: dragging => {
            if (bar.scrollbarState)
                bar.scrollbarState.setIsDragging(dragging)
            bar.dragReported(dragging)
        }
        onHoverReported: hovered => {
            if (bar.scrollbarState)
                bar.scrollbarState.setIsHovering(hovered)
            bar.hoverReported(hovered)
        }
    }

    onPressedChanged: pressed ? timers.thumbPressed() : timers.thumbReleased()
    onHoveredChanged: timers.pointerMoved(hovered)

    // The pointer elsewhere in the scroll area, or leaving it.
    HoverHandler {
        id: areaHover
        parent: bar.flickable
        onPointChanged: timers.pointerMoved(bar.hovered)
        onHoveredChanged: {
            // The bar lies over the area and takes the hover from it: moving onto the bar
            // is no leave.
            if (!hovered && !bar.hovered)
                timers.pointerLeft()
        }
    }

    function positionMoved() {
        if (!bar.scrolling)
            timers.scrollStarted()
        if (!bar.flickable || !bar.flickable.moving)
            timers.scrollEnded()
    }

    Connections {
        target: bar.flickable
        ignoreUnknownSignals: true
        function onContentYChanged() { if (bar.isVertical) bar.positionMoved() }
        function onContentXChanged() { if (!bar.isVertical) bar.positionMoved() }
        function onMovementEnded() { if (bar.scrolling) timers.scrollEnded() }
    }
}
