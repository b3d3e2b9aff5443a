// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A placeholder shape for content that is loading: a white box with corners of radius 8.
// Inside a ShimmerWrapper it is drawn in the loading colours with the wrapper's sweeping band.
//
//   ShimmerWrapper {
//       Column { spacing: 8; LoadingContainer { width: 240; height: 20 } LoadingContainer { width: 160; height: 20 } }
//   }
Rectangle {
    id: box

    // The ShimmerWrapper this box is inside, if any (found when the box is placed).
    property Item shimmer: null

    implicitWidth: 100
    implicitHeight: 20
    radius: 8
    Accessible.ignored: true

    function findShimmer() {
        for (let item = box.parent; item; item = item.parent) {
            if (item.isShimmerWrapper === true)
                return item
        }
        return null
    }
    Component.onCompleted: shimmer = findShimmer()
    onParentChanged: shimmer = findShimmer()

    // Where the band's centre is, as a fraction of this box's width.
    readonly property real bandCentre: {
        if (!shimmer || width <= 0)
            return -1
        const origin = box.mapToItem(shimmer, 0, 0).x
        return (shimmer.bandCentre - origin) / width
    }
    readonly property real bandHalf: shimmer && width > 0 ? shimmer.bandHalfWidth / width : 0

    function toneAt(position) {
        const base = Theme.customColors.disabledBackground
        const high = Theme.customColors.shimmerHighlight
        const t = bandHalf > 0 ? Math.max(0, 1 - Math.abs(position - bandCentre) / bandHalf) : 0
        return Qt.rgba(base.r + (high.r - base.r) * t, base.g + (high.g - base.g) * t,
                       base.b + (high.b - base.b) * t, 1)
    }
    function clamped(position) {
        return Math.max(0, Math.min(1, position))
    }

    color: "white"
    gradient: shimmer ? bandGradient : null

    Gradient {
        id: bandGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: box.toneAt(0) }
        GradientStop { position: box.clamped(box.bandCentre - box.bandHalf); color: box.toneAt(box.clamped(box.bandCentre - box.bandHalf)) }
        GradientStop { position: box.clamped(box.bandCentre); color: box.toneAt(box.clamped(box.bandCentre)) }
        GradientStop { position: box.clamped(box.bandCentre + box.bandHalf); color: box.toneAt(box.clamped(box.bandCentre + box.bandHalf)) }
        GradientStop { position: 1; color: box.toneAt(1) }
    }
}
