// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/api_error_message.h"
#include "api/cancel_token.h"
#include "api/server_update.h"
#include "models/fileset_model.h"
#include "screens/desktop_fileset_details/fileset_details_content.h"
#include "ui/navigation/own_page_route.h"
#include "ui/navigation/route.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kiosk {

class Navigator;
class ServerApi;
class TranslateTexts;

// The details screen's controller: loads one fileset's details once the first frame is on
// screen and again on every catalog update, with one cancel token for the life of the
// screen; reports the outcome of finished requests after each load; goes back home when
// the fileset has left the catalog or the device is locked or missing.
//
// The view makes it (componentComplete starts it); tests make it with a daemon API and
// call initState() themselves. Whatever arrives after dispose() is dropped. The screen is
// disposed as soon as its route leaves the navigation stack, not when the page is deleted
// later: a catalog update handled in between must not act for a page that is gone (its
// redirect home would close the notice the home screen has just opened).
class DesktopFilesetDetailsScreenState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The page's route; the screen is disposed once it has left the stack.
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY routeChanged)
    Q_PROPERTY(qint64 filesetRevisionId READ filesetRevisionId WRITE setFilesetRevisionId NOTIFY filesetRevisionIdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadStateChanged)
    // The last load failed (the failed-to-load view).
    Q_PROPERTY(bool failed READ failed NOTIFY loadStateChanged)
    // The loaded details; null while there are none.
    Q_PROPERTY(kiosk::FilesetDetailsContent *content READ content NOTIFY loadStateChanged)
    // The loaded fileset for its action group, as a list entry (a FilesetModel without a
    // category); empty while there is none.
    Q_PROPERTY(QVariant fileset READ fileset NOTIFY loadStateChanged)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY bannerChanged)
    // The ConnectionStatus the banner reports (only meaningful while it is visible).
    Q_PROPERTY(int bannerStatus READ bannerStatus NOTIFY bannerChanged)

public:
    using Reporter = std::function<void(const FilesetModelBase &)>;

    // For QML: the shared daemon API, navigator and result reporting.
    explicit DesktopFilesetDetailsScreenState(QObject *parent = nullptr);
    // Tests: their own daemon API, navigator and reporting; initState() is the caller's.
    DesktopFilesetDetailsScreenState(ServerApi *api, Navigator *navigator, Reporter reporter, QObject *parent);
    ~DesktopFilesetDetailsScreenState() override;

    // Takes the token and listens to the catalog updates; the first load waits for
    // onFirstFrame().
    void initState();
    Q_INVOKABLE void onFirstFrame();
    // Ends the subscription, then cancels the token. Also done on destruction.
    Q_INVOKABLE void dispose();

    QCoro::Task<void> fetchFilesetDetails();

    // A link tapped in the description: opened only when isUrl accepts it. True when it
    // was handed on to be opened.
    Q_INVOKABLE bool openLink(const QString &link);

    Route *route() const { return m_route.get(); }
    void setRoute(Route *route);
    qint64 filesetRevisionId() const { return m_filesetRevisionId; }
    void setFilesetRevisionId(qint64 id);
    bool isLoading() const { return m_isLoading; }
    bool failed() const { return m_errorMessage.has_value(); }
    FilesetDetailsContent *content() const { return m_content; }
    QVariant fileset() const { return m_fileset; }
    const std::optional<FilesetDetailsModel> &filesetDetails() const { return m_filesetDetails; }
    bool bannerVisible() const { return m_bannerStatus.has_value(); }
    int bannerStatus() const;
    const CancelTokenPtr &cancelToken() const { return m_cancelToken; }

    void classBegin() override {}
    void componentComplete() override { initState(); }

Q_SIGNALS:
    void routeChanged();
    void filesetRevisionIdChanged();
    void loadStateChanged();
    void bannerChanged();

private:
    void start(QCoro::Task<void> task);
    void setLoadState(bool loading, std::optional<ApiErrorMessage> error, std::optional<FilesetDetailsModel> details);
    void redirectToHomeScreen();
    void updateBanner();
    const TranslateTexts &texts() const;

    QPointer<ServerApi> m_api;
    QPointer<Navigator> m_navigator;
    OwnPageRoute m_route;
    Reporter m_reporter;
    qint64 m_filesetRevisionId = -1;
    CancelTokenPtr m_cancelToken;
    QMetaObject::Connection m_refreshSubscription;
    bool m_initialized = false;
    bool m_disposed = false;
    bool m_firstFrameSeen = false;
    bool m_isLoading = true;
    // Loads under way: overlapping loads keep the indicator until the last one ends.
    int m_runningLoads = 0;
    std::optional<ApiErrorMessage> m_errorMessage;
    std::optional<FilesetDetailsModel> m_filesetDetails;
    FilesetDetailsContent *m_content = nullptr;
    QVariant m_fileset;
    std::optional<ConnectionStatus> m_bannerStatus;
};

} // namespace kiosk
