// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The loading effect: a lighter band sweeps across the content again and again. The effect
// shows through the LoadingContainer boxes inside (drawn in `disabledBackground` with the
// band in `shimmerHighlight`); other content is shown as it is.
//
//   ShimmerWrapper {
//       Column { LoadingContainer { width: 300; height: 24 } LoadingContainer { width: 200; height: 24 } }
//   }
//
// `running: false` stops the sweep (it stops by itself while the wrapper is not visible).
Item {
    id: wrapper

    readonly property bool isShimmerWrapper: true
    property bool running: true
    property int period: 1500
    // The band's centre and half width, in the wrapper's coordinates.
    property real bandCentre: -bandHalfWidth
    readonly property real bandHalfWidth: Math.max(40, width * 0.2)
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Accessible.role: Accessible.Animation
    // Only a placeholder that is drawn is announced.
    Accessible.ignored: !visible
    Accessible.name: qsTranslate("QQuickBusyIndicator", "Loading")

    Item {
        id: holder
        anchors.fill: parent
    }

    NumberAnimation on bandCentre {
        running: wrapper.running && wrapper.visible && wrapper.width > 0
        from: -wrapper.bandHalfWidth
        to: wrapper.width + wrapper.bandHalfWidth
        duration: wrapper.period
        loops: Animation.Infinite
    }
}
