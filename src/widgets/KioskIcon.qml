// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls.impl

// A one-colour icon from the assets, tinted with `color`.
IconImage {
    id: icon
    property int size: 24
    sourceSize.width: size
    sourceSize.height: size
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
}
