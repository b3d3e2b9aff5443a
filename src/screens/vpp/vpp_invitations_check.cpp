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
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &VppInvitationsCheck::tick);
}

VppInvitationsCheck::~VppInvitationsCheck()
{
    stop();
}

VppInvites *VppInvitationsCheck::holder() const
{
    if (m_invites)
        return m_invites;
    return ServiceRegistry::hasCurrent() ? ServiceRegistry::current().find<VppInvites>() : nullptr;
}

void VppInvitationsCheck::start()
{
    runCheck(true);
    m_timer.start();
}

void VppInvitationsCheck::tick()
{
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
    m_vppCancelToken = m_api ? m_api->newCancelToken() : nullptr;
    runCheck(false);
}

void VppInvitationsCheck::stop()
{
    m_timer.stop();
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
}

QCoro::Task<void> VppInvitationsCheck::runCheck(bool forceIfHidden)
{
    const QPointer<VppInvitationsCheck> self(this);
    try {
        co_await checkForVppInvitations(forceIfHidden);
    } catch (const std::exception &error) {
        if (self)
            self->m_logger->e(QStringLiteral("The VPP invitations could not be checked"), &error);
    }
}

QCoro::Task<void> VppInvitationsCheck::checkForVppInvitations(bool forceIfHidden)
{
    const QPointer<VppInvitationsCheck> self(this);
    if (!forceIfHidden) {
        const QPointer<DesktopWindowManager> windowManager = m_windowManager;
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

    const QPointer<VppInvites> invites = holder();
    if (!invites)
        co_return;
    // The token the last tick made; none before the first tick.
    const CancelTokenPtr token = m_vppCancelToken;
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
        if (self->m_hooks.catalogIsEmpty && self->m_hooks.catalogIsEmpty() && self->m_hooks.setFailedToFetchData)
            self->m_hooks.setFailedToFetchData();
    }
}

} // namespace kiosk
