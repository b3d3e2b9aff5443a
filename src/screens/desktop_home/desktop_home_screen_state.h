// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_update.h"
#include "data/ui_settings_model.h"
#include "l10n/wording.h"
#include "models/category_tree_model.h"
#include "models/fileset_list_model.h"
#include "screens/desktop_home/desktop_sidebar_scroll_utils.h"
#include "screens/desktop_home/home_catalog.h"
#include "screens/desktop_home/home_frame.h"
#include "screens/desktop_home/home_notifications.h"
#include "screens/desktop_home/home_split_controller.h"
#include "ui/deep_link_queue.h"
#include "ui/navigation/route.h"
#include "ui/navigation/route_observer.h"
#include "utils/logging.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kiosk {

class Navigator;

// The home screen's controller, as the view sees it: when to fetch and what follows from a
// fetch; the locked/missing-device notice; the banner; the way to the details and information
// screens; the links; the sizes of the split view and the sidebar's scrolling. The work is
// done by three collaborators it owns:
// - HomeCatalog: the fetch, the search and filters, and the list, featured and category
//   models (the list handed to QML, `filesetsModel`, is the filtered catalog and changes by
//   the rows that changed; it is filtered once per change of a filter and once per
//   completed fetch);
// - HomeFrame: the branding handed to the frame, the tray icon and the window title;
// - HomeNotifications: the user notifications and the VPP invitations check.
//
// The view makes it (componentComplete starts it) and hands it the frame's objects; tests
// make it with a daemon API and call initState() themselves.
class DesktopHomeScreenState : public QObject, public QQmlParserStatus, public RouteAware {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last fetch failed: the list area shows the failed-to-load view.
    Q_PROPERTY(bool hasApiError READ hasApiError NOTIFY apiErrorMessageChanged)
    Q_PROPERTY(kiosk::FilesetListModel *filesetsModel READ filesetsModel CONSTANT)
    Q_PROPERTY(kiosk::CategoryTreeModel *categoriesModel READ categoriesModel CONSTANT)
    // The number of filesets shown (after the filters).
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    // The same, written with the language's digit grouping ("10,000").
    Q_PROPERTY(kiosk::Wording itemCountText READ itemCountText NOTIFY itemCountChanged)
    // The branding's featured filesets, shown first under "Featured" (only for all
    // categories with no search and no filter; empty otherwise).
    Q_PROPERTY(kiosk::FilesetListModel *featuredModel READ featuredModel CONSTANT)
    Q_PROPERTY(bool hasFeatured READ hasFeatured NOTIFY filtersChanged)
    // The index in filesetsModel of the first fileset found only by its publisher or
    // description (the list's second section); -1 when none.
    Q_PROPERTY(int alsoFoundStart READ alsoFoundStart NOTIFY filtersChanged)
    // The selected category's name; empty for all categories.
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY filtersChanged)
    // "Results in <category>" while searching in a category; empty otherwise.
    Q_PROPERTY(kiosk::Wording resultsHint READ resultsHint NOTIFY filtersChanged)
    Q_PROPERTY(QString searchTerm READ searchTerm NOTIFY filtersChanged)
    Q_PROPERTY(bool hasSearchTerm READ hasSearchTerm NOTIFY filtersChanged)
    // A FilesetType value; 0 (all) while the type filter is empty.
    Q_PROPERTY(int typeFilter READ typeFilter NOTIFY filtersChanged)
    // -1 while the status filter is empty, else 0 installed, 1 not installed.
    Q_PROPERTY(int statusFilter READ statusFilter NOTIFY filtersChanged)
    // The type drop-down: all types, then the catalog's types in menu order; each entry a
    // map of label, icon (asset path) and type (FilesetType value).
    Q_PROPERTY(QVariantList typeFilterOptions READ typeFilterOptions NOTIFY typeFilterOptionsChanged)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY bannerChanged)
    // The ConnectionStatus the banner reports (only meaningful while it is visible).
    Q_PROPERTY(int bannerStatus READ bannerStatus NOTIFY bannerChanged)
    // The locked-device notice is on top: nothing is drawn behind it.
    Q_PROPERTY(bool bodyHidden READ bodyHidden NOTIFY bodyHiddenChanged)
    Q_PROPERTY(double horizontalScrollExtent READ horizontalScrollExtent NOTIFY horizontalScrollExtentChanged)
    Q_PROPERTY(double sidebarWidth READ sidebarWidth NOTIFY splitChanged)

    Q_PROPERTY(kiosk::DesktopSystemTray *tray READ tray WRITE setTray NOTIFY frameObjectsChanged)
    Q_PROPERTY(kiosk::DesktopWindowManager *windowManager READ windowManager WRITE setWindowManager NOTIFY frameObjectsChanged)
    // The screen's own page route, for the route observer.
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY frameObjectsChanged)

public:
    // For QML: the shared daemon API, taken when the view is complete.
    explicit DesktopHomeScreenState(QObject *parent = nullptr);
    // With a given daemon API (tests); initState() is then the caller's.
    DesktopHomeScreenState(ServerApi *api, QObject *parent);
    ~DesktopHomeScreenState() override;

    // ---- Collaborators --------------------------------------------------------------------
    HomeCatalog &catalog() { return m_catalog; }
    const HomeCatalog &catalog() const { return m_catalog; }
    HomeFrame &frame() { return m_frame; }
    HomeNotifications &notifications() { return m_notifications; }

    // ---- Lifecycle ---------------------------------------------------------------------
    // Takes the services, listens to the filters and the sidebar's scroll view, starts
    // asyncInit(). The catalog is fetched once the first frame has been drawn.
    void initState();
    // After the first frame: the first fetch, the first VPP check and the VPP timer.
    Q_INVOKABLE void onFirstFrame();
    // Lets go of everything that listens: update subscription, timer, route observer,
    // scroll view, cancel token, filters. Also done on destruction.
    Q_INVOKABLE void dispose();

    QCoro::Task<void> asyncInit();
    QCoro::Task<void> getUiSettings();
    QCoro::Task<void> fetchData();
    // The catalog fetch with the device notice as success/locked handlers, then the tray
    // icon's visibility.
    QCoro::Task<void> getFilesets();

    // ---- Device notice -----------------------------------------------------------------
    Q_INVOKABLE void showLockedModal();
    Q_INVOKABLE void hideLockedModal();
    static QUrl lockedDeviceModalUrl();

    // ---- Navigation ----------------------------------------------------------------------
    Navigator *navigator() const;
    // Another navigator than the app's (tests).
    void setNavigator(Navigator *navigator);
    // Where the details screen of a fileset lives; the page gets `fileset` (a FilesetModel),
    // `filesetRevisionId` and `title`.
    static QUrl detailPageUrl();
    // Opens the details screen of `fileset` and completes when it has been closed.
    QCoro::Task<void> pushDetailPage(const FilesetModel &fileset);
    Q_INVOKABLE void pushDetailPageForRow(int row);
    Q_INVOKABLE void pushFeaturedDetailPage(int row);
    Q_INVOKABLE void pushDesktopInformationScreen();
    static QUrl informationPageUrl();
    void didPopNext() override;

    // ---- Links ----------------------------------------------------------------------------
    // Opens the link waiting in the shared DeepLinkQueue (see there) once a controller state
    // is there; a link that came earlier waits for it. A fileset's details (its current
    // revision), a category selected on the home screen, or the information screen; a
    // target not in the catalog opens nothing (a WARNING, and a message for a fileset).
    void openPendingDeepLink();
    void openDeepLink(const DeepLink &link);
    void setDeepLinkQueue(DeepLinkQueue *queue);

    // ---- Search and filters ---------------------------------------------------------------
    Q_INVOKABLE void setSearchTerm(const QString &term);
    Q_INVOKABLE void setTypeFilter(int type);
    Q_INVOKABLE void setStatusFilter(int status);
    // A tap on a category row: selects it (the made-up entry clears the filter).
    Q_INVOKABLE void selectCategory(int row);
    // Expands or collapses a category row with children; false for one without.
    Q_INVOKABLE bool toggleCategory(int row);
    Q_INVOKABLE bool setCategoryExpanded(int row, bool expanded);
    // "Search all categories": drops the category filter, keeps the search text.
    Q_INVOKABLE void searchAllCategories();

    // ---- Split view and sidebar scrolling ---------------------------------------------------
    // The split view's sizes for a window this wide (proportional resize, minimums).
    Q_INVOKABLE void layoutForWidth(double windowWidth);
    Q_INVOKABLE void dragDivider(double sidebarWidth);
    Q_INVOKABLE void attachHorizontalScrollController(QQuickItem *view);
    Q_INVOKABLE void syncHorizontalScrollWidth();

    // ---- Properties ------------------------------------------------------------------------
    bool isLoading() const { return m_catalog.isLoading(); }
    bool hasApiError() const { return m_catalog.hasApiError(); }
    FilesetListModel *filesetsModel() { return m_catalog.filesetsModel(); }
    CategoryTreeModel *categoriesModel() { return m_catalog.categoriesModel(); }
    int itemCount() const { return m_catalog.filesetsModel()->count(); }
    Wording itemCountText() const;
    FilesetListModel *featuredModel() { return m_catalog.featuredModel(); }
    bool hasFeatured() const { return m_catalog.featuredModel()->count() > 0; }
    int alsoFoundStart() const { return m_catalog.alsoFoundStart(); }
    QString selectedCategoryName() const;
    Wording resultsHint() const;
    QString searchTerm() const;
    bool hasSearchTerm() const { return searchAndFilter().search.isNotEmpty(); }
    int typeFilter() const;
    int statusFilter() const;
    QVariantList typeFilterOptions() const;
    bool bannerVisible() const { return m_bannerStatus.has_value(); }
    int bannerStatus() const { return m_bannerStatus ? int(*m_bannerStatus) : -1; }
    bool bodyHidden() const { return m_bodyHidden; }
    double horizontalScrollExtent() const { return m_scroll.horizontalScrollExtent(); }
    double sidebarWidth() const { return m_split.sidebarWidth(); }

    DesktopSystemTray *tray() const { return m_frame.tray(); }
    void setTray(DesktopSystemTray *tray);
    DesktopWindowManager *windowManager() const { return m_frame.windowManager(); }
    void setWindowManager(DesktopWindowManager *windowManager);
    Route *route() const { return m_route; }
    void setRoute(Route *route);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void isLoadingChanged();
    void apiErrorMessageChanged();
    void itemCountChanged();
    void filtersChanged();
    void typeFilterOptionsChanged();
    void bannerChanged();
    void bodyHiddenChanged();
    void horizontalScrollExtentChanged();
    void splitChanged();
    void frameObjectsChanged();
    // The UI settings read from the daemon, for the frame to put in force (theme, logo).
    void uiSettingsReceived(const kiosk::UiSettingsModel &settings);

private:
    void updateBanner();
    void updateBodyHidden();
    void subscribeToRouteObserver();
    void start(QCoro::Task<void> task);

    ServerApi *serverApi() const { return m_catalog.serverApi(); }
    SearchAndFilter &searchAndFilter() { return m_catalog.searchAndFilter(); }
    const SearchAndFilter &searchAndFilter() const { return m_catalog.searchAndFilter(); }

    std::unique_ptr<PrefixLogger> m_logger;
    HomeCatalog m_catalog;
    HomeFrame m_frame;
    HomeNotifications m_notifications;
    DesktopSidebarScrollUtils m_scroll;
    HomeSplitController m_split;
    QPointer<ServerApi> m_givenApi;
    QPointer<Navigator> m_navigator;
    QMetaObject::Connection m_updateSubscription;
    QPointer<Route> m_route;
    QPointer<DeepLinkQueue> m_deepLinks;
    QMetaObject::Connection m_deepLinkSubscription;
    std::optional<ConnectionStatus> m_bannerStatus;
    bool m_bodyHidden = false;
    bool m_initialized = false;
    bool m_firstFrameSeen = false;
    bool m_disposed = false;
};

} // namespace kiosk
