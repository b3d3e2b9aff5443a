// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts

// One control of the top bar's search and filters, 167 wide.
Item {
    implicitWidth: 167
    implicitHeight: 40
    Layout.preferredWidth: 167
    Layout.preferredHeight: 40
}
