// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/locked_device_modal/desktop_locked_device_modal_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "services/service_registry.h"
#include "ui/link_uri.h"
#include "ui/open_url.h"
#include "utils/logging.h"

namespace kiosk {

LockedDeviceNotice lockedDeviceNotice(bool isMissing, const OrganizationInformationModel &organization,
                                      const TranslateTexts &texts)
{
    LockedDeviceNotice notice;
    const QChar blank(u' ');
    if (!isMissing) {
        notice.iconSource = QStringLiteral("qrc:/assets/icons/locked.svg");
        notice.title = texts.deviceLockedTitle();
        notice.mainText = texts.deviceCurrentlyLocked() + blank + texts.kioskNotAvailable();
        notice.footnote = texts.contactAdministrator();
        return notice;
    }
    notice.iconSource = QStringLiteral("qrc:/assets/icons/query.svg");
    notice.title = texts.deviceMissingTitle();
    // In the missing case the footnote belongs to the organization, so the advice to contact the
    // administrator goes into the built-in main text instead. An organization message replaces
    // that whole text, the advice included.
    notice.mainText = !organization.lostModeMessage.isEmpty()
        ? organization.lostModeMessage
        : texts.deviceReportedMissing() + blank + texts.kioskNotAvailable() + blank + texts.contactAdministrator();
    notice.phone = organization.phone;
    notice.footnote = organization.lostModeFootnote;
    return notice;
}

DesktopLockedDeviceModalState::DesktopLockedDeviceModalState(QObject *parent) : QObject(parent) {}

DesktopLockedDeviceModalState::DesktopLockedDeviceModalState(ServerApi *api, bool isMissing, QObject *parent)
    : DesktopLockedDeviceModalState(parent)
{
    m_api = api;
    m_isMissing = isMissing;
}

DesktopLockedDeviceModalState::~DesktopLockedDeviceModalState() = default;

// Changes the texts but does not fetch, so the flag has to be in place before start() reads it.
void DesktopLockedDeviceModalState::setIsMissing(bool isMissing)
{
    if (m_isMissing == isMissing)
        return;
    m_isMissing = isMissing;
    Q_EMIT isMissingChanged();
    Q_EMIT contentChanged();
}

LockedDeviceNotice DesktopLockedDeviceModalState::notice() const
{
    return lockedDeviceNotice(m_isMissing, m_organization, *Translate::instance());
}

Wording DesktopLockedDeviceModalState::noticeText(QString LockedDeviceNotice::*text) const
{
    return Wording::composed([isMissing = m_isMissing, organization = m_organization, text](const TranslateTexts &texts) {
        return lockedDeviceNotice(isMissing, organization, texts).*text;
    });
}

void DesktopLockedDeviceModalState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    start();
}

void DesktopLockedDeviceModalState::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_isMissing)
        fetchOrganizationInformation();
}

QCoro::Task<void> DesktopLockedDeviceModalState::fetchOrganizationInformation()
{
    // The notice may be closed and destroyed while the request runs, so self is checked after the
    // wait before a member is touched.
    const QPointer<DesktopLockedDeviceModalState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    try {
        OrganizationInformationModel organization = co_await api->getOrganizationInformation();
        if (!self)
            co_return;
        // An answer equal to what is held, such as one with no texts at all, causes no redraw.
        if (organization == m_organization)
            co_return;
        m_organization = std::move(organization);
        Q_EMIT contentChanged();
    } catch (const ServerApiException &error) {
        // The built-in texts stay; the notice does not ask again while it is open.
        if (self)
            logger().d(u"The organization's texts for the notice could not be fetched: " + error.toString());
    } catch (const std::exception &error) {
        // Needs no check of self, because no member is used here.
        logger().e(QStringLiteral("Unexpected failure fetching the organization's texts for the notice"), &error);
    }
}

void DesktopLockedDeviceModalState::openPhone()
{
    // Empty for a locked device and for an organization without a number; there is nothing to call
    // then.
    const QString number = phone();
    if (number.isEmpty())
        return;
    openUrl(this, linkUri(LinkType::tel, number));
}

} // namespace kiosk
