// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/open_url.h"

#include "services/service_registry.h"
#include "l10n/translate.h"
#include "services/error_message_presenter.h"
#include "services/open_url_service.h"
#include "utils/logging.h"

#include <QPointer>

namespace kiosk {

QCoro::Task<void> openUrl(QObject *context, QString url)
{
    // The asker may be destroyed while the coroutine is suspended; the guarded pointer then reads
    // as null.
    QPointer<QObject> asker(context);
    OpenUrlService &service = ServiceRegistry::current().get<OpenUrlService>();
    try {
        co_await service.openUrl(url);
    } catch (const OpenUrlServiceException &error) {
        logger().w(QStringLiteral("Could not open an address"), &error);
        if (!asker)
            co_return;
        // The registry may also have gone during the wait, so it is checked again before use.
        if (!ServiceRegistry::hasCurrent())
            co_return;
        if (auto *presenter = ServiceRegistry::current().find<ErrorMessagePresenter>())
            presenter->showErrorMessage(Translate::instance()->couldNotLaunchUrl(url));
    }
}

} // namespace kiosk
