// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/uninstall_confirmation.h"

#include "ui/navigation/confirmation_dialog.h"
#include "ui/navigation/route_table.h"

namespace kiosk {

QUrl uninstallConfirmationDialogUrl()
{
    return routeUrl(RouteName::uninstallConfirmationDialog);
}

QCoro::Task<std::optional<bool>> showConfirmUninstallation(Navigator &navigator, QString title)
{
    return showConfirmationDialog(navigator, uninstallConfirmationDialogUrl(), {{QStringLiteral("title"), title}},
                                  QString::fromLatin1(uninstallConfirmationRoute));
}

} // namespace kiosk
