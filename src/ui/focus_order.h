// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace kiosk {

// The keyboard's Tab chain runs through items in the order of their parent's child list.
// Views that make their delegates as they scroll append each new one at the end, so a row
// scrolled back into view would come last; placeBefore puts it back in reading order.
//
//   FocusOrder.placeBefore(rowMadeNow, rowBelowIt)
class FocusOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Moves `item` just before `sibling` among their parent's children (their painting
    // order among equal z follows too). Does nothing unless both share a parent.
    Q_INVOKABLE void placeBefore(QQuickItem *item, QQuickItem *sibling) const;
};

} // namespace kiosk
