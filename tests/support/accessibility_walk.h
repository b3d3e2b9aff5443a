// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace kiosk::test {

// What a screen reader and a keyboard user meet in a window, checked in one walk:
//
// - the accessible tree (QAccessible interfaces from the window down): a focusable control
//   without a role or a name, a name that is an internal key (camelCase or
//   words-with-dashes), an item exposed as showing that is not drawn (hidden or transparent
//   through its parents, or of no size), a dialog without a name;
// - every drawn text against the colour it is drawn on (the rectangles painted before it
//   under its middle, composited in paint order over the window's colour): 4.5:1, or 3:1
//   for large text;
// - every control of `layer` that Tab reaches: given the keyboard focus by Tab, it must show
//   its focus ring (an item named "focusRing" below it).
//
// Each problem is one line naming the item.
QStringList accessibleTreeProblems(QQuickWindow *window);
QStringList textContrastProblems(QQuickWindow *window);
QStringList focusRingProblems(QQuickItem *layer);

// The item a popup draws in (its background and content), found from its contentItem.
QQuickItem *popupItemOf(QObject *popup);

// Whether the item is drawn: visible, not transparent through its parents, of some size
// and at least partly inside its window.
bool isDrawn(const QQuickItem *item);

// A short description of an item for messages: its objectName, class and accessible name.
QString describeItem(const QObject *object);

} // namespace kiosk::test
