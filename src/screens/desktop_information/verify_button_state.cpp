// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/verify_button_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "services/service_registry.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/route.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/logging.h"

namespace kiosk {

VerifyButtonState::VerifyButtonState(QObject *parent) : QObject(parent) {}

VerifyButtonState::VerifyButtonState(ServerApi *api, Navigator *navigator, QObject *parent)
    : VerifyButtonState(parent)
{
    m_api = api;
    m_navigator = navigator;
}

VerifyButtonState::~VerifyButtonState() = default;

void VerifyButtonState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    if (!m_navigator)
        m_navigator = Navigator::instance();
}

void VerifyButtonState::setRoute(Route *route)
{
    if (m_route == route)
        return;
    m_route = route;
    // Remembered apart from the pointer, because a QPointer turns null when its route is
    // destroyed; isShown could not otherwise tell a page that has gone from a route never set.
    m_hasRoute = route != nullptr;
    Q_EMIT routeChanged();
}

bool VerifyButtonState::isShown() const
{
    // A page route that was given and has gone (or left the stack) means the page is closing.
    return !m_hasRoute || (m_route && m_route->isActive());
}

Wording VerifyButtonState::buttonText(VerificationStatus status)
{
    switch (status) {
    case VerificationStatus::sentSuccess:
        return TextId::verifyRequestAccepted;
    case VerificationStatus::pending:
        return TextId::verifyRequestPending;
    case VerificationStatus::notSent:
        break;
    }
    return TextId::verifyDeviceButton;
}

void VerifyButtonState::setStatus(VerificationStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT verificationStatusChanged();
}

void VerifyButtonState::press()
{
    if (!isEnabled())
        return;
    if (!m_api || !m_navigator) {
        // No daemon API (or no navigator) to check with: the shared check opens the dialog.
        checkConnection(this, [] {});
        return;
    }
    checkConnection(*m_api, *m_navigator, [this] { onVerifyButtonPressed(); });
}

QCoro::Task<void> VerifyButtonState::onVerifyButtonPressed()
{
    // The object can be destroyed while the coroutine is suspended, so self is tested before any
    // member is touched after the wait, isShown() included.
    const QPointer<VerifyButtonState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    // Set before the wait, so the button is already disabled while the request runs.
    setStatus(VerificationStatus::pending);
    try {
        co_await api->verifyDevice();
        if (!self || !isShown())
            co_return;
        setStatus(VerificationStatus::sentSuccess);
        showSnackBar(this, Translate::instance()->verificationSent(), SnackBarType::success);
    } catch (const ServerApiDeviceLockedException &) {
        // The status stays pending on this path, so the button is not enabled again while the app
        // goes home.
        if (!self || !isShown())
            co_return;
        if (m_navigator)
            m_navigator->redirectToHomeScreen();
    } catch (const ServerApiException &error) {
        if (!self || !isShown())
            co_return;
        logger().w(QStringLiteral("The verify request could not be sent"), &error);
        // Returning to notSent enables the button again, so the user can retry.
        setStatus(VerificationStatus::notSent);
        showSnackBar(this, Translate::instance()->verificationFailed(), SnackBarType::error);
    }
}

} // namespace kiosk
