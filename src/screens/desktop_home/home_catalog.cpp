// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_screen_utils.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "catalog/search_and_filter/fileset_sort.h"
#include "services/service_registry.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "utils/async/completer.h"

#include <memory>

namespace kiosk {

HomeScreenUtils::HomeScreenUtils(QObject *parent)
    : QObject(parent)
    , m_navigator(Navigator::instance())
    , m_statusReporter([](const FilesetModel &fileset) { reportFilesetStatus(fileset); })
{
}

HomeScreenUtils::~HomeScreenUtils()
{
    disposeHomeScreenUtils();
}

ServerApi *HomeScreenUtils::serverApi() const
{
    return m_serverApi;
}

Navigator *HomeScreenUtils::navigator() const
{
    return m_navigator;
}

void HomeScreenUtils::setNavigator(Navigator *navigator)
{
    m_navigator = navigator;
}

QUrl HomeScreenUtils::detailPageUrl()
{
    return routeUrl(RouteName::filesetDetailsPage);
}

void HomeScreenUtils::initHomeScreenUtils(ServerApi *api)
{
    if (m_mounted)
        return;
    m_serverApi = api;
    if (!m_serverApi && ServiceRegistry::hasCurrent())
        m_serverApi = ServiceRegistry::current().find<ServerApi>();
    if (m_serverApi)
        m_cancelToken = m_serverApi->newCancelToken();
    if (m_serverApi && m_runningFetches == 0 && !m_appliedList && !m_beforeFirstFetch) {
        m_beforeFirstFetch = true;
        Q_EMIT isLoadingChanged();
    }
    m_rerenderer = makeSubscriber([this] { onFiltersChanged(); });
    m_searchAndFilter.addSubscriber(m_rerenderer);
    m_mounted = true;
}

void HomeScreenUtils::disposeHomeScreenUtils()
{
    if (!m_mounted)
        return;
    m_mounted = false;
    if (m_cancelToken)
        m_cancelToken->cancel();
    m_searchAndFilter.removeSubscriber(m_rerenderer);
}

void HomeScreenUtils::onFiltersChanged()
{
    if (m_applyingCatalog) {
        m_rerenderWanted = true;
        return;
    }
    rerender();
}

void HomeScreenUtils::setApiErrorMessage(std::optional<ApiErrorMessage> message)
{
    if (m_apiErrorMessage == message)
        return;
    m_apiErrorMessage = message;
    Q_EMIT apiErrorMessageChanged();
}

void HomeScreenUtils::fetchStarted()
{
    const bool before = isLoading();
    ++m_runningFetches;
    m_beforeFirstFetch = false;
    if (isLoading() != before)
        Q_EMIT isLoadingChanged();
}

void HomeScreenUtils::fetchEnded()
{
    const bool before = isLoading();
    if (m_runningFetches > 0)
        --m_runningFetches;
    if (isLoading() != before)
        Q_EMIT isLoadingChanged();
}

void HomeScreenUtils::applyCatalog(QList<FilesetModel> filesets, QList<FilesetCategoryModel> categories)
{
    sortFilesets(filesets);

    m_applyingCatalog = true;
    m_rerenderWanted = false;
    m_searchAndFilter.resetAvailableOptions();
    for (const FilesetModel &fileset : std::as_const(filesets))
        m_searchAndFilter.type.addAvailableOption(fileset.type);

    setApiErrorMessage(std::nullopt);
    // The tree is filled into the category objects, so they are made fresh for it.
    QList<FilesetCategoryPtr> nodes;
    nodes.reserve(categories.size());
    for (FilesetCategoryModel &category : categories)
        nodes.append(std::make_shared<FilesetCategoryModel>(std::move(category)));
    m_categories = trimCategories(nodes, filesets, m_missingCategoryReports);
    m_filesets = std::move(filesets);

    if (m_searchAndFilter.areNotEmpty()) {
        m_searchAndFilter.resetUnavailableFilters();
        const auto &selected = m_searchAndFilter.category.value();
        if (selected && (!m_categories || !m_categories->usedCategories.contains(selected->id)))
            m_searchAndFilter.category.reset();
    }
    m_applyingCatalog = false;
    m_rerenderWanted = false;
    Q_EMIT catalogChanged();
    rerender();
}

QCoro::Task<void> HomeScreenUtils::fetchFilesets(Handler onSuccess, Handler onLocked)
{
    const QPointer<HomeScreenUtils> self(this);
    const QPointer<ServerApi> api = m_serverApi;
    if (!api || !m_mounted)
        co_return;
    const CancelTokenPtr token = m_cancelToken;

    fetchStarted();
    setApiErrorMessage(std::nullopt);
    std::exception_ptr passOn;
    try {
        // Both requests run at once; the categories need no token (they are answered from
        // the same state).
        QCoro::Task<QList<FilesetModel>> filesetsRequest = api->getFilesetsList(token);
        QCoro::Task<QList<FilesetCategoryModel>> categoriesRequest = api->getCategories();
        QList<FilesetModel> filesets = co_await std::move(filesetsRequest);
        QList<FilesetCategoryModel> categories = co_await std::move(categoriesRequest);
        if (self && self->m_mounted) {
            // The list of the state shown already changes nothing in the catalog.
            const bool sameList = m_appliedList && filesets.size() == m_appliedList->size()
                && filesets.constData() == m_appliedList->constData();
            if (!sameList) {
                m_appliedList = filesets;
                applyCatalog(std::move(filesets), std::move(categories));
            }
            // Finished installations and removals are told once, in list order.
            const QList<FilesetModel> shown = m_filesets;
            for (const FilesetModel &fileset : shown) {
                if (!self || !self->m_mounted || !m_statusReporter)
                    break;
                m_statusReporter(fileset);
            }
            if (self && self->m_mounted && onSuccess)
                onSuccess();
        }
    } catch (const ServerApiCancelledException &) {
    } catch (const ServerApiDeviceLockedException &) {
        if (self && self->m_mounted && onLocked)
            onLocked();
    } catch (const ServerApiException &) {
        if (self && self->m_mounted)
            setApiErrorMessage(ApiErrorMessage::failedToFetchData);
    } catch (...) {
        passOn = std::current_exception();
    }
    if (self && self->m_mounted)
        fetchEnded();
    if (passOn)
        std::rethrow_exception(passOn);
}

QCoro::Task<void> HomeScreenUtils::pushDetailPage(const FilesetModel &fileset)
{
    const QPointer<Navigator> navigator = m_navigator;
    if (!navigator || !m_mounted)
        co_return;
    const QPointer<Route> route = navigator->push(
        QVariant::fromValue(detailPageUrl()),
        {{QStringLiteral("fileset"), QVariant::fromValue(withOwnIconText(fileset))},
         {QStringLiteral("filesetRevisionId"), fileset.filesetRevisionId},
         {QStringLiteral("title"), fileset.title}});
    if (!route || !route->isActive())
        co_return;
    // Only the route's connection keeps the completion: a route that goes without being
    // popped (the program ends with the page open) abandons it, and this wait ends instead
    // of waiting for a signal that can no longer come.
    auto popped = std::make_shared<Completer<void>>();
    const Awaitable<void> closed = popped->awaitable();
    connect(route.data(), &Route::popped, route.data(), [popped](const QVariant &) { popped->complete(); });
    popped.reset();
    try {
        co_await closed;
    } catch (const CompleterAbandonedError &) {
    }
}

} // namespace kiosk
