// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/organization_information_model.h"
#include "l10n/wording.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class ServerApi;
class TranslateTexts;

// What the locked- or missing-device notice says.
struct LockedDeviceNotice {
    QString iconSource;
    QString title;
    QString mainText;
    // The phone row ("Please call this number:" and the number); none when empty.
    QString phone;
    // The line below; none when empty.
    QString footnote;

    friend bool operator==(const LockedDeviceNotice &, const LockedDeviceNotice &) = default;
};

// Locked: the built-in texts, "Please contact your administrator." below, no phone.
// Missing: the organization's lost-mode message when it has one, else the built-in texts;
// its phone row and footnote only when the organization gave them.
LockedDeviceNotice lockedDeviceNotice(bool isMissing, const OrganizationInformationModel &organization,
                                      const TranslateTexts &texts);

// The controller of the notice shown while the device is locked or reported missing. For a
// missing device it fetches the organization's texts once when it starts and shows the
// built-in texts until they arrive, and for good when the fetch fails (no retry while the
// notice stays open). The locked notice never fetches.
class DesktopLockedDeviceModalState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Set before start (the notice is made for one of the two cases).
    Q_PROPERTY(bool isMissing READ isMissing WRITE setIsMissing NOTIFY isMissingChanged)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY contentChanged)
    // The texts, shown through Translate.texts.wording (the organization's own texts are
    // shown as they are).
    Q_PROPERTY(kiosk::Wording title READ title NOTIFY contentChanged)
    Q_PROPERTY(kiosk::Wording mainText READ mainText NOTIFY contentChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY contentChanged)
    Q_PROPERTY(kiosk::Wording footnote READ footnote NOTIFY contentChanged)

public:
    // For QML: the shared daemon API, taken when the view is complete.
    explicit DesktopLockedDeviceModalState(QObject *parent = nullptr);
    DesktopLockedDeviceModalState(ServerApi *api, bool isMissing, QObject *parent = nullptr);
    ~DesktopLockedDeviceModalState() override;

    bool isMissing() const { return m_isMissing; }
    void setIsMissing(bool isMissing);
    const OrganizationInformationModel &organizationInformation() const { return m_organization; }
    // The notice in the current language.
    LockedDeviceNotice notice() const;

    QString iconSource() const { return notice().iconSource; }
    Wording title() const { return noticeText(&LockedDeviceNotice::title); }
    Wording mainText() const { return noticeText(&LockedDeviceNotice::mainText); }
    QString phone() const { return notice().phone; }
    Wording footnote() const { return noticeText(&LockedDeviceNotice::footnote); }

    // Starts the fetch for a missing device (once).
    void start();
    QCoro::Task<void> fetchOrganizationInformation();
    // Opens the phone number with the system's handler.
    Q_INVOKABLE void openPhone();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void isMissingChanged();
    void contentChanged();

private:
    // One text of the notice, in whichever language shows it.
    Wording noticeText(QString LockedDeviceNotice::*text) const;

    QPointer<ServerApi> m_api;
    bool m_isMissing = false;
    bool m_started = false;
    OrganizationInformationModel m_organization;
};

} // namespace kiosk
