// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The readers of outside input at the inputs that used to cost the most: the description's
// markup test and font-family removal on a megabyte of what made their patterns backtrack,
// and the category trim of 10,000 filesets spread over a 10,000-deep chain (each walk used
// to go on to the root), plus a million-deep chain trimmed, filtered and let go. Prints each
// median (of 7 runs) and best beside its bound; the bounds are for the window's thread, which
// all of these run on.

#include "catalog/fileset_description.h"
#include "catalog/search_and_filter/fileset_matching.h"
#include "models/fileset_categories.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kiosk;

namespace {

struct Timing {
    double medianMs;
    double minMs;
};

Timing measure(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

int failures = 0;

void print(const char *what, const Timing &timing, double boundMs)
{
    const bool within = timing.medianMs <= boundMs;
    failures += within ? 0 : 1;
    std::printf("%-58s median %8.3f ms  min %8.3f ms  bound %6.1f ms  %s\n", what, timing.medianMs, timing.minMs,
                boundMs, within ? "within" : "OVER");
}

QList<FilesetCategoryPtr> chain(qint64 depth)
{
    QList<FilesetCategoryPtr> list;
    list.reserve(depth);
    for (qint64 id = 1; id <= depth; ++id) {
        auto category = std::make_shared<FilesetCategoryModel>();
        category->id = id;
        category->name = QStringLiteral("Category");
        if (id > 1)
            category->parentId = id - 1;
        list.append(category);
    }
    return list;
}

QList<FilesetModel> filesetsIn(qint64 from, qint64 to)
{
    QList<FilesetModel> list;
    for (qint64 id = from; id <= to; ++id) {
        FilesetModel fileset;
        fileset.filesetRevisionId = id;
        fileset.categoryId = id;
        list.append(fileset);
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    constexpr qsizetype mb = 1 << 20;
    constexpr int runs = 7;

    const struct {
        const char *name;
        QString text;
    } descriptions[] = {
        {"describe 1 MB of '&' without ';'", QString(mb, u'&')},
        {"describe 1 MB of '<' without '>'", QString(mb, u'<')},
        {"describe 1 MB of '<&' pairs without ends", QStringLiteral("<&").repeated(mb / 2)},
        {"describe 1 MB of '<b>' tags", QStringLiteral("<b>").repeated(mb / 3)},
    };
    for (const auto &description : descriptions) {
        volatile bool sink = false;
        print(description.name, measure(runs, [&] { sink = describeDescription(description.text).isHtml; }), 20.0);
        (void)sink;
    }
    const QString fontFamilies = QStringLiteral("font-family:").repeated(mb / 12);
    print("remove font-family from 1 MB of 'font-family:' without ';'",
          measure(runs, [&] { (void)removeFontFamily(fontFamilies).size(); }), 20.0);

    // Every fileset in its own level of the chain, listed from the bottom: each walk starts
    // below all that the earlier ones recorded.
    {
        constexpr qint64 depth = 10'000;
        const QList<FilesetModel> filesets = [&] {
            QList<FilesetModel> list = filesetsIn(1, depth);
            std::reverse(list.begin(), list.end());
            return list;
        }();
        std::vector<QList<FilesetCategoryPtr>> inputs;
        for (int i = 0; i < runs; ++i)
            inputs.push_back(chain(depth));
        int next = 0;
        print("trim 10,000 filesets in a 10,000-deep chain",
              measure(runs, [&] { (void)trimCategories(inputs[size_t(next++)], filesets).usedCategories.size(); }),
              50.0);
    }
    {
        constexpr qint64 depth = 1'000'000;
        const QList<FilesetModel> bottom = filesetsIn(depth, depth);
        const Timing whole = measure(3, [&] {
            const FilesetCategories tree = trimCategories(chain(depth), bottom);
            (void)matchesCategory(bottom.constFirst(), *tree.rootCategories.value(1), &tree);
        });
        print("make, trim, filter by the top, free a 1,000,000-deep chain", whole, 3000.0);
    }
    return failures == 0 ? 0 : 1;
}
