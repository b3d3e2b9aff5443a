// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/api_error_message.h"
#include "api/cancel_token.h"
#include "data/information_screen_model.h"
#include "l10n/wording.h"
#include "models/desktop_information_model.h"
#include "screens/desktop_information/desktop_information_sections.h"
#include "services/version_info.h"

#include "ui/navigation/own_page_route.h"
#include "ui/navigation/route.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace kiosk {

class Navigator;
class PackageInfoService;
class ServerApi;

// The controller of the information screen: the device and server facts, reloaded from the
// daemon API on every tick of a refresh timer (2 seconds), and the organization's contact
// information from the management server, fetched at start and again on every catalog
// update until it has arrived once.
//
// A tick while the previous tick's load is still running leaves that load running and
// skips (cancelling it would leave a daemon that answers in more than one interval
// loading forever); otherwise it loads with a new cancel token. A load's result
// is taken only while the screen is shown: closing the screen (its route leaving the stack
// or this object going away) stops the timer and the subscription and cancels every
// outstanding wait; a result that still arrives is dropped. A locked or missing device
// leads back to the home screen once; the screen takes nothing after that.
//
// The view reads the rows and texts below; they change (viewChanged) only when what they
// show changes, so the view updates in place between ticks.
class DesktopInformationScreenState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The page's route; the screen stops once it has left the stack.
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY routeChanged)
    // Milliseconds between two loads of the device information (2000); set before start.
    Q_PROPERTY(int refreshInterval READ refreshIntervalMs WRITE setRefreshIntervalMs NOTIFY refreshIntervalChanged)

    Q_PROPERTY(bool loading READ isLoading NOTIFY viewChanged)
    Q_PROPERTY(bool failed READ hasError NOTIFY viewChanged)
    // The connection banner: whether it shows and the status it is given (a ConnectionStatus,
    // as DaemonConnectionStatus.Status in QML).
    Q_PROPERTY(bool showConnectionBanner READ showConnectionBanner NOTIFY viewChanged)
    Q_PROPERTY(int bannerStatus READ bannerStatusValue NOTIFY viewChanged)
    // Table rows, each {key, label, value}.
    // Each a map: "key", "label" and "value" (Wordings).
    Q_PROPERTY(QVariantList deviceRows READ deviceRows NOTIFY viewChanged)
    Q_PROPERTY(QVariantList serverRows READ serverRows NOTIFY viewChanged)
    Q_PROPERTY(bool companyIsEmpty READ companyIsEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString companyNameLine READ companyNameLineText NOTIFY viewChanged)
    Q_PROPERTY(QString companyAddress READ companyAddress NOTIFY viewChanged)
    Q_PROPERTY(QString companyPhone READ companyPhone NOTIFY viewChanged)
    Q_PROPERTY(QString companyEmail READ companyEmail NOTIFY viewChanged)
    Q_PROPERTY(QStringList boosterLines READ boosterLineTexts NOTIFY viewChanged)
    // Texts shown through Translate.texts.wording.
    Q_PROPERTY(kiosk::Wording appVersionText READ appVersionText NOTIFY viewChanged)
    Q_PROPERTY(kiosk::Wording buildNumberText READ buildNumberText NOTIFY viewChanged)
    Q_PROPERTY(kiosk::Wording rightsNotice READ rightsNotice NOTIFY viewChanged)

public:
    static constexpr std::chrono::milliseconds defaultRefreshInterval{2000};

    // For QML: the shared daemon API and package information, taken when the view is complete.
    explicit DesktopInformationScreenState(QObject *parent = nullptr);
    DesktopInformationScreenState(ServerApi *api, PackageInfoService *packageInfo, Navigator *navigator,
                                  std::chrono::milliseconds refreshInterval = defaultRefreshInterval,
                                  QObject *parent = nullptr);
    ~DesktopInformationScreenState() override;

    // Fetches the company information, subscribes to the updates and starts the timer (once).
    void start();
    // Stops the timer and the subscription and cancels the outstanding waits (once).
    void dispose();
    // What one tick of the timer does: nothing while the last tick's load runs; otherwise
    // take a new token and load.
    void onRefreshTick();

    Route *route() const { return m_route.get(); }
    void setRoute(Route *route);
    int refreshIntervalMs() const { return m_refreshTimer.interval(); }
    void setRefreshIntervalMs(int interval);
    bool isTimerActive() const { return m_refreshTimer.isActive(); }
    bool isSubscribed() const { return bool(m_refreshSubscription); }
    bool isShown() const;
    // A tick's load of the device information is under way.
    bool isRefreshing() const { return m_refreshing; }

    // The state.
    const std::optional<DesktopInformationModel> &desktopInformation() const { return m_desktopInformation; }
    const std::optional<InformationScreenModel> &companyInformation() const { return m_companyInformation; }
    const std::optional<ApiErrorMessage> &errorMessage() const { return m_errorMessage; }
    const CancelTokenPtr &cancelToken() const { return m_cancelToken; }

    // Loading = (connected and no company information yet) or no device information yet.
    bool isLoading() const;
    bool hasError() const { return m_errorMessage.has_value(); }
    InformationEntries getDeviceSectionData() const;
    InformationEntries getServerSectionData() const;

    bool showConnectionBanner() const { return m_view.showBanner; }
    ConnectionStatus bannerStatus() const { return m_view.bannerStatus; }
    int bannerStatusValue() const { return int(m_view.bannerStatus); }
    QVariantList deviceRows() const { return m_view.deviceRows; }
    QVariantList serverRows() const { return m_view.serverRows; }
    bool companyIsEmpty() const { return m_view.companyIsEmpty; }
    QString companyNameLineText() const { return m_view.companyNameLine; }
    QString companyAddress() const { return m_view.companyAddress; }
    QString companyPhone() const { return m_view.companyPhone; }
    QString companyEmail() const { return m_view.companyEmail; }
    QStringList boosterLineTexts() const { return m_view.boosterLines; }
    Wording appVersionText() const { return m_view.appVersion; }
    Wording buildNumberText() const { return m_view.buildNumber; }
    Wording rightsNotice() const { return m_view.rightsNotice; }

    // Opens the company's phone number or e-mail address with the system's handler.
    Q_INVOKABLE void openPhone(const QString &phone);
    Q_INVOKABLE void openEmail(const QString &email);
    // Opens the maker's legal-information page.
    Q_INVOKABLE void openPrivacyPolicy();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void routeChanged();
    void refreshIntervalChanged();
    void viewChanged();

private:
    struct View {
        bool loading = true;
        bool failed = false;
        bool showBanner = false;
        ConnectionStatus bannerStatus = ConnectionStatus::notConnected;
        QVariantList deviceRows;
        QVariantList serverRows;
        bool companyIsEmpty = true;
        QString companyNameLine;
        QString companyAddress;
        QString companyPhone;
        QString companyEmail;
        QStringList boosterLines;
        Wording appVersion;
        Wording buildNumber;
        Wording rightsNotice;

        friend bool operator==(const View &, const View &) = default;
    };

    QCoro::Task<void> fetchInformation(CancelTokenPtr token);
    QCoro::Task<void> fetchCompanyInformation();
    // The failure of either load: a cancelled wait is nothing; a locked or missing device
    // leads home; any other failure of the daemon link shows the failed-to-load view.
    void handleFailure(std::exception_ptr failure, const char *what);
    void redirectToHomeScreen();
    void updateView();
    View computeView() const;

    QPointer<ServerApi> m_api;
    PackageInfoService *m_packageInfo = nullptr;
    QPointer<Navigator> m_navigator;
    OwnPageRoute m_route;

    std::optional<DesktopInformationModel> m_desktopInformation;
    std::optional<InformationScreenModel> m_companyInformation;
    std::optional<ApiErrorMessage> m_errorMessage;
    std::optional<VersionInfo> m_versionInfo;
    // The current tick's token; none until the first tick.
    CancelTokenPtr m_cancelToken;
    // The company fetches' token, cancelled when the screen closes.
    CancelTokenPtr m_screenToken;
    QTimer m_refreshTimer;
    QMetaObject::Connection m_refreshSubscription;
    View m_view;
    bool m_started = false;
    bool m_disposed = false;
    bool m_refreshing = false;
};

} // namespace kiosk
