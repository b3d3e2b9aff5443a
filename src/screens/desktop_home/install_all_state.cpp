// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/install_all_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "fileset_requests/actions/fileset_action_rules.h"
#include "fileset_requests/actions/fileset_request_flow.h"
#include "services/service_registry.h"
#include "ui/check_connection.h"
#include "ui/navigation/confirmation_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/route_table.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "utils/logging.h"

#include <memory>

namespace kiosk {

InstallAllPart installAllPart(FilesetStatus shown, FilesetStatus current, bool connected,
                              const FilesetModelBase &fileset)
{
    if (!connected || fileset.type == FilesetType::update || fileset.type == FilesetType::profile)
        return InstallAllPart::none;
    if (fileset.installability != FilesetInstallability::installable)
        return InstallAllPart::none;
    if (shown == FilesetStatus::installationRequestSent)
        return InstallAllPart::requesting;
    // The same rule as the fileset's own group: Install, and pressable.
    const FilesetActionView view =
        chooseFilesetAction(shown, current, connected, fileset, false, false, *Translate::instance());
    return view.press == FilesetActionView::Press::install ? InstallAllPart::offered : InstallAllPart::none;
}

InstallAllState::InstallAllState(QObject *parent) : QObject(parent) {}

InstallAllState::InstallAllState(ServerApi *api, Navigator *navigator, QObject *parent) : InstallAllState(parent)
{
    m_api = api;
    m_navigator = navigator;
    componentComplete();
}

InstallAllState::~InstallAllState() = default;

void InstallAllState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    if (!m_navigator)
        m_navigator = Navigator::instance();
    if (m_api && !m_apiConnection) {
        // The connection status is part of the rule; it changes with the updates.
        m_apiConnection = connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
            if (update == ServerUpdate::appList)
                scheduleRefresh();
        });
    }
    refresh();
}

void InstallAllState::setFilesets(QAbstractItemModel *model)
{
    if (model == m_filesets)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_filesets = model;
    if (model) {
        const auto changed = [this] { scheduleRefresh(); };
        m_modelConnections = {
            connect(model, &QAbstractItemModel::rowsInserted, this, changed),
            connect(model, &QAbstractItemModel::rowsRemoved, this, changed),
            connect(model, &QAbstractItemModel::rowsMoved, this, changed),
            connect(model, &QAbstractItemModel::modelReset, this, changed),
            connect(model, &QAbstractItemModel::layoutChanged, this, changed),
            connect(model, &QAbstractItemModel::dataChanged, this, changed),
        };
    }
    Q_EMIT inputsChanged();
    refresh();
}

void InstallAllState::setCategoryName(const QString &name)
{
    if (name == m_categoryName)
        return;
    m_categoryName = name;
    Q_EMIT inputsChanged();
    refresh();
}

FilesetStatus InstallAllState::shownStatus(const FilesetModel &fileset) const
{
    return fileset.statusModel ? fileset.statusModel->shownStatus() : fileset.status();
}

void InstallAllState::scheduleRefresh()
{
    // A status change arrives per row; one count per turn of the event loop is enough.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(this, &InstallAllState::refresh, Qt::QueuedConnection);
}

void InstallAllState::refresh()
{
    m_refreshScheduled = false;
    QList<FilesetModel> targets;
    bool requesting = false;
    const bool connected = m_api && isConnectionUp(*m_api);
    if (m_filesets && !m_categoryName.isEmpty() && connected) {
        const int role = m_filesets->roleNames().key(QByteArrayLiteral("fileset"), -1);
        const int rows = m_filesets->rowCount();
        for (int row = 0; row < rows && role >= 0; ++row) {
            const QVariant value = m_filesets->data(m_filesets->index(row, 0), role);
            if (!value.canConvert<FilesetModel>())
                continue;
            FilesetModel fileset = value.value<FilesetModel>();
            switch (installAllPart(shownStatus(fileset), fileset.status(), connected, fileset)) {
            case InstallAllPart::none: break;
            case InstallAllPart::requesting:
                requesting = true;
                targets.append(std::move(fileset));
                break;
            case InstallAllPart::offered: targets.append(std::move(fileset)); break;
            }
        }
    }
    m_targets = std::move(targets);
    m_requesting = requesting;
    Q_EMIT viewChanged();
}

void InstallAllState::launch(QCoro::Task<void> task)
{
    [](QCoro::Task<void> flow) -> QCoro::Task<void> {
        try {
            co_await std::move(flow);
        } catch (const std::exception &error) {
            logger().e(QStringLiteral("Install All failed unexpectedly"), &error);
        }
    }(std::move(task));
}

void InstallAllState::press()
{
    refresh();
    if (!isEnabled() || !m_api || !m_navigator)
        return;
    const QPointer<InstallAllState> self(this);
    checkConnection(*m_api, *m_navigator, [self] {
        if (self)
            self->launch(self->confirmAndInstall());
    });
}

QCoro::Task<void> InstallAllState::confirmAndInstall()
{
    const QPointer<InstallAllState> self(this);
    if (!m_navigator || m_targets.size() < 2)
        co_return;
    QStringList titles;
    for (const FilesetModel &fileset : std::as_const(m_targets))
        titles.append(fileset.title);
    const std::optional<bool> confirmed = co_await showConfirmInstallAll(*m_navigator, m_categoryName, titles);
    if (!self || confirmed != true)
        co_return;
    co_await installAll();
}

QCoro::Task<void> InstallAllState::installAll()
{
    const QPointer<InstallAllState> self(this);
    const QPointer<ServerApi> api = m_api;
    refresh();
    if (!api || !isEnabled())
        co_return;
    QList<FilesetRequestTarget> targets;
    QList<qint64> ids;
    for (const FilesetModel &fileset : std::as_const(m_targets)) {
        targets.append(FilesetRequestTarget{fileset.filesetRevisionId, fileset.title, fileset.statusModel});
        ids.append(fileset.filesetRevisionId);
    }
    // Their outcomes are reported together: one dialog per kind of failure.
    ResultReporter::instance().requestedTogether(ids);
    FilesetRequestOwner owner;
    owner.owner = this;
    owner.api = api;
    owner.deviceLocked = [self] {
        if (self)
            Q_EMIT self->deviceLocked();
    };
    std::function<QCoro::Task<void>()> send = [api, ids]() -> QCoro::Task<void> {
        if (!api)
            throw ServerApiException(QStringLiteral("The daemon API is gone"));
        return api->installFilesets(ids);
    };
    co_await runFilesetRequest(std::move(owner), FilesetRequestFlow::install(), std::move(targets), std::move(send));
    if (self)
        refresh();
}

QUrl installAllDialogUrl()
{
    return routeUrl(RouteName::installAllDialog);
}

QCoro::Task<std::optional<bool>> showConfirmInstallAll(Navigator &navigator, QString category, QStringList titles)
{
    return showConfirmationDialog(navigator, installAllDialogUrl(),
                                  {{QStringLiteral("category"), category}, {QStringLiteral("titles"), titles}},
                                  QString::fromLatin1(installAllDialogRoute));
}

} // namespace kiosk
