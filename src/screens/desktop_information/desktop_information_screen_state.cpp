// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/desktop_information_screen_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "screens/desktop_information/maker_notice.h"
#include "services/package_info_service.h"
#include "services/service_registry.h"
#include "ui/link_uri.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/route.h"
#include "ui/open_url.h"
#include "utils/logging.h"

#include <QVariantMap>

namespace kiosk {

namespace {

using Section = std::function<InformationEntries(const TranslateTexts &)>;

// The rows of a section; each label and value worded in whichever language shows it.
QVariantList rowsOf(const Section &section)
{
    const InformationEntries entries = section(*Translate::instance());
    QVariantList rows;
    rows.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Wording label = Wording::composed(
            [key = entries.at(i).key](const TranslateTexts &texts) { return getInformationLabel(key, texts); });
        const Wording value = Wording::composed([section, i](const TranslateTexts &texts) {
            const InformationEntries worded = section(texts);
            return i < worded.size() ? worded.at(i).value : QString();
        });
        rows.append(QVariantMap{
            {QStringLiteral("key"), entries.at(i).key},
            {QStringLiteral("label"), QVariant::fromValue(label)},
            {QStringLiteral("value"), QVariant::fromValue(value)},
        });
    }
    return rows;
}

} // namespace

DesktopInformationScreenState::DesktopInformationScreenState(QObject *parent) : QObject(parent)
{
    m_refreshTimer.setInterval(defaultRefreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DesktopInformationScreenState::onRefreshTick);
    m_view = computeView();
}

DesktopInformationScreenState::DesktopInformationScreenState(ServerApi *api, PackageInfoService *packageInfo,
                                                             Navigator *navigator,
                                                             std::chrono::milliseconds refreshInterval, QObject *parent)
    : DesktopInformationScreenState(parent)
{
    m_api = api;
    m_packageInfo = packageInfo;
    m_navigator = navigator;
    m_refreshTimer.setInterval(refreshInterval);
    // The delegated constructor computed the view without an API, as not connected; this takes in
    // the real connection status.
    m_view = computeView();
}

DesktopInformationScreenState::~DesktopInformationScreenState()
{
    dispose();
}

void DesktopInformationScreenState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    ServiceRegistry::findUnlessGiven(m_packageInfo);
    if (!m_navigator)
        m_navigator = Navigator::instance();
    start();
}

void DesktopInformationScreenState::setRoute(Route *route)
{
    if (m_route.set(route, this, [this] { dispose(); }))
        Q_EMIT routeChanged();
}

void DesktopInformationScreenState::setRefreshIntervalMs(int interval)
{
    if (interval == m_refreshTimer.interval())
        return;
    // On a running QTimer this also begins the wait anew.
    m_refreshTimer.setInterval(interval);
    Q_EMIT refreshIntervalChanged();
}

bool DesktopInformationScreenState::isShown() const
{
    return !m_disposed && (!m_route.get() || m_route.get()->isActive());
}

void DesktopInformationScreenState::start()
{
    // Without an API m_started stays false, so a later call can still start the screen.
    if (m_started || m_disposed || !m_api)
        return;
    m_started = true;
    // Needed before the fetch below, which uses this token as long as no tick has made one.
    m_screenToken = m_api->newCancelToken();
    fetchCompanyInformation();
    // An answer at hand ends that fetch before it returns; a locked device has closed the
    // screen then.
    if (m_disposed)
        return;
    m_refreshSubscription = connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
        if (update != ServerUpdate::appList)
            return;
        // As long as no company information has arrived, an app-list update asks for it again,
        // which gives a failed first request further chances. Once it is there, updates no longer
        // fetch it.
        if (!m_companyInformation)
            fetchCompanyInformation();
        // The connection status may have changed with the update.
        updateView();
    });
    // The device information is first requested one interval from now; until it arrives
    // isLoading() stays true.
    m_refreshTimer.start();
}

void DesktopInformationScreenState::dispose()
{
    if (m_disposed)
        return;
    // Set before the tokens are cancelled, so that a request ending during cancel() already finds
    // isShown() false.
    m_disposed = true;
    m_refreshTimer.stop();
    if (m_refreshSubscription) {
        disconnect(m_refreshSubscription);
        m_refreshSubscription = {};
    }
    if (m_cancelToken)
        m_cancelToken->cancel();
    if (m_screenToken)
        m_screenToken->cancel();
}

void DesktopInformationScreenState::onRefreshTick()
{
    if (!isShown() || !m_api || m_refreshing)
        return;
    // The previous tick's load has ended; nothing waits on its token any more.
    if (m_cancelToken)
        m_cancelToken->cancel();
    m_cancelToken = m_api->newCancelToken();
    m_refreshing = true;
    fetchInformation(m_cancelToken);
}

QCoro::Task<void> DesktopInformationScreenState::fetchInformation(CancelTokenPtr token)
{
    const QPointer<DesktopInformationScreenState> self(this);
    const QPointer<ServerApi> api = m_api;
    PackageInfoService *packageInfo = m_packageInfo;
    // However the load ends, the next tick may start one.
    struct Running {
        const QPointer<DesktopInformationScreenState> &owner;
        ~Running()
        {
            if (owner)
                owner->m_refreshing = false;
        }
    } running{self};
    try {
        if (packageInfo) {
            VersionInfo version = co_await packageInfo->getVersionInfo();
            if (!self || !isShown())
                co_return;
            m_versionInfo = std::move(version);
            updateView();
        }
        if (!api)
            co_return;
        DesktopInformationModel information = co_await api->getDesktopGeneralInformation(token);
        // A result for a token that a later tick (or closing) cancelled is an old one.
        if (!self || !isShown() || token->isCancelled())
            co_return;
        m_desktopInformation = std::move(information);
        m_errorMessage.reset();
        updateView();
    } catch (...) {
        if (!self)
            co_return;
        handleFailure(std::current_exception(), "device information");
    }
}

QCoro::Task<void> DesktopInformationScreenState::fetchCompanyInformation()
{
    const QPointer<DesktopInformationScreenState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    // The screen's token: a slow answer is still taken (the ticks do not end it), and
    // closing the screen ends the wait.
    const CancelTokenPtr token = m_screenToken;
    try {
        InformationScreenModel company = co_await api->getGeneralInformation(token);
        if (!self || !isShown() || (token && token->isCancelled()))
            co_return;
        m_companyInformation = std::move(company);
        m_errorMessage.reset();
        updateView();
    } catch (...) {
        if (!self)
            co_return;
        handleFailure(std::current_exception(), "company information");
    }
}

// Sorts the failures of both fetches by type. A cancelled request is dropped silently, a locked
// device leads back to the home screen, and another daemon failure sets the error message while
// data loaded earlier stays in place. The cancelled and locked cases are handled ahead of the
// general ServerApiException.
void DesktopInformationScreenState::handleFailure(std::exception_ptr failure, const char *what)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ServerApiCancelledException &) {
    } catch (const ServerApiDeviceLockedException &) {
        if (isShown())
            redirectToHomeScreen();
    } catch (const ServerApiException &error) {
        if (!isShown())
            return;
        logger().d(u"The information screen could not load the " + QString::fromLatin1(what) + u": " + error.toString());
        m_errorMessage = ApiErrorMessage::failedToFetchData;
        updateView();
    } catch (const std::exception &error) {
        // Not a failure of the daemon link (a malformed client status, say): nothing the
        // screen can show, so it is logged and the screen stays as it is.
        logger().e(u"Unexpected failure loading the " + QString::fromLatin1(what), &error);
    }
}

void DesktopInformationScreenState::redirectToHomeScreen()
{
    // Once only: a second failure arriving later must not close what the home screen has
    // opened meanwhile (the missing-device notice is removed like any page).
    dispose();
    if (m_navigator)
        m_navigator->redirectToHomeScreen();
}

bool DesktopInformationScreenState::isLoading() const
{
    if (!m_desktopInformation)
        return true;
    // Missing company information counts as loading only while connected. With the device
    // information present and no connection, the screen shows what it has instead of waiting.
    return m_api && m_api->connectionStatus() == ConnectionStatus::connected && !m_companyInformation;
}

InformationEntries DesktopInformationScreenState::getDeviceSectionData() const
{
    // The qualification is needed because the member function hides the free function of the same
    // name.
    return kiosk::getDeviceSectionData(m_desktopInformation, *Translate::instance());
}

InformationEntries DesktopInformationScreenState::getServerSectionData() const
{
    const ConnectionStatus status = m_api ? m_api->connectionStatus() : ConnectionStatus::notConnected;
    return kiosk::getServerSectionData(m_desktopInformation, status, *Translate::instance());
}

DesktopInformationScreenState::View DesktopInformationScreenState::computeView() const
{
    View view;
    view.loading = isLoading();
    view.failed = hasError();

    const ConnectionStatus status = m_api ? m_api->connectionStatus() : ConnectionStatus::notConnected;
    const std::optional<ControllerState> *state = m_api ? &m_api->controllerState() : nullptr;
    const bool notEnrolled = state && state->has_value() && (*state)->enrolled != true;
    view.showBanner = status != ConnectionStatus::connected || notEnrolled;
    view.bannerStatus = notEnrolled ? ConnectionStatus::notConnected : status;

    view.deviceRows = rowsOf([information = m_desktopInformation](const TranslateTexts &texts) {
        return kiosk::getDeviceSectionData(information, texts);
    });
    view.serverRows = rowsOf([information = m_desktopInformation, status](const TranslateTexts &texts) {
        return kiosk::getServerSectionData(information, status, texts);
    });

    const InformationScreenModel company = m_companyInformation.value_or(InformationScreenModel{});
    view.companyIsEmpty = company.isEmpty();
    view.companyNameLine = companyNameLine(company);
    view.companyAddress = company.organizationAddress;
    view.companyPhone = company.organizationPhone;
    view.companyEmail = company.organizationEmail;

    view.boosterLines = m_desktopInformation ? boosterLines(m_desktopInformation->boosters) : QStringList();
    view.appVersion = Wording::composed([version = m_versionInfo ? m_versionInfo->version : QString()](
                                            const TranslateTexts &texts) { return texts.informationAppVersion(version); });
    view.buildNumber = Wording::composed([build = m_versionInfo ? m_versionInfo->buildNumber : QString()](
                                             const TranslateTexts &texts) { return texts.informationBuildNumber(build); });
    view.rightsNotice = Wording::composed([](const TranslateTexts &texts) { return makerRightsNotice(texts); });
    return view;
}

void DesktopInformationScreenState::updateView()
{
    View view = computeView();
    // Compared as shown now; the newer view is kept either way (see Wording's equality).
    const bool changed = !(view == m_view);
    m_view = std::move(view);
    if (changed)
        Q_EMIT viewChanged();
}

void DesktopInformationScreenState::openPhone(const QString &phone)
{
    openUrl(this, linkUri(LinkType::tel, phone));
}

void DesktopInformationScreenState::openEmail(const QString &email)
{
    openUrl(this, linkUri(LinkType::mail, email));
}

void DesktopInformationScreenState::openPrivacyPolicy()
{
    openUrl(this, QString::fromLatin1(makerLegalPageUrl));
}

} // namespace kiosk
