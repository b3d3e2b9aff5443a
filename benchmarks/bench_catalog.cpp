// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Catalog logic at catalog sizes well beyond real ones: filtering and sorting 10,000
// filesets, and converting 1,000 filesets with 20 KB icons twice in a row (as two
// consecutive controller states would). Prints milliseconds; the target for the filters
// and the sort is below 5 ms each. The search that also looks in publishers and
// descriptions is timed over 10,000 filesets with 2 KB descriptions, per keystroke once the
// texts are known (budget 10 ms), and once for the first search that makes them.

#include "api/desktop/store/convert_types.h"
#include "models/fileset_categories.h"
#include "catalog/search_and_filter/fileset_matching.h"
#include "catalog/search_and_filter/fileset_sort.h"
#include "catalog/search_and_filter/home_sections.h"
#include "catalog/search_and_filter/search_and_filter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kiosk;

namespace {

// Builds synthetic data in memory and passes it straight to the catalog functions, with no daemon
// or UI involved. One generator with a fixed seed supplies titles, types, categories, statuses and
// icon bytes in turn, so adding or moving a draw changes all the data after it. The filter and
// sort cases go through measure, which times repeated runs, and print, which reports them with the
// size of the result. The conversion passes are timed once each instead, because they depend on
// what the cache kept from the pass before. Their order therefore matters: first state, next
// state, then a separate empty cache.
struct Timing {
    double medianMs;
    double minMs;
};

// Only work is timed; setup runs before the clock starts in each round. The sorted times give the
// median at index size / 2, which is entry 25 of 51 runs, and the minimum at the front. Runs must
// be at least 1, since both reads need an entry.
Timing measure(int runs, const std::function<void()> &setup, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The filter cases pass nullptr here, and calling an empty std::function would throw.
        if (setup)
            setup();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

// The size comes as a callback because C++ does not fix the order in which arguments are
// evaluated: a plain result.size() next to the measure call could be read before the work had run.
// Here it is called once the timing is complete.
void print(const char *what, const Timing &timing, const std::function<qsizetype()> &resultSize)
{
    std::printf("%-52s median %7.3f ms  min %7.3f ms  (%lld results)\n", what, timing.medianMs, timing.minMs,
                static_cast<long long>(resultSize()));
}

const char *const words[] = {"Office", "Editor", "Browser", "Backup", "Terminal", "Photo", "Studio", "Mail",
                             "Chat", "Compiler", "Viewer", "Player", "Sync", "Notes", "Calendar", "Maps",
                             "Security", "Update", "Driver", "Profile", "Toolkit", "Design", "Reader", "Manager"};

// Joins two to four words, repeats allowed, and appends the index, so different indexes always
// give different titles, such as "Mail Sync Mail 7".
QString title(QRandomGenerator &random, int index)
{
    const int count = 2 + random.bounded(3);
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(QString::fromLatin1(words[random.bounded(int(std::size(words)))]));
    return parts.join(u' ') + u' ' + QString::number(index);
}

// 1,000 categories: root 1 holds a chain 8 levels deep with 4 children per node on the
// first levels (about 500 categories below it); the rest are shallow roots.
QList<FilesetCategoryPtr> makeCategories()
{
    QList<FilesetCategoryPtr> list;
    auto add = [&list](qint64 id, std::optional<qint64> parent) {
        auto category = std::make_shared<FilesetCategoryModel>();
        category->id = id;
        category->name = u"Category " + QString::number(id);
        category->parentId = parent;
        list.append(category);
    };
    qint64 next = 1;
    add(next++, std::nullopt);
    QList<qint64> level{1};
    // Builds the tree level by level, and the id limit ends it before the depth limit does. Ids
    // 2-5, 6-21, 22-85 and 86-341 fill four levels, and 342-499 part of a fifth, which leaves 498
    // categories below root 1. Ids 500-1000 then become roots.
    for (int depth = 0; depth < 8 && next < 500; ++depth) {
        QList<qint64> deeper;
        for (qint64 parent : level) {
            for (int i = 0; i < 4 && next < 500; ++i) {
                deeper.append(next);
                add(next++, parent);
            }
        }
        level = deeper;
    }
    while (next <= 1000)
        add(next++, std::nullopt);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QRandomGenerator random(20240301);

    // ---- 10,000 filesets: filters and sort -------------------------------------------
    const QList<FilesetCategoryPtr> categoryList = makeCategories();
    const FilesetType types[] = {FilesetType::app, FilesetType::app, FilesetType::book, FilesetType::profile,
                                 FilesetType::update};
    const FilesetStatus statuses[] = {FilesetStatus::notInstalled, FilesetStatus::installed,
                                      FilesetStatus::pendingInstallation, FilesetStatus::installationError};
    QList<FilesetModel> filesets;
    filesets.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        FilesetModel model;
        model.filesetRevisionId = i + 1;
        model.title = title(random, i);
        model.type = types[random.bounded(int(std::size(types)))];
        model.categoryId = 1 + random.bounded(1000);
        model.statusModel = std::make_shared<FilesetRequest>();
        model.statusModel->updateStatus(statuses[random.bounded(int(std::size(statuses)))], std::nullopt);
        filesets.append(model);
    }
    const FilesetCategories tree = trimCategories(categoryList, filesets);
    std::printf("catalog: %lld filesets, %lld used categories, root 1 subtree of %lld categories\n",
                static_cast<long long>(filesets.size()), static_cast<long long>(tree.usedCategories.size()),
                static_cast<long long>([&] {
                    std::function<qsizetype(const FilesetCategoryModel &)> count = [&](const FilesetCategoryModel &c) {
                        qsizetype n = 1;
                        for (const auto &[id, child] : c.children)
                            n += count(*child);
                        return n;
                    };
                    return count(*tree.usedCategories.value(1));
                }()));

    QList<FilesetModel> result;
    {
        SearchAndFilter filters;
        filters.search.set(QStringLiteral("e"));
        print("getFilteredFilesets, search \"e\"",
              measure(51, nullptr, [&] { result = getFilteredFilesets(filesets, filters, &tree); }), [&] { return result.size(); });
    }
    {
        SearchAndFilter filters;
        filters.category.set(*tree.usedCategories.value(1));
        print("getFilteredFilesets, category with deep subtree",
              measure(51, nullptr, [&] { result = getFilteredFilesets(filesets, filters, &tree); }), [&] { return result.size(); });
    }
    {
        SearchAndFilter filters;
        filters.category.set(*tree.usedCategories.value(1));
        filters.search.set(QStringLiteral("o"));
        filters.status.set(FilterStatus::notInstalled);
        filters.type.set(FilesetType::app);
        print("getFilteredFilesets, all four filters",
              measure(51, nullptr, [&] { result = getFilteredFilesets(filesets, filters, &tree); }), [&] { return result.size(); });
    }
    {
        QList<FilesetModel> copy;
        print("sortFilesets (keys made once)",
              measure(21, [&] { copy = filesets; copy.detach(); }, [&] { sortFilesets(copy); }), [&] { return copy.size(); });
        print("std::stable_sort with sortNotInstalledUpdatesToTheTop",
              measure(5, [&] { copy = filesets; copy.detach(); },
                      [&] {
                          std::stable_sort(copy.begin(), copy.end(), [](const FilesetModel &a, const FilesetModel &b) {
                              return sortNotInstalledUpdatesToTheTop(a, b) < 0;
                          });
                      }),
              [&] { return copy.size(); });
    }

    // ---- Search in publishers and descriptions: 10,000 filesets, 2 KB descriptions ------
    {
        QList<FilesetModel> described = filesets;
        for (FilesetModel &model : described) {
            QString html = QStringLiteral("<p>");
            while (html.size() < 2048) {
                html += QString::fromLatin1(words[random.bounded(int(std::size(words)))]).toLower();
                html += random.bounded(12) == 0 ? QStringLiteral("</p><p><b>") : QStringLiteral(" ");
            }
            model.description = html + QStringLiteral("</p>");
            model.publisher = QString::fromLatin1(words[random.bounded(int(std::size(words)))]) + u" Ltd";
        }
        SearchAndFilter filters;
        SecondarySearchIndex index;
        HomeSections sections;
        QElapsedTimer first;
        first.start();
        filters.search.set(QStringLiteral("edi"));
        sections = homeSections(described, filters, &tree, {}, index);
        std::printf("%-52s %7.3f ms  (%lld results, the plain texts made)\n", "home sections, first search \"edi\"",
                    double(first.nsecsElapsed()) / 1e6, static_cast<long long>(sections.listed.size()));
        for (const char *typed : {"edit", "editor", "zyxw"}) {
            filters.search.set(QString::fromLatin1(typed));
            const Timing timing = measure(51, nullptr, [&] { sections = homeSections(described, filters, &tree, {}, index); });
            std::printf("home sections, keystroke \"%s\"%*s median %7.3f ms  min %7.3f ms  budget 10 ms  (%lld results, "
                        "%lld also found)\n",
                        typed, int(22 - std::strlen(typed)), "", timing.medianMs, timing.minMs,
                        static_cast<long long>(sections.listed.size()),
                        static_cast<long long>(sections.alsoFoundStart < 0 ? 0
                                                                           : sections.listed.size() - sections.alsoFoundStart));
        }
    }

    // ---- 1,000 filesets with 20 KB icons, converted twice ------------------------------
    QList<KioskFileset> kiosk;
    for (int i = 0; i < 1000; ++i) {
        QByteArray image(20 * 1024, Qt::Uninitialized);
        for (char &byte : image)
            byte = char(random.bounded(256));
        KioskFileset fileset;
        fileset.filesetRevisionId = i + 1;
        fileset.status = KioskFilesetStatus::installed;
        fileset.kioskInfo.title = title(random, i);
        fileset.kioskInfo.categoryId = 1 + i % 1000;
        fileset.kioskInfo.filesetType = KioskInfoFilesetType::appStoreMacApp;
        fileset.kioskInfo.iconData = image.toBase64();
        kiosk.append(fileset);
    }
    // The next state: the same icons as freshly received texts (new buffers, same bytes).
    QList<KioskFileset> nextState = kiosk;
    for (KioskFileset &fileset : nextState)
        fileset.kioskInfo.iconData = QByteArray(fileset.kioskInfo.iconData->constData(),
                                                fileset.kioskInfo.iconData->size());

    QHash<qint64, QString> names;
    for (const auto &category : categoryList)
        names.insert(category->id, category->name);
    const auto status = std::make_shared<FilesetRequest>();
    auto convert = [&](const QList<KioskFileset> &state) {
        QList<FilesetModel> models;
        models.reserve(state.size());
        for (const KioskFileset &fileset : state)
            models.append(kioskFilesetAndStatusToFilesetModel(fileset, status, {}, names));
        return models;
    };
    // The icons are checked, not decoded: they are decoded when a card shows them.
    QElapsedTimer timer;
    timer.start();
    const QList<FilesetModel> first = convert(kiosk);
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const QList<FilesetModel> second = convert(nextState);
    const double secondMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("convert 1000 filesets, 20 KB icons, first state   %7.3f ms\n", firstMs);
    std::printf("convert 1000 filesets, same icons, next state      %7.3f ms\n", secondMs);
    const bool shared = first.size() == second.size() && first.last().icon
        && first.last().icon->constData() == kiosk.last().kioskInfo.iconData->constData();
    std::printf("models share their records' icon texts: %s\n", shared ? "yes" : "no");
    return 0;
}
