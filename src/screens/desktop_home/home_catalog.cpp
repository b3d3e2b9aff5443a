// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_catalog.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "catalog/search_and_filter/fileset_sort.h"
#include "services/service_registry.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "utils/logging.h"

#include <memory>

namespace kiosk {

HomeCatalog::HomeCatalog(QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[Desktop Home Screen] ")))
    , m_statusReporter([](const FilesetModel &fileset) { reportFilesetStatus(fileset); })
{
    connect(this, &HomeCatalog::catalogChanged, this, [this] { m_categoriesModel.setCategories(categories()); });
    // After a failed fetch the sidebar shows only the made-up entry.
    connect(this, &HomeCatalog::apiErrorMessageChanged, this, [this] {
        m_categoriesModel.setCategories(hasApiError() ? std::nullopt : categories());
    });
}

HomeCatalog::~HomeCatalog()
{
    dispose();
}

ServerApi *HomeCatalog::serverApi() const
{
    return m_serverApi;
}

void HomeCatalog::attach(ServerApi *api)
{
    if (m_mounted)
        return;
    m_serverApi = api;
    if (!m_serverApi)
        m_serverApi = ServiceRegistry::findCurrent<ServerApi>();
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

void HomeCatalog::dispose()
{
    if (!m_mounted)
        return;
    m_mounted = false;
    if (m_cancelToken)
        m_cancelToken->cancel();
    m_searchAndFilter.removeSubscriber(m_rerenderer);
}

void HomeCatalog::onFiltersChanged()
{
    if (m_applyingCatalog) {
        m_rerenderWanted = true;
        return;
    }
    rerender();
}

void HomeCatalog::setApiErrorMessage(std::optional<ApiErrorMessage> message)
{
    if (m_apiErrorMessage == message)
        return;
    m_apiErrorMessage = message;
    Q_EMIT apiErrorMessageChanged();
}

void HomeCatalog::fetchStarted()
{
    const bool before = isLoading();
    ++m_runningFetches;
    m_beforeFirstFetch = false;
    if (isLoading() != before)
        Q_EMIT isLoadingChanged();
}

void HomeCatalog::fetchEnded()
{
    const bool before = isLoading();
    if (m_runningFetches > 0)
        --m_runningFetches;
    if (isLoading() != before)
        Q_EMIT isLoadingChanged();
}
void HomeCatalog::applyCatalog(QList<FilesetModel> filesets, QList<FilesetCategoryModel> categories)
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

QCoro::Task<void> HomeCatalog::fetchFilesets(Handler onSuccess, Handler onLocked)
{
    const QPointer<HomeCatalog> self(this);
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

void HomeCatalog::rerender()
{
    const std::optional<FilesetCategories> &tree = categories();
    HomeSections sections =
        homeSections(filesets(), searchAndFilter(), tree ? &*tree : nullptr, m_featuredIds, m_searchIndex);
    m_searchIndex.keepOnly(filesets());
    // Told once for each set of ids that is not in the catalog.
    const bool hasCatalog = !filesets().isEmpty();
    if (hasCatalog && !sections.unknownFeaturedIds.isEmpty()
        && sections.unknownFeaturedIds != m_reportedUnknownFeatured) {
        QStringList ids;
        for (const qint64 id : std::as_const(sections.unknownFeaturedIds))
            ids.append(QString::number(id));
        m_logger->i(u"Featured fileset ids not in the catalog, left out: " + ids.join(QStringLiteral(", ")));
    }
    if (hasCatalog && (!sections.featured.isEmpty() || !sections.unknownFeaturedIds.isEmpty()))
        m_reportedUnknownFeatured = sections.unknownFeaturedIds;
    m_alsoFoundStart = sections.alsoFoundStart;
    m_featuredModel.setFilesets(std::move(sections.featured));
    m_filesetsModel.setFilesets(std::move(sections.listed));
    m_categoriesModel.setSelectedCategory(searchAndFilter().category.value());
    Q_EMIT rebuilt();
}

void HomeCatalog::setFeaturedFilesetIds(QList<qint64> ids)
{
    if (ids == m_featuredIds)
        return;
    m_featuredIds = std::move(ids);
    m_reportedUnknownFeatured.clear();
    rerender();
}

} // namespace kiosk
