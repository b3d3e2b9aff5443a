// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The catalog list model taking whole new lists, as the home screen gives it one per state
// or search: at 10,000 and 50,000 rows, the first fill, the same list again, one row
// re-sorted (it moves from the end to the front, as a fileset whose update got installed),
// a search that keeps every row whose title holds a "9" (thousands of separate runs of
// removed rows) and clearing it again (as many runs inserted). Prints milliseconds
// (median and best of the runs); the budget for each figure is 5 ms at 10,000 rows and
// 25 ms at 50,000 (a small part of a frame's budget for a status change).

#include "models/fileset_list_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kiosk;

namespace {

QList<FilesetModel> catalog(int count)
{
    QList<FilesetModel> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        FilesetModel model;
        model.filesetRevisionId = 20000 + i;
        model.title = QStringLiteral("Fileset %1").arg(i, 5, 10, QLatin1Char('0'));
        model.publisher = QStringLiteral("Bench Publisher");
        model.description = QStringLiteral("<p>Fileset %1 of the benchmark.</p>").arg(i);
        model.categoryName = QStringLiteral("Bench");
        model.categoryId = 1;
        model.statusModel = std::make_shared<FilesetRequest>();
        list.append(model);
    }
    return list;
}

void measure(const char *what, int rows, double budgetMs, int runs, const std::function<void()> &setup,
             const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        setup();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%6d rows  %-40s median %9.3f ms  best %9.3f ms   budget %5.1f ms: %s\n", rows, what, median,
                times.front(), budgetMs, median <= budgetMs ? "met" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const int count : {10000, 50000}) {
        const double budget = count == 10000 ? 5 : 25;
        const QList<FilesetModel> all = catalog(count);
        QList<FilesetModel> resorted = all;
        std::rotate(resorted.begin(), resorted.end() - 1, resorted.end());
        QList<FilesetModel> nines;
        for (const FilesetModel &fileset : all) {
            if (fileset.title.contains(QLatin1Char('9')))
                nines.append(fileset);
        }
        const int runs = 7;
        auto model = std::make_unique<FilesetListModel>();
        auto fresh = [&] { model = std::make_unique<FilesetListModel>(); };
        auto filled = [&] { fresh(); model->setFilesets(all); };
        measure("first fill", count, budget, runs, fresh, [&] { model->setFilesets(all); });
        measure("the same list again", count, budget, runs, filled, [&] { model->setFilesets(all); });
        measure("one row re-sorted (last to first)", count, budget, runs, filled, [&] { model->setFilesets(resorted); });
        measure(qPrintable(QStringLiteral("search \"9\" (%1 rows stay)").arg(nines.size())), count, budget, runs, filled,
                [&] { model->setFilesets(nines); });
        measure("search cleared", count, budget, runs, [&] { fresh(); model->setFilesets(nines); },
                [&] { model->setFilesets(all); });
    }
    return 0;
}
