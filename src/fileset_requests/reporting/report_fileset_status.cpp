// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/reporting/report_fileset_status.h"

#include "api/server_api.h"
#include "fileset_requests/reporting/installation_error_message.h"
#include "fileset_requests/reporting/installation_failure_texts.h"
#include "l10n/translate.h"
#include "services/service_registry.h"
#include "ui/check_connection.h"
#include "fileset_requests/reporting/fileset_handle.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/logging.h"

#include <QCoro/QCoroTask>

namespace kiosk {

namespace {

QCoro::Task<void> sendInstall(QPointer<ServerApi> api, qint64 filesetRevisionId)
{
    if (!api)
        co_return;
    try {
        co_await api->installFileset(filesetRevisionId);
    } catch (const std::exception &error) {
        // As for a reinstall: the outcome shows through the next states, a failed send
        // only in the log.
        logger().w(QStringLiteral("The installation could not be requested again"), &error);
    }
}

} // namespace

QUrl installationFailedModalUrl()
{
    return routeUrl(RouteName::installationFailedModal);
}

QUrl vppLicenseNeededModalUrl()
{
    return routeUrl(RouteName::vppLicenseNeededModal);
}

ResultReporter::ResultReporter(Navigator &navigator, SnackBarQueue &snackBars, ApiLookup api,
                               const TranslateTexts *texts, QObject *parent)
    : QObject(parent), m_navigator(&navigator), m_snackBars(&snackBars), m_api(std::move(api)), m_texts(texts)
{
}

ResultReporter &ResultReporter::instance()
{
    static ResultReporter reporter(*Navigator::instance(), *SnackBarQueue::instance(), [] {
        return ServiceRegistry::hasCurrent() ? ServiceRegistry::current().find<ServerApi>() : nullptr;
    });
    return reporter;
}

const TranslateTexts &ResultReporter::texts() const
{
    return m_texts ? *m_texts : *Translate::instance();
}

void ResultReporter::reportFilesetStatus(const FilesetModelBase &fileset)
{
    FilesetRequest *tracker = fileset.statusModel.get();
    if (!tracker || !tracker->reportStatus())
        return;
    const bool wasUninstall = tracker->statusBeforeRequest() == FilesetStatus::installed;
    const TranslateTexts &text = texts();
    const FilesetStatus status = tracker->status();

    if (!tracker->isError()) {
        const QString message = wasUninstall ? text.appUninstallationSuccessful(fileset.title)
            : fileset.type == FilesetType::update ? text.appUpdateInstallationSuccessful(fileset.title)
                                                  : text.appInstallationSuccessful(fileset.title);
        if (m_snackBars)
            m_snackBars->show(message, SnackBarType::success);
    } else if (status == FilesetStatus::installationError || status == FilesetStatus::uninstallationError
               || status == FilesetStatus::timeout) {
        const QString detail = status == FilesetStatus::timeout ? text.installationTimeoutExpired()
                                                                : tracker->errorMessage().value_or(QString());
        const QString message = wasUninstall ? text.appUninstallationFailedWithError(fileset.title, detail)
                                             : text.appInstallationFailedWithError(fileset.title, detail);
        if (m_snackBars)
            m_snackBars->show(message, SnackBarType::error);
    } else if (opensInstallationFailedModal(status)) {
        showModal(installationFailedModalUrl(), fileset, !wasUninstall);
    } else if (opensVppLicenseNeededModal(status)) {
        showModal(vppLicenseNeededModalUrl(), fileset, false);
    } else {
        logger().w(u"A finished request for fileset " + QString::number(fileset.filesetRevisionId)
                   + u" ended in status " + filesetStatusName(status) + u", which has no report");
    }
    m_requestOf.remove(fileset.filesetRevisionId);
    tracker->clearReportStatus();
}

void ResultReporter::requestedTogether(const QList<qint64> &filesetRevisionIds)
{
    const int request = m_nextRequest++;
    for (const qint64 id : filesetRevisionIds)
        m_requestOf.insert(id, request);
}

void ResultReporter::showModal(const QUrl &view, const FilesetModelBase &fileset, bool withRetry)
{
    if (!m_navigator)
        return;
    const auto request = m_requestOf.constFind(fileset.filesetRevisionId);
    QString sharedKey;
    if (request != m_requestOf.constEnd()) {
        sharedKey = QString::number(*request) + u' ' + view.toString() + u' ' + filesetStatusName(fileset.status());
        const auto open = m_sharedDialogs.constFind(sharedKey);
        if (open != m_sharedDialogs.constEnd() && open->route && open->handle) {
            open->handle->addFileset(fileset);
            return;
        }
    }
    auto *handle = new FilesetHandle(fileset);
    QVariantMap properties{{QStringLiteral("fileset"), QVariant::fromValue(handle)}};
    FilesetCallback *retryAction = nullptr;
    if (withRetry) {
        retryAction = new FilesetCallback([self = QPointer<ResultReporter>(this)](const FilesetModelBase &model) {
            if (self)
                self->retry(model);
        });
        properties.insert(QStringLiteral("retryAction"), QVariant::fromValue(retryAction));
    }
    const bool dimmed = m_openReportDialogCount == 0;
    Route *route = m_navigator->showDialog(QVariant::fromValue(view), properties, {}, true, dimmed);
    if (!route) {
        delete handle;
        delete retryAction;
        return;
    }
    // What the dialog was given leaves with its route.
    handle->setParent(route);
    if (retryAction)
        retryAction->setParent(route);
    ++m_openReportDialogCount;
    Q_EMIT openReportDialogCountChanged();
    if (!sharedKey.isEmpty())
        m_sharedDialogs.insert(sharedKey, SharedDialog{route, handle});
    connect(route, &Route::popped, this, [this, sharedKey] {
        if (!sharedKey.isEmpty())
            m_sharedDialogs.remove(sharedKey);
        --m_openReportDialogCount;
        Q_EMIT openReportDialogCountChanged();
    });
}

void ResultReporter::retry(const FilesetModelBase &fileset)
{
    ServerApi *api = m_api ? m_api() : nullptr;
    if (!api || !m_navigator) {
        logger().w(QStringLiteral("No daemon API to request the installation again"));
        return;
    }
    const qint64 id = fileset.filesetRevisionId;
    checkConnection(*api, *m_navigator, [api, id] { sendInstall(api, id); });
}

void reportFilesetStatus(const FilesetModelBase &fileset)
{
    ResultReporter::instance().reportFilesetStatus(fileset);
}

} // namespace kiosk
