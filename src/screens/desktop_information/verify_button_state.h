// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/wording.h"
#include "ui/navigation/route.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class Navigator;
class ServerApi;

// The controller of the Verify Device button: asks the daemon to verify the device and
// shows how far that request got.
//
// notSent → (press, both links up) pending → sentSuccess once the request was handed to
// the link; a failure of the daemon link returns to notSent with an error message, a locked
// or missing device leads back to the home screen. sentSuccess is final for this button.
// The button is enabled only in notSent, so one button has at most one request under way.
// A press while a link is down opens the connection-error dialog and sends nothing.
class VerifyButtonState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(kiosk::VerifyButtonState::VerificationStatus verificationStatus READ verificationStatus NOTIFY
                   verificationStatusChanged)
    // The button's label for the status; shown through Translate.texts.wording.
    Q_PROPERTY(kiosk::Wording text READ text NOTIFY verificationStatusChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY verificationStatusChanged)
    // The route of the page that shows the button; once it has left the stack, a result
    // that arrives changes nothing and shows no message.
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY routeChanged)

public:
    enum class VerificationStatus { notSent, pending, sentSuccess };
    Q_ENUM(VerificationStatus)

    // For QML: the shared daemon API and the app's navigator, taken when the view is complete.
    explicit VerifyButtonState(QObject *parent = nullptr);
    VerifyButtonState(ServerApi *api, Navigator *navigator, QObject *parent = nullptr);
    ~VerifyButtonState() override;

    static Wording buttonText(VerificationStatus status);

    VerificationStatus verificationStatus() const { return m_status; }
    Wording text() const { return buttonText(m_status); }
    bool isEnabled() const { return m_status == VerificationStatus::notSent; }
    Route *route() const { return m_route; }
    void setRoute(Route *route);

    // The button's press: the connection check, then onVerifyButtonPressed. Ignored
    // outside notSent.
    Q_INVOKABLE void press();
    QCoro::Task<void> onVerifyButtonPressed();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void verificationStatusChanged();
    void routeChanged();

private:
    void setStatus(VerificationStatus status);
    bool isShown() const;

    QPointer<ServerApi> m_api;
    QPointer<Navigator> m_navigator;
    QPointer<Route> m_route;
    bool m_hasRoute = false;
    VerificationStatus m_status = VerificationStatus::notSent;
};

} // namespace kiosk
