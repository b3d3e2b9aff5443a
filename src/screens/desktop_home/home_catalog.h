// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/api_error_message.h"
#include "api/cancel_token.h"
#include "catalog/search_and_filter/home_sections.h"
#include "catalog/search_and_filter/search_and_filter.h"
#include "models/category_tree_model.h"
#include "models/fileset_categories.h"
#include "models/fileset_list_model.h"
#include "models/fileset_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace kiosk {

class PrefixLogger;
class ServerApi;

// The home screen's catalog: the fetch from the daemon API, the search and filters, and the
// pass from what a fetch brought back to the models the view shows (the filtered list, the
// featured list, the category tree).
//
// The catalog (`filesets`, sorted) and the trimmed `categories` keep their last good values
// during a fetch and after a failed one. Fetches are not serialised: each one that
// completes puts its own result in place (the last to complete wins), and `isLoading` stays
// true until every fetch started has ended (and, with a daemon API, from the start until
// the first fetch has ended: the screen shows its loading state before it asks). A fetch
// that brings back the very list put in place last (the daemon API's list of the same state)
// changes nothing and rebuilds nothing. After dispose() nothing a fetch brings back is used.
//
// The models are rebuilt (`rebuilt`) on every change of a filter and once after each
// completed fetch (filter resets made by the fetch included).
class HomeCatalog : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    // Tells the user once how a finished request of one fileset went (by default the
    // application's result reporting).
    using StatusReporter = std::function<void(const FilesetModel &fileset)>;

    explicit HomeCatalog(QObject *parent = nullptr);
    ~HomeCatalog() override;

    // The daemon API (`api`, or the shared one when null), its cancel token, and the rebuild
    // on every filter change.
    void attach(ServerApi *api);
    // Cancels the token and stops listening to the filters. Nothing a fetch brings back
    // afterwards is used.
    void dispose();
    bool isMounted() const { return m_mounted; }

    SearchAndFilter &searchAndFilter() { return m_searchAndFilter; }
    const SearchAndFilter &searchAndFilter() const { return m_searchAndFilter; }
    bool isLoading() const { return m_runningFetches > 0 || m_beforeFirstFetch; }
    const std::optional<ApiErrorMessage> &apiErrorMessage() const { return m_apiErrorMessage; }
    bool hasApiError() const { return m_apiErrorMessage.has_value(); }
    // Also set by checks beside the catalog fetch (the VPP invitations on an empty catalog).
    void setApiErrorMessage(std::optional<ApiErrorMessage> message);
    const QList<FilesetModel> &filesets() const { return m_filesets; }
    const std::optional<FilesetCategories> &categories() const { return m_categories; }
    ServerApi *serverApi() const;
    const CancelTokenPtr &cancelToken() const { return m_cancelToken; }

    FilesetListModel *filesetsModel() { return &m_filesetsModel; }
    const FilesetListModel *filesetsModel() const { return &m_filesetsModel; }
    FilesetListModel *featuredModel() { return &m_featuredModel; }
    const FilesetListModel *featuredModel() const { return &m_featuredModel; }
    CategoryTreeModel *categoriesModel() { return &m_categoriesModel; }
    // The index in filesetsModel of the first fileset found only by its publisher or
    // description; -1 when none.
    int alsoFoundStart() const { return m_alsoFoundStart; }
    // The branding's featured fileset ids (the UI settings set them).
    void setFeaturedFilesetIds(QList<qint64> ids);

    // Another way to report results (tests).
    void setStatusReporter(StatusReporter reporter) { m_statusReporter = std::move(reporter); }

    // Loads the filesets and categories (both requests at once), sorts the catalog, offers
    // the catalog's types in the type filter, drops filters that lead nowhere any more and
    // reports finished requests. `onSuccess` runs after a successful fetch; `onLocked` when
    // the device is locked or missing. A cancelled fetch changes nothing; any other daemon
    // failure sets apiErrorMessage. Failures outside the daemon family are passed on.
    QCoro::Task<void> fetchFilesets(Handler onSuccess, Handler onLocked);

    // Rebuilds the models from the catalog and the filters: one filter pass.
    void rerender();

Q_SIGNALS:
    void isLoadingChanged();
    void apiErrorMessageChanged();
    // `filesets` and `categories` were replaced.
    void catalogChanged();
    // The models were rebuilt (the filters, the featured list or the catalog changed).
    void rebuilt();

private:
    void onFiltersChanged();
    void fetchStarted();
    void fetchEnded();
    void applyCatalog(QList<FilesetModel> filesets, QList<FilesetCategoryModel> categories);

    std::unique_ptr<PrefixLogger> m_logger;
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
    StatusReporter m_statusReporter;
    bool m_mounted = false;
    // While a fetch puts its result in place, filter changes it causes wait for one
    // rebuild at the end.
    bool m_applyingCatalog = false;
    bool m_rerenderWanted = false;

    FilesetListModel m_filesetsModel;
    FilesetListModel m_featuredModel;
    SecondarySearchIndex m_searchIndex;
    QList<qint64> m_featuredIds;
    QList<qint64> m_reportedUnknownFeatured;
    int m_alsoFoundStart = -1;
    CategoryTreeModel m_categoriesModel;
};

} // namespace kiosk
