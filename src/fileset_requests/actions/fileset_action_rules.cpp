// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_action_rules.h"

#include "l10n/translate_texts.h"
#include "models/fileset_request.h"

namespace kiosk {

namespace {

const auto downloadIcon = QStringLiteral("assets/icons/download.svg");
const auto trashCanIcon = QStringLiteral("assets/icons/trash-can.svg");

} // namespace

std::optional<QString> appStoreLink(const FilesetModelBase &fileset)
{
    if (!fileset.isVpp || !fileset.itunesStoreUrl || fileset.itunesStoreUrl->isEmpty())
        return std::nullopt;
    return fileset.itunesStoreUrl;
}

QList<SplitActionKind> splitActionKinds(FilesetStatus status, FilesetStatus currentStatus,
                                        const FilesetModelBase &fileset, bool showSplitActions)
{
    QList<SplitActionKind> kinds;
    if (!showSplitActions)
        return kinds;
    if (appStoreLink(fileset))
        kinds.append(SplitActionKind::goToAppStore);
    // VPP items are never reinstalled from here.
    if (fileset.isVpp)
        return kinds;
    if (status == FilesetStatus::uninstallationError || status == FilesetStatus::installed
        || installErrorStatuses().contains(currentStatus))
        kinds.append(SplitActionKind::reinstall);
    return kinds;
}

FilesetActionView chooseFilesetAction(FilesetStatus status, FilesetStatus currentStatus, bool connected,
                                      const FilesetModelBase &fileset, bool showIcons, bool showSplitActions,
                                      const TranslateTexts &texts)
{
    FilesetActionView view;
    switch (status) {
    case FilesetStatus::uninitialized:
        return view;
    case FilesetStatus::installationRequestSent:
    case FilesetStatus::uninstallationRequestSent:
        view.kind = FilesetActionView::Kind::requesting;
        view.model.label = texts.requestingText();
        return view;
    case FilesetStatus::installed:
    case FilesetStatus::uninstallationError:
        view.kind = FilesetActionView::Kind::action;
        view.menu = splitActionKinds(status, currentStatus, fileset, showSplitActions);
        // While a link is down the press opens the connection-error dialog instead.
        if (!connected || fileset.uninstallability == FilesetInstallability::uninstallable)
            view.press = FilesetActionView::Press::confirmUninstall;
        view.model.label = texts.uninstallButton();
        if (showIcons && view.menu.isEmpty())
            view.model.iconAsset = trashCanIcon;
        view.isSecondary = true;
        view.outlined = true;
        return view;
    case FilesetStatus::pendingInstallation:
        view.kind = FilesetActionView::Kind::action;
        view.menu = splitActionKinds(status, currentStatus, fileset, showSplitActions);
        view.model.label = texts.requestedText();
        view.isSecondary = true;
        return view;
    case FilesetStatus::pendingUninstallation:
        view.kind = FilesetActionView::Kind::action;
        view.model.label = texts.uninstallingText();
        return view;
    default:
        break;
    }
    // Every other status offers Install.
    view.kind = FilesetActionView::Kind::action;
    view.menu = splitActionKinds(status, currentStatus, fileset, showSplitActions);
    const bool enabled = !connected || fileset.installability == FilesetInstallability::installable;
    if (enabled)
        view.press = FilesetActionView::Press::install;
    view.model.label = texts.installButton();
    if (showIcons)
        view.model.iconAsset = downloadIcon;
    view.iconOnPrimary = enabled;
    view.isSecondary = connected && fileset.installability == FilesetInstallability::deviceRequiresMDMEnrolment;
    return view;
}

bool showsReinstallButton(const FilesetModelBase &fileset, FilesetStatus currentStatus)
{
    if (fileset.isVpp)
        return false;
    return currentStatus == FilesetStatus::installed || currentStatus == FilesetStatus::uninstallationError
        || installErrorStatuses().contains(currentStatus);
}

bool showsAppStoreButton(const FilesetModelBase &fileset)
{
    return appStoreLink(fileset).has_value();
}

QString splitActionLabel(SplitActionKind kind, const TranslateTexts &texts)
{
    switch (kind) {
    case SplitActionKind::goToAppStore: return texts.goToAppStore();
    case SplitActionKind::reinstall: return texts.reinstallButton();
    }
    return {};
}

QString splitActionIcon(SplitActionKind kind)
{
    switch (kind) {
    case SplitActionKind::goToAppStore: return QStringLiteral("assets/icons/launch.svg");
    case SplitActionKind::reinstall: return QStringLiteral("assets/icons/reset.svg");
    }
    return {};
}

} // namespace kiosk
