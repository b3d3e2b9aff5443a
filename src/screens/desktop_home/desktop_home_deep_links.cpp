// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen's side of the links the desktop hands to the kiosk.

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "api/server_api.h"
#include "catalog/search_and_filter/category_utils.h"
#include "l10n/translate.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

namespace kiosk {

namespace {

// The catalog entry of the fileset's current revision: the daemon names filesets by their
// revision, the link by the fileset (stable across revisions).
const FilesetModel *filesetOf(qint64 filesetId, const ControllerState &state, const QList<FilesetModel> &catalog)
{
    for (const KioskFileset &record : state.fileset) {
        if (record.filesetId != filesetId)
            continue;
        for (const FilesetModel &model : catalog) {
            if (model.filesetRevisionId == record.filesetRevisionId)
                return &model;
        }
    }
    return nullptr;
}

} // namespace

void DesktopHomeScreenState::setDeepLinkQueue(DeepLinkQueue *queue)
{
    disconnect(m_deepLinkSubscription);
    m_deepLinks = queue;
    if (queue)
        m_deepLinkSubscription = connect(queue, &DeepLinkQueue::linkArrived, this, &DesktopHomeScreenState::openPendingDeepLink);
    openPendingDeepLink();
}

void DesktopHomeScreenState::openPendingDeepLink()
{
    // Until the first catalog is there a link waits (a first start with a link).
    const ServerApi *api = serverApi();
    if (!m_deepLinks || !m_deepLinks->hasPending() || m_disposed || !m_initialized || !api || !api->controllerState()
        || isLoading())
        return;
    if (const std::optional<DeepLink> link = m_deepLinks->take())
        openDeepLink(*link);
}

void DesktopHomeScreenState::openDeepLink(const DeepLink &link)
{
    Navigator *nav = navigator();
    ServerApi *api = serverApi();
    if (!nav || !api || m_disposed)
        return;
    const QString text = quotedForLog(deepLinkText(link));
    // The device notice stays on top: nothing opens behind it.
    if (api->deviceLockedState().locked()
        || (api->controllerState() && api->controllerState()->trackingState == TrackingState::missing)) {
        m_logger->w(u"Link " + text + u" not opened: the device is locked or missing");
        return;
    }
    switch (link.kind) {
    case DeepLink::Kind::fileset: {
        const FilesetModel *found =
            api->controllerState() ? filesetOf(link.id, *api->controllerState(), m_catalog.filesets()) : nullptr;
        if (!found) {
            m_logger->w(u"Link " + text + u" not opened: no such fileset in the catalog");
            SnackBarQueue::instance()->showError(Translate::instance()->itemNotAvailable());
            return;
        }
        // A copy: leaving a page may start a fetch that replaces the catalog at once.
        const FilesetModel fileset = withOwnIconText(*found);
        const QPointer<DesktopHomeScreenState> self(this);
        nav->redirectToHomeScreen();
        if (self && !m_disposed)
            start(pushDetailPage(fileset));
        return;
    }
    case DeepLink::Kind::category: {
        // Held, not pointed to: leaving a page may replace the catalog's categories at once.
        const FilesetCategoryPtr category = m_catalog.categories() ? m_catalog.categories()->usedCategories.value(link.id) : nullptr;
        if (!category) {
            m_logger->w(u"Link " + text + u" not opened: no such category in the catalog");
            return;
        }
        const QPointer<DesktopHomeScreenState> self(this);
        nav->redirectToHomeScreen();
        if (self && !m_disposed)
            CategoryUtils(*category, searchAndFilter()).setCategory();
        return;
    }
    case DeepLink::Kind::information:
        nav->redirectToHomeScreen();
        pushDesktopInformationScreen();
        return;
    }
}

} // namespace kiosk
