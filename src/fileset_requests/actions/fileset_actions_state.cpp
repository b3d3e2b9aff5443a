// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_actions_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "fileset_requests/actions/fileset_request_flow.h"
#include "fileset_requests/actions/uninstall_confirmation.h"
#include "services/service_registry.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"
#include "ui/open_url.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/logging.h"

#include <cmath>

namespace kiosk {

FilesetActionsState::FilesetActionsState(QObject *parent) : QObject(parent) {}

FilesetActionsState::FilesetActionsState(ServerApi *api, Navigator *navigator, QObject *parent)
    : FilesetActionsState(parent)
{
    m_api = api;
    m_navigator = navigator;
    componentComplete();
}

FilesetActionsState::~FilesetActionsState() = default;

void FilesetActionsState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    if (!m_navigator)
        m_navigator = Navigator::instance();
    if (m_api && !m_apiConnection) {
        // The connection status decides what a press may do; it changes with the updates.
        m_apiConnection = connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
            if (update == ServerUpdate::appList)
                refresh();
        });
    }
    refresh();
}

// ---- Inputs ----------------------------------------------------------------------------

void FilesetActionsState::setFilesetVariant(const QVariant &fileset)
{
    m_filesetVariant = fileset;
    setFileset(FilesetValue::fromVariant(fileset));
}

void FilesetActionsState::setFileset(const FilesetValue &fileset)
{
    if (fileset.sameAs(m_fileset))
        return;
    m_fileset = fileset;
    followTracker();
    Q_EMIT filesetChanged();
    refresh();
}

void FilesetActionsState::followTracker()
{
    disconnect(m_trackerConnection);
    disconnect(m_progressConnection);
    disconnect(m_activityConnection);
    const FilesetModel *model = m_fileset.get();
    if (!model || !model->statusModel)
        return;
    FilesetRequest *tracker = model->statusModel.get();
    m_trackerConnection = connect(tracker, &FilesetRequest::changed, this, &FilesetActionsState::refresh);
    m_progressConnection = connect(tracker, &FilesetRequest::progressChanged, this,
                                   &FilesetActionsState::viewChanged);
    m_activityConnection = connect(tracker, &FilesetRequest::activityChanged, this,
                                   &FilesetActionsState::viewChanged);
}

void FilesetActionsState::setShowIcons(bool value)
{
    if (value == m_showIcons)
        return;
    m_showIcons = value;
    Q_EMIT optionsChanged();
    refresh();
}

void FilesetActionsState::setCompact(bool value)
{
    if (value == m_compact)
        return;
    m_compact = value;
    Q_EMIT optionsChanged();
}

void FilesetActionsState::setShowSplitActions(bool value)
{
    if (value == m_showSplitActions)
        return;
    m_showSplitActions = value;
    Q_EMIT optionsChanged();
    refresh();
}

// ---- What is shown -----------------------------------------------------------------------

FilesetStatus FilesetActionsState::currentStatus() const
{
    const FilesetModel *model = m_fileset.get();
    return model ? model->status() : FilesetStatus::uninitialized;
}

FilesetStatus FilesetActionsState::status() const
{
    const FilesetModel *model = m_fileset.get();
    return model && model->statusModel ? model->statusModel->shownStatus() : FilesetStatus::uninitialized;
}

bool FilesetActionsState::isConnected() const
{
    return m_api && isConnectionUp(*m_api);
}

void FilesetActionsState::refresh()
{
    const FilesetModel *model = m_fileset.get();
    if (!model) {
        m_view = {};
    } else {
        m_view = chooseFilesetAction(status(), currentStatus(), isConnected(), *model, m_showIcons,
                                     m_showSplitActions, *Translate::instance());
    }
    Q_EMIT viewChanged();
}

Wording FilesetActionsState::label() const
{
    if (!m_fileset.isValid())
        return {};
    // The same row of the action table, worded in whichever language shows it.
    return Wording::composed([fileset = m_fileset, shown = status(), current = currentStatus(), connected = isConnected(),
                              showIcons = m_showIcons, showSplitActions = m_showSplitActions](const TranslateTexts &texts) {
        return chooseFilesetAction(shown, current, connected, fileset.model(), showIcons, showSplitActions, texts)
            .model.label;
    });
}

QString FilesetActionsState::kindName() const
{
    switch (m_view.kind) {
    case FilesetActionView::Kind::none: return QStringLiteral("none");
    case FilesetActionView::Kind::action: return QStringLiteral("action");
    case FilesetActionView::Kind::requesting: return QStringLiteral("requesting");
    }
    return {};
}

QString FilesetActionsState::iconSource() const
{
    return m_view.model.iconAsset ? u"qrc:/" + *m_view.model.iconAsset : QString();
}

QVariantList FilesetActionsState::splitActionEntries() const
{
    QVariantList entries;
    for (const SplitActionKind kind : m_view.menu) {
        const Wording label =
            Wording::composed([kind](const TranslateTexts &texts) { return splitActionLabel(kind, texts); });
        entries.append(QVariantMap{
            {QStringLiteral("label"), QVariant::fromValue(label)},
            {QStringLiteral("iconSource"), QString(u"qrc:/" + splitActionIcon(kind))},
        });
    }
    return entries;
}

bool FilesetActionsState::showProgress() const
{
    const FilesetModel *model = m_fileset.get();
    return model && model->statusModel && status() == FilesetStatus::pendingInstallation
        && model->statusModel->progress().has_value();
}

double FilesetActionsState::progress() const
{
    if (!showProgress())
        return 0;
    return *m_fileset.model().statusModel->progress();
}

Wording FilesetActionsState::progressText() const
{
    const FilesetModel *model = m_fileset.get();
    if (!model || !model->statusModel || status() != FilesetStatus::pendingInstallation)
        return {};
    if (showProgress()) {
        // Rounded down: "100 %" only once the download is complete.
        const auto percent = qint64(std::floor(progress() * 100 + 1e-9));
        return Wording::composed([percent](const TranslateTexts &texts) {
            // The figure and its sign stay on one line when the text wraps.
            return texts.downloadingProgress(texts.formatCount(percent)).replace(QStringLiteral(" %"), QStringLiteral("\u00a0%"));
        });
    }
    switch (model->statusModel->activity()) {
    case FilesetActivity::installing: return TextId::installingProgress;
    case FilesetActivity::waiting: return TextId::waitingProgress;
    case FilesetActivity::downloading:
    case FilesetActivity::none: break;
    }
    return {};
}

bool FilesetActionsState::showReinstallButton() const
{
    const FilesetModel *model = m_fileset.get();
    return model && showsReinstallButton(*model, currentStatus());
}

bool FilesetActionsState::showAppStoreButton() const
{
    const FilesetModel *model = m_fileset.get();
    return model && showsAppStoreButton(*model);
}

QList<SplitButtonModel> FilesetActionsState::getSplitActions(FilesetStatus status)
{
    QList<SplitButtonModel> actions;
    const FilesetModel *model = m_fileset.get();
    if (!model)
        return actions;
    const Translate &texts = *Translate::instance();
    const QPointer<FilesetActionsState> self(this);
    for (const SplitActionKind kind : splitActionKinds(status, currentStatus(), *model, m_showSplitActions)) {
        actions.append(SplitButtonModel{splitActionLabel(kind, texts), splitActionIcon(kind), [self, kind] {
                                            if (self)
                                                self->runMenuAction(kind);
                                        }});
    }
    return actions;
}

// ---- Presses ------------------------------------------------------------------------------

void FilesetActionsState::press()
{
    const FilesetActionView::Press what = m_view.press;
    if (what == FilesetActionView::Press::none || !m_api || !m_navigator)
        return;
    const QPointer<FilesetActionsState> self(this);
    checkConnection(*m_api, *m_navigator, [self, what] {
        if (!self)
            return;
        if (what == FilesetActionView::Press::install)
            self->launch(self->installOrReinstall(InstallMode::install));
        else
            self->launch(self->confirmUninstall());
    });
}

void FilesetActionsState::chooseSplitAction(int index)
{
    const QList<SplitButtonModel> actions = getSplitActions(status());
    if (index < 0 || index >= actions.size() || !m_api || !m_navigator)
        return;
    checkConnection(*m_api, *m_navigator, actions.at(index).onPressed);
}

void FilesetActionsState::runMenuAction(SplitActionKind kind)
{
    switch (kind) {
    case SplitActionKind::goToAppStore:
        launch(openAppStore());
        break;
    case SplitActionKind::reinstall:
        launch(installOrReinstall(InstallMode::reinstall));
        break;
    }
}

void FilesetActionsState::pressReinstall()
{
    if (!showReinstallButton() || !m_api || !m_navigator)
        return;
    const QPointer<FilesetActionsState> self(this);
    checkConnection(*m_api, *m_navigator, [self] {
        if (self)
            self->launch(self->sendReinstallOnly());
    });
}

void FilesetActionsState::pressGoToAppStore()
{
    if (!showAppStoreButton() || !m_api || !m_navigator)
        return;
    const QPointer<FilesetActionsState> self(this);
    checkConnection(*m_api, *m_navigator, [self] {
        if (self)
            self->launch(self->openAppStore());
    });
}

void FilesetActionsState::launch(QCoro::Task<void> task)
{
    // Not awaited by anyone: whatever escapes the flow is logged here instead of vanishing.
    [](QCoro::Task<void> flow) -> QCoro::Task<void> {
        try {
            co_await std::move(flow);
        } catch (const std::exception &error) {
            logger().e(QStringLiteral("A fileset action failed unexpectedly"), &error);
        }
    }(std::move(task));
}

// ---- Flows ------------------------------------------------------------------------------------

QCoro::Task<void> FilesetActionsState::request(const FilesetRequestFlow &flow,
                                               std::function<QCoro::Task<void>(ServerApi &, qint64)> call)
{
    const QPointer<ServerApi> api = m_api;
    if (!api || !m_fileset.isValid())
        co_return;
    // The fileset as it was pressed: the group may be given another one meanwhile.
    const FilesetValue fileset = m_fileset;
    const qint64 id = fileset.filesetRevisionId();
    const QPointer<FilesetActionsState> self(this);
    // Each argument is named before the co_await: g++ 12 miscompiles braced temporaries
    // and capturing lambdas written inside a co_await expression.
    FilesetRequestOwner owner;
    owner.owner = this;
    owner.api = api;
    owner.deviceLocked = [self] {
        if (self)
            Q_EMIT self->deviceLocked();
    };
    QList<FilesetRequestTarget> targets;
    targets.append(FilesetRequestTarget{id, fileset.title(), fileset.model().statusModel});
    std::function<QCoro::Task<void>()> send = [api, id, call = std::move(call)]() -> QCoro::Task<void> {
        if (!api)
            throw ServerApiException(QStringLiteral("The daemon API is gone"));
        return call(*api, id);
    };
    co_await runFilesetRequest(std::move(owner), flow, std::move(targets), std::move(send));
}

QCoro::Task<void> FilesetActionsState::installOrReinstall(InstallMode mode)
{
    std::function<QCoro::Task<void>(ServerApi &, qint64)> call;
    if (mode == InstallMode::install) {
        call = [](ServerApi &api, qint64 id) -> QCoro::Task<void> { co_await api.installFileset(id); };
    } else {
        call = [](ServerApi &api, qint64 id) { return api.reinstallFileset(id); };
    }
    co_await request(mode == InstallMode::install ? FilesetRequestFlow::install() : FilesetRequestFlow::reinstall(),
                     std::move(call));
}

QCoro::Task<void> FilesetActionsState::confirmUninstall()
{
    const QPointer<FilesetActionsState> self(this);
    if (!m_navigator || !m_fileset.isValid())
        co_return;
    const std::optional<bool> confirmed = co_await showConfirmUninstallation(*m_navigator, m_fileset.title());
    if (!self || confirmed != true)
        co_return;
    launch(uninstall());
}

QCoro::Task<void> FilesetActionsState::uninstall()
{
    std::function<QCoro::Task<void>(ServerApi &, qint64)> call = [](ServerApi &api, qint64 id) {
        return api.uninstallFileset(id);
    };
    co_await request(FilesetRequestFlow::uninstall(), std::move(call));
}

QCoro::Task<void> FilesetActionsState::sendReinstallOnly()
{
    const QPointer<ServerApi> api = m_api;
    if (!api || !m_fileset.isValid())
        co_return;
    const qint64 id = m_fileset.filesetRevisionId();
    try {
        co_await api->reinstallFileset(id);
    } catch (const ServerApiException &error) {
        // Not shown: the outcome shows through the next catalog updates.
        logger().w(QStringLiteral("A reinstall request failed"), &error);
    }
}

QCoro::Task<void> FilesetActionsState::openAppStore()
{
    const FilesetModel *model = m_fileset.get();
    const std::optional<QString> link = model ? appStoreLink(*model) : std::nullopt;
    if (!link)
        co_return;
    co_await openUrl(this, *link);
}

} // namespace kiosk
