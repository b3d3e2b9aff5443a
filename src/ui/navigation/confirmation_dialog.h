// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace kiosk {

class Navigator;

// Opens the dialog `view` (given `properties`) as the route `routeName` on `navigator` and
// waits for it to close. Its view pops the route with true (confirmed) or false (cancelled);
// anything else, a dismissal by a click outside it or Escape, a route taken away with those
// above the home screen, or a dialog that could not be opened, gives none.
QCoro::Task<std::optional<bool>> showConfirmationDialog(Navigator &navigator, QUrl view, QVariantMap properties,
                                                        QString routeName);

} // namespace kiosk
