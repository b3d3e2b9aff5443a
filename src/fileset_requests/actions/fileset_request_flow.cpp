// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_request_flow.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "fileset_requests/actions/fileset_action_status_store.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/logging.h"

namespace kiosk {

namespace {

// A list of titles as one message names them.
QString joinedTitles(const QStringList &titles)
{
    return titles.join(QStringLiteral(", "));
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
    // A list's store outlives its groups: an owner that is gone must not leave its
    // filesets "Requesting..." there.
    const QPointer<FilesetActionStatusStore> store = owner.store;
    const auto mark = [&store, &targets](FilesetStatus status, bool sending) {
        if (!store)
            return;
        for (const FilesetRequestTarget &target : targets)
            store->set(target.filesetRevisionId, status, sending, target.tracker);
    };
    const auto forget = [&store, &targets] {
        if (!store)
            return;
        for (const FilesetRequestTarget &target : targets)
            store->drop(target.filesetRevisionId);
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
