// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/vpp/vpp_invitations_check.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "screens/vpp/vpp_invites.h"
#include "services/service_registry.h"
#include "utils/logging.h"
#include "utils/target_platform.h"
#include "window/desktop_window_manager.h"

namespace kiosk {

VppInvitationsCheck::VppInvitationsCheck(ServerApi *api, DesktopWindowManager *windowManager, Hooks hooks,
                                         VppInvites *invites, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_windowManager(windowManager)
    , m_hooks(std::move(hooks))
    , m_invites(invites)
    , m_logger(getPrefixLogger(QStringLiteral("[Desktop Home Screen] ")))
{
}

VppInvitationsCheck::~VppInvitationsCheck() = default;

VppInvites *VppInvitationsCheck::holder() const
{
    if (m_invites)
        return m_invites;
    return ServiceRegistry::findCurrent<VppInvites>();
}

void VppInvitationsCheck::startCheck(bool forceIfHidden, CancelTokenPtr token)
{
    // The task can be dropped: a QCoro task starts at once and runs on without an awaiter, and
    // runCheck catches what the check throws.
    runCheck(forceIfHidden, std::move(token));
}

QCoro::Task<void> VppInvitationsCheck::runCheck(bool forceIfHidden, CancelTokenPtr token)
{
    const QPointer<VppInvitationsCheck> self(this);
    try {
        co_await checkForVppInvitations(forceIfHidden, std::move(token));
    } catch (const std::exception &error) {
        if (self)
            self->m_logger->e(QStringLiteral("The VPP invitations could not be checked"), &error);
    }
}

QCoro::Task<void> VppInvitationsCheck::checkForVppInvitations(bool forceIfHidden, CancelTokenPtr token)
{
    const QPointer<VppInvitationsCheck> self(this);
    if (!forceIfHidden) {
        const QPointer<DesktopWindowManager> windowManager = m_windowManager;
        // An unforced check ends here without a window manager; a forced one does not need it.
        if (!windowManager)
            co_return;
        const bool visible = co_await windowManager->isVisible();
        if (!self || !visible)
            co_return;
    }
    if (targetPlatform() != TargetPlatform::macOS)
        co_return;

    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    const std::optional<ControllerState> &state = api->controllerState();
    if (!state || state->connected != true || !api->socketConnected() || state->enrolled != true)
        co_return;

    // Looked up before the request, so nothing is fetched when there is nowhere to put the answer.
    const QPointer<VppInvites> invites = holder();
    if (!invites)
        co_return;
    // C++ takes the first handler that matches, so the specific exceptions must stay ahead of
    // ServerApiException, which would otherwise report a cancelled request as a failure.
    try {
        VppInvitesModel result = co_await api->getVppInvites(token);
        if (!self || !invites)
            co_return;
        invites->update(std::move(result));
    } catch (const ServerApiCancelledException &) {
    } catch (const ServerApiDeviceLockedException &) {
    } catch (const ServerApiException &error) {
        if (!self)
            co_return;
        // The web call has logged the failure; the user sees it only instead of an empty catalog.
        self->m_logger->d(u"Failed to fetch the VPP invitations: " + error.toString());
        // Both hooks are optional; if either is unset, the failure stays in the log.
        if (self->m_hooks.catalogIsEmpty && self->m_hooks.catalogIsEmpty() && self->m_hooks.setFailedToFetchData)
            self->m_hooks.setFailedToFetchData();
    }
}

} // namespace kiosk
