// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/api_error_message.h"
#include "api/cancel_token.h"
#include "catalog/search_and_filter/search_and_filter.h"
#include "models/fileset_categories.h"
#include "models/fileset_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

namespace kiosk {

class Navigator;
class ServerApi;

// What a catalog screen shares with any screen that shows the catalog: the daemon API, the
// search and filters, the catalog fetch and the way to the details screen.
//
// The catalog (`filesets`, sorted) and the trimmed `categories` keep their last good values
// during a fetch and after a failed one. Fetches are not serialised: each one that
// completes puts its own result in place (the last to complete wins), and `isLoading` stays
// true until every fetch started has ended (and, with a daemon API, from the start until
// the first fetch has ended: the screen shows its loading state before it asks). A fetch
// that brings back the very list put in place last (the daemon API's list of the same state)
// changes nothing and rebuilds nothing. After dispose() nothing a fetch brings back is used.
//
// The owner rebuilds what it shows in rerender(), which runs on every change of a filter and
// once after each completed fetch (filter resets made by the fetch included).
class HomeScreenUtils : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last fetch failed: the list area shows the failed-to-load view.
    Q_PROPERTY(bool hasApiError READ hasApiError NOTIFY apiErrorMessageChanged)

public:
    using Handler = std::function<void()>;
    // Tells the user once how a finished request of one fileset went (by default the
    // application's result reporting).
    using StatusReporter = std::function<void(const FilesetModel &fileset)>;

    explicit HomeScreenUtils(QObject *parent = nullptr);
    ~HomeScreenUtils() override;

    SearchAndFilter &searchAndFilter() { return m_searchAndFilter; }
    const SearchAndFilter &searchAndFilter() const { return m_searchAndFilter; }
    bool isLoading() const { return m_runningFetches > 0 || m_beforeFirstFetch; }
    const std::optional<ApiErrorMessage> &apiErrorMessage() const { return m_apiErrorMessage; }
    bool hasApiError() const { return m_apiErrorMessage.has_value(); }
    const QList<FilesetModel> &filesets() const { return m_filesets; }
    const std::optional<FilesetCategories> &categories() const { return m_categories; }
    ServerApi *serverApi() const;
    const CancelTokenPtr &cancelToken() const { return m_cancelToken; }
    Navigator *navigator() const;

    // Where the details screen of a fileset lives; the page gets `fileset` (a FilesetModel),
    // `filesetRevisionId` and `title`.
    static QUrl detailPageUrl();

    // For tests: another navigator than the app's, another way to report results.
    void setNavigator(Navigator *navigator);
    void setStatusReporter(StatusReporter reporter) { m_statusReporter = std::move(reporter); }

    // Loads the filesets and categories (both requests at once), sorts the catalog, offers
    // the catalog's types in the type filter, drops filters that lead nowhere any more and
    // reports finished requests. `onSuccess` runs after a successful fetch; `onLocked` when
    // the device is locked or missing. A cancelled fetch changes nothing; any other daemon
    // failure sets apiErrorMessage. Failures outside the daemon family are passed on.
    QCoro::Task<void> fetchFilesets(Handler onSuccess, Handler onLocked);

    // Opens the details screen of `fileset` and completes when it has been closed.
    QCoro::Task<void> pushDetailPage(const FilesetModel &fileset);

Q_SIGNALS:
    void isLoadingChanged();
    void apiErrorMessageChanged();
    // `filesets` and `categories` were replaced.
    void catalogChanged();

protected:
    // The first half of start-up: the daemon API (`api`, or the shared one when null), its
    // cancel token, and the rebuild on every filter change.
    void initHomeScreenUtils(ServerApi *api);
    // Cancels the token and stops listening to the filters. Nothing a fetch brings back
    // afterwards is used.
    void disposeHomeScreenUtils();
    bool isMounted() const { return m_mounted; }
    // Also set by checks beside the catalog fetch (the VPP invitations on an empty catalog).
    void setApiErrorMessage(std::optional<ApiErrorMessage> message);

    virtual void rerender() = 0;

private:
    void onFiltersChanged();
    void fetchStarted();
    void fetchEnded();
    void applyCatalog(QList<FilesetModel> filesets, QList<FilesetCategoryModel> categories);

    SearchAndFilter m_searchAndFilter;
    int m_runningFetches = 0;
    bool m_beforeFirstFetch = false;
    std::optional<ApiErrorMessage> m_apiErrorMessage;
    QList<FilesetModel> m_filesets;
    // The list the last catalog put in place came from, as the daemon API gave it.
    std::optional<QList<FilesetModel>> m_appliedList;
    std::optional<FilesetCategories> m_categories;
    // The home screen lives for the whole run: a category missing on every state is told once.
    MissingCategoryReports m_missingCategoryReports;
    CancelTokenPtr m_cancelToken;
    QPointer<ServerApi> m_serverApi;
    Subscriber m_rerenderer;
    QPointer<Navigator> m_navigator;
    StatusReporter m_statusReporter;
    bool m_mounted = false;
    // While a fetch puts its result in place, filter changes it causes wait for one
    // rebuild at the end.
    bool m_applyingCatalog = false;
    bool m_rerenderWanted = false;
};

} // namespace kiosk
