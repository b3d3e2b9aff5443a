// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

namespace kiosk {

class Navigator;

// Where the uninstall confirmation dialog's view lives in the resources.
QUrl uninstallConfirmationDialogUrl();
// The name of its route.
inline constexpr auto uninstallConfirmationRoute = "uninstallConfirmationRoute";

// Opens the uninstall confirmation for a fileset's title on `navigator` and waits for it to
// close: true (confirmed), false (cancelled) or none (dismissed by a click outside it or
// Escape, or taken away with the routes above the home screen).
QCoro::Task<std::optional<bool>> showConfirmUninstallation(Navigator &navigator, QString title);

} // namespace kiosk
