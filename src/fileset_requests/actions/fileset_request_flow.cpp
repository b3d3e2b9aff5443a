// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_request_flow.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "models/fileset_request.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/logging.h"

namespace kiosk {

namespace {

// A list of titles as one message names them.
QString joinedTitles(const QStringList &titles)
{
    return titles.join(QStringLiteral(", "));
}

// The local status of `request` ends at the API's next catalog update unless a request is
// being sent for it by then. The connection ends with that update or with the request object.
void endAtNextCatalogUpdate(ServerApi *api, FilesetRequest *request)
{
    if (!api || !request)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(api, &ServerApi::updated, request, [request, connection](ServerUpdate update) {
        if (update != ServerUpdate::appList)
            return;
        QObject::disconnect(*connection);
        request->endLocalStatus();
    });
}

} // namespace

const FilesetRequestFlow &FilesetRequestFlow::install()
{
    static const FilesetRequestFlow flow{
        FilesetStatus::installationRequestSent,
        FilesetStatus::notInstalled,
        FilesetStatus::pendingInstallation,
        QStringLiteral("An install request failed"),
        [](const TranslateTexts &texts, const QStringList &titles) {
            return texts.appInstallationFailed(joinedTitles(titles));
        },
        [](const TranslateTexts &texts, int count) {
            return count > 1 ? texts.installationOfItemsRequested(count) : texts.installationRequested();
        },
    };
    return flow;
}

const FilesetRequestFlow &FilesetRequestFlow::reinstall()
{
    // The same as an installation, by design: the user sees a new installation.
    return install();
}

const FilesetRequestFlow &FilesetRequestFlow::uninstall()
{
    static const FilesetRequestFlow flow{
        FilesetStatus::uninstallationRequestSent,
        FilesetStatus::installed,
        FilesetStatus::pendingUninstallation,
        QStringLiteral("An uninstall request failed"),
        [](const TranslateTexts &texts, const QStringList &titles) {
            return texts.appUninstallationFailed(joinedTitles(titles));
        },
        [](const TranslateTexts &texts, int) { return texts.uninstallationRequested(); },
    };
    return flow;
}

QCoro::Task<void> runFilesetRequest(FilesetRequestOwner owner, const FilesetRequestFlow &flow,
                                    QList<FilesetRequestTarget> targets, std::function<QCoro::Task<void>()> call)
{
    // The request objects outlive the one who asked: an owner that is gone must not leave
    // its filesets "Requesting..." there.
    const QPointer<ServerApi> api = owner.api;
    const auto mark = [&api, &targets](FilesetStatus status, bool sending) {
        for (const FilesetRequestTarget &target : targets) {
            if (!target.request)
                continue;
            target.request->setLocalStatus(status, sending);
            if (!sending)
                endAtNextCatalogUpdate(api, target.request.get());
        }
    };
    const auto forget = [&targets] {
        for (const FilesetRequestTarget &target : targets) {
            if (target.request)
                target.request->dropLocalStatus();
        }
    };
    QStringList titles;
    for (const FilesetRequestTarget &target : targets)
        titles.append(target.title);

    mark(flow.sending, true);
    try {
        co_await call();
    } catch (const ServerApiDeviceLockedException &) {
        if (!owner.owner)
            co_return forget();
        // "Requesting..." stays until the daemon speaks again.
        mark(flow.sending, false);
        if (owner.deviceLocked)
            owner.deviceLocked();
        co_return;
    } catch (const ServerApiException &error) {
        if (!owner.owner)
            co_return forget();
        logger().w(flow.failureLog, &error);
        mark(flow.failed, false);
        showSnackBar(owner.owner, flow.failureText(*Translate::instance(), titles), SnackBarType::error);
        co_return;
    }
    if (!owner.owner)
        co_return forget();
    mark(flow.sent, false);
    showSnackBar(owner.owner, flow.sentText(*Translate::instance(), int(targets.size())), SnackBarType::success);
}

} // namespace kiosk
