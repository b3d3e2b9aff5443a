// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace kiosk {

class DesktopWindowManager;
class PrefixLogger;
class ServerApi;
class VppInvites;

// The home screen's VPP invitations check. The home screen's state owns one and runs it
// after its first frame (forced, without a token) and on every tick of its 30-second timer
// (with the fresh token the tick made); the check puts what the management server lists
// into the shared VppInvites holder, which notifies only on a real change.
//
// A check fetches only on macOS (targetPlatform()), while the window is visible (unless
// forced: the first check after start runs even when it is hidden), and while there is a
// controller state with both links up and the device enrolled. A cancelled request and a
// locked or missing device are ignored; any other ServerApiException shows the home
// screen's "failed to load" view, but only when the catalog is empty (the hooks below);
// other failures propagate out of checkForVppInvitations (startCheck logs them).
class VppInvitationsCheck : public QObject {
    Q_OBJECT
public:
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

    // The window whose visibility counts; it may come after the check was made.
    void setWindowManager(DesktopWindowManager *windowManager) { m_windowManager = windowManager; }

    QCoro::Task<void> checkForVppInvitations(bool forceIfHidden = false, CancelTokenPtr token = nullptr);
    // The same for a caller that does not wait: what the check lets through is logged.
    void startCheck(bool forceIfHidden = false, CancelTokenPtr token = nullptr);

private:
    QCoro::Task<void> runCheck(bool forceIfHidden, CancelTokenPtr token);
    VppInvites *holder() const;

    QPointer<ServerApi> m_api;
    QPointer<DesktopWindowManager> m_windowManager;
    Hooks m_hooks;
    QPointer<VppInvites> m_invites;
    std::unique_ptr<PrefixLogger> m_logger;
};

} // namespace kiosk
