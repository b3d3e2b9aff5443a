// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A box rounded (radius 8) on its right corners only: the menu part of a SplitButton.
LeftRoundedBox {
    roundLeft: false
}
