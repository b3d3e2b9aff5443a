// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The catalog list's own figures for bench_home, at 1,000 filesets with distinct icons of
// about 20 KB each. Included by bench_home.cpp after its helpers (stateOf, Figures,
// waitFor), which it uses.
//
// Standalone list (FilesetsList over the home screen's FilesetListModel, window 1920x1080):
// - "first screenful": from the model being given the 1,000 filesets (after an empty list)
//   to the first frame rendered with the cards, and to the frame in which every visible
//   card shows its icon (decoded by the image provider off the window's thread). The first
//   round decodes the icons; later rounds find them decoded.
// - scrolling the whole list programmatically, 120 px a frame: the time from moving the
//   view to the frame rendered (median, 95th percentile, worst), the cards alive at most
//   and at the end, and the rows the view holds.
// Whole home screen against the real daemon API (fake daemon on a loopback socket):
// - VmRSS and RssAnon of this process after the first state, after the second and after 100
//   more states (every other one with one status changed). The process also holds the
//   daemon side: the two state texts it sends (printed) and its socket buffers.

// The headers it needs are included by bench_home.cpp at its top.

namespace listbench {

inline qint64 statusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A PNG of coloured noise (which does not compress): 80x80 pixels give about 20 KB.
inline QByteArray noiseIcon(int index)
{
    QImage image(80, 80, QImage::Format_RGB32);
    QRandomGenerator random(quint32(index + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Spread {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const char *what) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty())
            return;
        std::printf("  %-58s median %8.2f ms  p95 %8.2f ms  worst %8.2f ms  (%zu frames)\n", what,
                    sorted[sorted.size() / 2], sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)],
                    sorted.back(), sorted.size());
    }
};

// The cards in the window's item tree.
inline int cardsAlive(QQuickWindow *window)
{
    int count = 0;
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->objectName().startsWith(u"filesetItem-"))
            ++count;
        pending.append(item->childItems());
    }
    return count;
}

// Whether every card in view shows its icon's image.
inline bool visibleIconsShown(QQuickWindow *window)
{
    QList<QQuickItem *> pending{window->contentItem()};
    int shown = 0;
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->objectName() == u"bytesImage" && item->isVisible()) {
            const QRectF inWindow = item->mapRectToScene(item->boundingRect());
            if (inWindow.intersects(QRectF(QPointF(), window->size()))) {
                if (item->property("status").toInt() != 1 /* Image.Ready */)
                    return false;
                ++shown;
            }
        }
        pending.append(item->childItems());
    }
    return shown > 0;
}

inline bool runStandaloneList(int count, int rounds, const QList<QByteArray> &icons)
{
    const qint64 anonBefore = statusKb("RssAnon");
    QList<FilesetModel> filesets;
    for (int i = 0; i < count; ++i) {
        FilesetModel model = makeFileset(300000 + i, QStringLiteral("%1 %2 %3")
                                                         .arg(QLatin1String(words[i % std::size(words)]),
                                                              QLatin1String(words[(i / 7) % std::size(words)]))
                                                         .arg(i),
                                         FilesetType::app, i % 3 == 0 ? FilesetStatus::installed : FilesetStatus::notInstalled);
        model.categoryName = QStringLiteral("Category %1").arg(1 + i % categoryCount);
        model.icon = SharedBytes(icons.at(i % icons.size()).toBase64());
        model.description = QStringLiteral("<p>About <b>%1</b>: a description of a few lines, as the daemon sends it, "
                                           "with <i>markup</i> &amp; entities.</p><ul><li>One</li><li>Two</li></ul>")
                                .arg(model.title);
        model.installability = FilesetInstallability::installable;
        model.uninstallability = FilesetInstallability::uninstallable;
        filesets.append(std::move(model));
    }

    const qint64 anonModels = statusKb("RssAnon");
    FilesetListModel model;
    QmlScene scene(QSize(1920, 1080));
    scene.engine().rootContext()->setContextProperty(QStringLiteral("benchModel"), &model);
    QQuickItem *list = scene.load(QStringLiteral("FilesetsList { anchors.fill: parent; filesets: benchModel }"));
    if (!list) {
        std::fprintf(stderr, "the list did not load: %s\n", qPrintable(scene.errors()));
        return false;
    }
    QQuickWindow *window = &scene.view();
    QElapsedTimer clock;
    clock.start();
    qint64 lastSwap = -1;
    qint64 lastSync = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { lastSwap = clock.nsecsElapsed(); });
    // After the items are polished (the view makes its delegates then), before the scene is drawn.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] { lastSync = clock.nsecsElapsed(); },
                     Qt::DirectConnection);
    auto nextFrame = [&](qint64 after) {
        window->update();
        return waitFor([&] { return lastSwap > after; });
    };

    std::printf("catalog list alone, %d filesets, %lld distinct icons of %.1f KB on average:\n", count,
                (long long)icons.size(), [&] {
                    double total = 0;
                    for (const QByteArray &icon : icons)
                        total += icon.size();
                    return total / icons.size() / 1024;
                }());
    Figures firstFrame, iconsShown, untilDrawing;
    for (int round = 0; round < rounds; ++round) {
        model.setFilesets({});
        if (!nextFrame(clock.nsecsElapsed()))
            return false;
        const qint64 start = clock.nsecsElapsed();
        model.setFilesets(filesets);
        if (!waitFor([&] { return lastSwap > start && cardsAlive(window) > 0; }))
            return false;
        firstFrame.add(double(lastSwap - start) / 1e6);
        untilDrawing.add(double(lastSync - start) / 1e6);
        if (!waitFor([&] { return visibleIconsShown(window); }))
            return false;
        const qint64 shownAt = clock.nsecsElapsed();
        if (!nextFrame(shownAt))
            return false;
        iconsShown.add(double(lastSwap - start) / 1e6);
    }
    const qint64 anonShown = statusKb("RssAnon");
    firstFrame.print("first screenful: model set -> frame with the cards");
    untilDrawing.print("  of which: cards made and laid out (before drawing)");
    iconsShown.print("first screenful: model set -> frame with their icons");

    // Scrolling from the top to the end, one step a frame.
    QQuickItem *view = scene.find(QStringLiteral("filesetsListView"));
    Spread frames;
    int mostAlive = 0;
    double y = 0;
    const double step = 120;
    for (;;) {
        const double end = view->property("contentHeight").toDouble() - view->height()
            + view->property("originY").toDouble();
        if (y > end)
            break;
        const qint64 start = clock.nsecsElapsed();
        view->setProperty("contentY", y);
        window->update();
        if (!waitFor([&] { return lastSwap > start; }))
            return false;
        frames.add(double(lastSwap - start) / 1e6);
        mostAlive = std::max(mostAlive, cardsAlive(window));
        y += step;
    }
    frames.print("scrolling, 120 px a frame: move -> frame rendered");
    const qint64 anonScrolled = statusKb("RssAnon");
    std::printf("  cards alive while scrolling: at most %d, at the end %d (of %d filesets in %d rows, %d columns)\n",
                mostAlive, cardsAlive(window), count, view->property("count").toInt(),
                list->property("columns").toInt());
    std::printf("  RssAnon: %lld MB before, +%lld MB the 1,000 view models (icon bytes and texts), +%lld MB the list "
                "window with its first screenful, +%lld MB after scrolling through\n",
                anonBefore / 1024, (anonModels - anonBefore) / 1024, (anonShown - anonModels) / 1024,
                (anonScrolled - anonShown) / 1024);
    return true;
}

inline bool runMemoryOverUpdates(int count, const QList<QByteArray> &icons)
{
    QList<QByteArray> base64;
    for (const QByteArray &icon : icons)
        base64.append(icon.toBase64());
    const QByteArray full = stateOf(count, -1, base64);
    const QByteArray oneChanged = stateOf(count, 1, base64);

    TessdLink link;
    ServiceRegistry registry;
    registry.registerInstance<ServerApi>(link.api.get());
    Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/bench/home.qml"))));
    link->init();
    if (!waitFor([&] { return link->socketConnected(); }))
        return false;
    QmlScene scene(QSize(1920, 1080));
    QQuickItem *root = scene.load(QStringLiteral("DesktopHomeScreen { anchors.fill: parent }"));
    if (!root)
        return false;
    const qint64 rss0 = statusKb("VmRSS"), anon0 = statusKb("RssAnon");
    auto *home = root->property("state").value<DesktopHomeScreenState *>();
    QQuickWindow *window = &scene.view();
    int updates = 0;
    QObject::connect(link.api.get(), &ServerApi::updated, [&](ServerUpdate update) {
        if (update == ServerUpdate::appList)
            ++updates;
    });
    auto send = [&](const QByteArray &state) {
        const int before = updates;
        link.daemon.send(state);
        if (!waitFor([&] { return updates > before && home->itemCount() == count && !home->isLoading(); }))
            return false;
        window->update();
        // Let the frame and the deferred clean-ups run.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return true;
    };

    std::printf("whole home screen, %d filesets with %.1f KB icons (state %.1f MB; the benchmark holds two such states "
                "for its fake daemon):\n",
                count, double(icons.first().size()) / 1024, double(full.size()) / 1e6);
    if (!send(full))
        return false;
    const qint64 rss1 = statusKb("VmRSS"), anon1 = statusKb("RssAnon");
    if (!send(oneChanged))
        return false;
    const qint64 rss2 = statusKb("VmRSS"), anon2 = statusKb("RssAnon");
    for (int i = 0; i < 100; ++i) {
        if (!send(i % 2 == 0 ? full : oneChanged))
            return false;
    }
    const qint64 rss100 = statusKb("VmRSS"), anon100 = statusKb("RssAnon");
    std::printf("  VmRSS   screen without a catalog %4lld MB; after the first state %4lld MB, the second %4lld MB, "
                "100 more %4lld MB (VmHWM %lld MB)\n",
                rss0 / 1024, rss1 / 1024, rss2 / 1024, rss100 / 1024, statusKb("VmHWM") / 1024);
    std::printf("  RssAnon screen without a catalog %4lld MB; after the first state %4lld MB, the second %4lld MB, "
                "100 more %4lld MB\n",
                anon0 / 1024, anon1 / 1024, anon2 / 1024, anon100 / 1024);
    std::printf("  cards alive at the end: %d\n", cardsAlive(window));
    return true;
}

inline bool runListFigures(int rounds)
{
    constexpr int count = 1000;
    QList<QByteArray> icons;
    icons.reserve(count);
    for (int i = 0; i < count; ++i)
        icons.append(noiseIcon(i));
    // BENCH_HOME_LIST_PART=memory or =screen runs only that part (to profile one).
    if (qEnvironmentVariable("BENCH_HOME_LIST_PART") == u"memory")
        return runMemoryOverUpdates(count, icons);
    if (qEnvironmentVariable("BENCH_HOME_LIST_PART") == u"screen")
        return runStandaloneList(count, rounds, icons);
    return runStandaloneList(count, rounds, icons) && runMemoryOverUpdates(count, icons);
}

} // namespace listbench
