// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/confirmation_dialog.h"

#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"

#include <memory>

namespace kiosk {

QCoro::Task<std::optional<bool>> showConfirmationDialog(Navigator &navigator, QUrl view, QVariantMap properties,
                                                        QString routeName)
{
    Route *route = navigator.showDialog(QVariant::fromValue(view), properties, routeName, true);
    if (!route)
        co_return std::nullopt;
    auto closed = std::make_shared<Completer<QVariant>>();
    const Awaitable<QVariant> result = closed->awaitable();
    // Every route leaves the stack through popped; destroyed only covers a navigator that
    // goes away with its routes still on it.
    QObject::connect(route, &Route::popped, route, [closed](const QVariant &value) { closed->complete(value); });
    QObject::connect(route, &QObject::destroyed, [closed] { closed->complete(QVariant()); });
    const QVariant value = co_await result;
    if (value.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return value.toBool();
}

} // namespace kiosk
