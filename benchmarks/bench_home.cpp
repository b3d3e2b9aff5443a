// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen at catalog sizes of 1,000 and 10,000 filesets, end to end: a fake daemon
// on a loopback socket sends controller states to the real daemon API, and the home screen
// is loaded offscreen (window 1920x1080) against it.
//
// Figures (milliseconds, median of the rounds, best and the first round); for the two
// appList figures also the part up to the model being updated, before the frame (which
// makes the delegates of the cards that come into view):
// - "catalog arrives": from the daemon API's appList event (a listener connected before the
//   screen's) to the filtered list model holding the catalog and the next frame rendered, for
//   a state of N filesets following an empty one: the fetch (records to view models),
//   sort, categories, filters, the model's inserts and one frame.
// - "one status changed": the same for a state in which one fileset changed its status, the
//   everyday update: the fetch runs again and the model changes by one row.
// - "search term, narrowing" / "widening": from the search term being set (what the search
//   field's debouncer does 300 ms after the last keystroke) to the filtered list rendered.
//   "keystroke" adds that: from a key typed into the field to the list rendered, debounce
//   included.
// - "filter alone": getFilteredFilesets for the narrowing term on the same catalog.
//
// Then the catalog list's own figures at 1,000 filesets with 20 KB icons (bench_home_list.h):
// first screenful, scrolling, memory over 100 states.
//
// Usage: bench_home [rounds=9]   (BENCH_HOME_LIST_ONLY=1: only the list's figures)

#include "app/qml_module_import.h"

#include "catalog/search_and_filter/fileset_matching.h"
#include "l10n/translate.h"
#include "models/fileset_list_model.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/qml_scene.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"
#include "ui/navigation/navigator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kiosk;
using namespace kiosk::test;

namespace {

const char *const words[] = {"Office", "Editor", "Browser", "Backup", "Terminal", "Photo", "Studio", "Mail",
                             "Chat", "Compiler", "Viewer", "Player", "Sync", "Notes", "Calendar", "Maps",
                             "Security", "Update", "Driver", "Profile", "Toolkit", "Design", "Reader", "Manager"};
constexpr int categoryCount = 60;
constexpr int iconCount = 40;

// A small distinct PNG per icon number, as Base64.
QByteArray iconBase64(int index)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

QByteArray categoriesJson()
{
    QList<QByteArray> items;
    for (int id = 1; id <= categoryCount; ++id) {
        const int parent = id > 12 ? 1 + (id % 12) : 0;
        items.append("{\"id\":" + QByteArray::number(id) + ",\"parentId\":" + QByteArray::number(parent)
                     + ",\"name\":\"Category " + QByteArray::number(id) + "\",\"iconData\":\"assets/icons/grid.svg\"}");
    }
    return ",\"categoryResponse\":{\"categories\":[" + items.join(',') + "]}";
}

// A catalog of `count` filesets; `changed` (if not -1) reports INSTALLED instead of its
// usual status.
QByteArray stateOf(int count, int changed, const QList<QByteArray> &icons)
{
    QList<QByteArray> filesets;
    filesets.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray title = QByteArray(words[i % std::size(words)]) + ' ' + words[(i / 7) % std::size(words)] + ' '
            + QByteArray::number(i);
        const bool installed = (i % 3 == 0) != (i == changed);
        filesets.append("{\"filesetId\":" + QByteArray::number(100000 + i) + ",\"filesetRevisionId\":"
                        + QByteArray::number(200000 + i) + ",\"status\":\"" + (installed ? "INSTALLED" : "NOT_INSTALLED")
                        + "\",\"kioskInfo\":{\"title\":\"" + title + "\",\"categoryId\":"
                        + QByteArray::number(1 + i % categoryCount) + ",\"iconData\":\"" + icons.at(i % icons.size())
                        + "\",\"description\":\"<p>About <b>" + title + "</b></p>\"},"
                        + "\"installability\":\"Installable\",\"uninstallability\":\"Uninstallable\"}");
    }
    StateFlags flags;
    flags.extra = categoriesJson();
    return controllerStateEnvelope(filesets, flags);
}

struct Figures {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const char *what) const
    {
        if (ms.empty()) {
            std::printf("  %-58s (no figures)\n", what);
            return;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        std::printf("  %-58s median %8.2f ms  best %8.2f ms  first %8.2f ms\n", what, sorted[sorted.size() / 2],
                    sorted.front(), ms.front());
    }
};

// Runs the event loop until `done` holds (checked after every event batch), at most 60 s.
// Objects given to deleteLater() are deleted after each batch, as the application's running
// loop does: processEvents() called outside any loop never deletes them, so without this a
// benchmark would keep every delegate it ever made.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

bool waitFor(const bool &done)
{
    return waitFor([&done] { return done; });
}

class HomeBench {
public:
    HomeBench(int filesets, int rounds) : m_count(filesets), m_rounds(rounds)
    {
        for (int i = 0; i < iconCount; ++i)
            m_icons.append(iconBase64(i));
    }

    bool run()
    {
        TessdLink link;
        ServiceRegistry registry;
        registry.registerInstance<ServerApi>(link.api.get());
        Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/bench/home.qml"))));

        // Connected before the screen's own listener, so it runs first.
        QElapsedTimer clock;
        clock.start();
        qint64 appListAt = -1;
        QObject::connect(link.api.get(), &ServerApi::updated, [&](ServerUpdate update) {
            if (update == ServerUpdate::appList && appListAt < 0)
                appListAt = clock.nsecsElapsed();
        });

        link->init();
        if (!waitFor([&] { return link->socketConnected(); })) {
            std::fprintf(stderr, "the daemon API did not connect\n");
            return false;
        }
        QmlScene scene(QSize(1920, 1080));
        QQuickItem *root = scene.load(QStringLiteral("DesktopHomeScreen { anchors.fill: parent }"));
        if (!root) {
            std::fprintf(stderr, "the home screen did not load: %s\n", qPrintable(scene.errors()));
            return false;
        }
        auto *home = root->property("state").value<DesktopHomeScreenState *>();
        QQuickWindow *window = &scene.view();

        // The list is rendered: the first frame swapped after the model was updated.
        qint64 modelAt = -1;
        qint64 frameAt = -1;
        bool finished = false;
        std::function<bool()> modelReady;
        // Checked when the list was rebuilt and when the loading flag went down (the count in
        // the top bar shows "-" until then).
        auto checkReady = [&] {
            if (modelAt < 0 && modelReady && modelReady()) {
                modelAt = clock.nsecsElapsed();
                window->update();
            }
        };
        QObject::connect(home, &DesktopHomeScreenState::filtersChanged, checkReady);
        QObject::connect(home, &DesktopHomeScreenState::isLoadingChanged, checkReady);
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (modelAt >= 0 && frameAt < 0) {
                frameAt = clock.nsecsElapsed();
                finished = true;
            }
        });
        auto arm = [&](std::function<bool()> ready) {
            appListAt = modelAt = frameAt = -1;
            finished = false;
            modelReady = std::move(ready);
        };
        auto sendAndMeasure = [&](const QByteArray &state, std::function<bool()> ready, Figures *figures,
                                  Figures *modelFigures = nullptr) {
            arm(std::move(ready));
            link.daemon.send(state);
            if (!waitFor(finished)) {
                std::fprintf(stderr, "no rendered list: %d shown, loading %d, appList %lld, model %lld, frame %lld, connected %d, filesets %lld\n",
                             home->itemCount(), int(home->isLoading()), appListAt, modelAt, frameAt,
                             int(link->socketConnected()), (long long)home->catalog().filesets().size());
                return false;
            }
            if (figures)
                figures->add(double(frameAt - appListAt) / 1e6);
            if (modelFigures)
                modelFigures->add(double(modelAt - appListAt) / 1e6);
            return true;
        };

        const QByteArray empty = controllerStateEnvelope({}, [] {
            StateFlags flags;
            flags.extra = categoriesJson();
            return flags;
        }());
        const QByteArray full = stateOf(m_count, -1, m_icons);
        const QByteArray oneChanged = stateOf(m_count, 1, m_icons);
        auto hasAll = [&] { return home->itemCount() == m_count && !home->isLoading(); };
        auto isEmpty = [&] { return home->itemCount() == 0 && !home->isLoading(); };

        std::printf("%d filesets (%s renderer, %d categories, %d distinct icons, state %.1f MB):\n", m_count,
                    window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware",
                    categoryCount, iconCount, double(full.size()) / 1e6);

        Figures arrives, arrivesModel, status, statusModel, narrowing, widening, keystroke, filterAlone;
        // The first state of the run is the kiosk's first one; the screen starts with it.
        if (!sendAndMeasure(full, hasAll, nullptr))
            return false;
        for (int round = 0; round < m_rounds; ++round) {
            if (!sendAndMeasure(empty, isEmpty, nullptr) || !sendAndMeasure(full, hasAll, &arrives, &arrivesModel))
                return false;
        }
        for (int round = 0; round < m_rounds; ++round) {
            const QByteArray &next = round % 2 == 0 ? oneChanged : full;
            if (!sendAndMeasure(next, hasAll, &status, &statusModel))
                return false;
        }

        // Search: the term set as the debouncer sets it.
        const QString term = QStringLiteral("ed");
        SearchAndFilter probe;
        probe.search.set(term);
        const FilesetCategories *tree = home->catalog().categories() ? &*home->catalog().categories() : nullptr;
        const int expected = int(getFilteredFilesets(home->catalog().filesets(), probe, tree).size());
        for (int round = 0; round < m_rounds; ++round) {
            for (const bool narrow : {true, false}) {
                arm([&, narrow] { return home->itemCount() == (narrow ? expected : m_count); });
                const qint64 start = clock.nsecsElapsed();
                home->setSearchTerm(narrow ? term : QString());
                if (!waitFor(finished))
                    return false;
                (narrow ? narrowing : widening).add(double(frameAt - start) / 1e6);
            }
        }

        // A real keystroke into the field: the debounce's pause, then the same work.
        QQuickItem *field = scene.find(QStringLiteral("searchField"));
        field->forceActiveFocus();
        for (int round = 0; round < std::min(m_rounds, 3); ++round) {
            arm([&] { return home->searchTerm() == QStringLiteral("e"); });
            const qint64 start = clock.nsecsElapsed();
            QTest::keyClick(window, 'e');
            if (!waitFor(finished))
                return false;
            keystroke.add(double(frameAt - start) / 1e6);
            arm([&] { return home->itemCount() == m_count; });
            QTest::keyClick(window, Qt::Key_Escape);
            if (!waitFor(finished))
                return false;
        }

        for (int round = 0; round < 51; ++round) {
            QElapsedTimer timer;
            timer.start();
            const QList<FilesetModel> shown = getFilteredFilesets(home->catalog().filesets(), probe, tree);
            filterAlone.add(double(timer.nsecsElapsed()) / 1e6);
            if (shown.size() != expected)
                return false;
        }

        arrives.print("catalog arrives: appList -> model + frame");
        arrivesModel.print("  of which appList -> model updated");
        status.print("one status changed: appList -> model + frame");
        statusModel.print("  of which appList -> model updated");
        narrowing.print(qPrintable(u"search term \"" + term + u"\" set -> list rendered (" + QString::number(expected)
                                   + u" shown)"));
        widening.print("search term cleared -> list rendered");
        keystroke.print("keystroke -> list rendered (300 ms debounce in)");
        filterAlone.print("filter alone (getFilteredFilesets)");
        return true;
    }

private:
    int m_count;
    int m_rounds;
    QList<QByteArray> m_icons;
};

#include "bench_home_list.h"

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const bool listOnly = qEnvironmentVariableIsSet("BENCH_HOME_LIST_ONLY");
    for (const int count : {1000, 10000}) {
        if (listOnly)
            break;
        HomeBench bench(count, rounds);
        if (!bench.run())
            return 1;
    }
    if (!listbench::runListFigures(rounds))
        return 1;
    return 0;
}
