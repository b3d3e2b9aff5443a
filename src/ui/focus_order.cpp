// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/focus_order.h"

#include <QQuickItem>

namespace kiosk {

void FocusOrder::placeBefore(QQuickItem *item, QQuickItem *sibling) const
{
    // Two parentless items would compare equal, hence the separate null check.
    if (!item || !sibling || item == sibling || !item->parentItem() || item->parentItem() != sibling->parentItem())
        return;
    item->stackBefore(sibling);
}

} // namespace kiosk
