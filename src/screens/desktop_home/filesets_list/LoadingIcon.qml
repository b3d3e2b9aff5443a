// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The place of an icon that is still loading: a 24 by 24 box under the loading effect.
ShimmerWrapper {
    objectName: "loadingIcon"
    width: 24
    height: 24

    LoadingContainer {
        width: 24
        height: 24
        radius: 8
        color: "white"
    }
}
