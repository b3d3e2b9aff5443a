#pragma once

#include "api/cancel_token.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace kiosk {

class DesktopWindowManager;
class PrefixLogger;
class ServerApi;
class VppInvites;

// The home screen's VPP invitations check and its 30-second timer. The home screen's
// state owns one, starts it after its first frame and stops it when it goes; the check
// puts what the management server lists into the shared VppInvites holder.
//
// A check fetches only on macOS (targetPlatform()), while the window is visible (the
// first check after start runs even when it is hidden), and while there is a controller
// state with both links up and the device enrolled. A cancelled request and a locked or
// missing device are ignored; any other ServerApiException shows the home screen's
// "failed to load" view, but only when the catalog is empty (the hooks below); other
// failures propagate out of checkForVppInvitations (and are logged by the timer).
class VppInvitationsCheck : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{30000};

    // What the check needs of the home screen.
    struct Hooks {
        // The catalog (before filtering) is empty.
        std::function<bool()> catalogIsEmpty;
        // Sets the screen's apiErrorMessage to failedToFetchData (with a rebuild).
        std::function<void()> setFailedToFetchData;
    };

    // `invites` null: the holder is taken from the shared services at each check.
    VppInvitationsCheck(ServerApi *api, DesktopWindowManager *windowManager, Hooks hooks,
                        VppInvites *invites = nullptr, QObject *parent = nullptr);
    ~VppInvitationsCheck() override;

    QCoro::Task<void> checkForVppInvitations(bool forceIfHidden = false);

    // The first check (even while the window is hidden, without a cancel token), then the
    // timer.
    void start();
    // What each tick does: cancel the token of the previous tick's request, make a new
    // one and check.
    void tick();
    // Stops the timer and cancels the request under way.
    void stop();

    const QTimer &timer() const { return m_timer; }
    const CancelTokenPtr &vppCancelToken() const { return m_vppCancelToken; }

private:
    // Runs a check whose caller does not wait; what it lets through is logged.
    QCoro::Task<void> runCheck(bool forceIfHidden);
    VppInvites *holder() const;

    QPointer<ServerApi> m_api;
    QPointer<DesktopWindowManager> m_windowManager;
    Hooks m_hooks;
    QPointer<VppInvites> m_invites;
    std::unique_ptr<PrefixLogger> m_logger;
    QTimer m_timer;
    CancelTokenPtr m_vppCancelToken;
};

} // namespace kiosk
