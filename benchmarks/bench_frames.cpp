// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Receiving a large controller state: frame reassembly from 64 KiB chunks, the UTF-8/JSON
// parse and the building of the ControllerState records, beside a plain memcpy of the same
// bytes and simdjson's own parse of them, measured in the same run.
//
// Usage: bench_frames [filesets=1000] [iterations=30] [whole]
// With "whole" only the whole path runs (for a profiler).

#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "daemon_envelope.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace kiosk;

namespace {

constexpr qsizetype chunkSize = 64 * 1024;

// A state of `count` filesets, each with a 20 KB Base64 icon and a few hundred bytes of HTML.
QByteArray makeState(int count)
{
    QRandomGenerator random(42);
    ControllerState state;
    state.connected = true;
    state.enrolled = true;
    state.lockedStatus = false;
    state.deviceId = QStringLiteral("3f2c9a1e-0b7d-4c55-9e61-5a8d2f7c0e14");
    state.statusText = QStringLiteral("Idle");
    state.progress = 0.0;
    KioskCategoryResponse categories;
    for (int c = 1; c <= 12; ++c)
        categories.categories.append(KioskCategory{c, c > 6 ? c - 6 : 0, u"Category " + QString::number(c), {}, {}});
    state.categoryResponse = categories;
    for (int i = 0; i < count; ++i) {
        QByteArray raw(20 * 1024, Qt::Uninitialized); // a 20 KiB image: 27,308 Base64 characters
        random.fillRange(reinterpret_cast<quint32 *>(raw.data()), raw.size() / 4);
        KioskFileset fileset;
        fileset.filesetId = 1000 + i;
        fileset.filesetRevisionId = 50000 + i;
        fileset.status = i % 3 == 0 ? KioskFilesetStatus::installed : KioskFilesetStatus::notInstalled;
        fileset.statusTime = 1709640000000 + i;
        fileset.progress = 0.0;
        fileset.version = 3;
        fileset.downloadCount = 17 * i;
        fileset.package = true;
        fileset.update = false;
        fileset.isVpp = i % 7 == 0;
        fileset.packageUninstallable = true;
        fileset.installability = KioskFilesetInstallability::installable;
        fileset.uninstallability = KioskFilesetInstallability::uninstallable;
        fileset.reinstallability = KioskFilesetInstallability::reinstallable;
        fileset.rebootMode = KioskFilesetRebootMode::none;
        fileset.dependencies.append(KioskFilesetDependency{50000 + (i + 1) % count, 1, 1000 + (i + 1) % count});
        KioskInfo &info = fileset.kioskInfo;
        info.categoryId = 1 + i % 12;
        info.title = u"Application " + QString::number(i) + u" – Büro Édition";
        info.iconData = raw.toBase64();
        // About 7.5 KB of description, as bench_records has, so the two agree on what a
        // record costs.
        QString description = QStringLiteral(
            "<p><b>Application %1</b> keeps your documents in order.</p><ul><li>Fast search across "
            "every folder</li><li>Sync with the team’s shared drive</li><li>Works offline – changes "
            "are merged later</li></ul><p>See <a href=\"https://example.com/apps/%1\">the release "
            "notes</a> for what is new in this version.</p>\n")
                                  .arg(i);
        while (description.size() < 7500)
            description += QStringLiteral("<p>Ein Programm für das Büro, with \"quotes\" and lines.</p>\n");
        info.description = description;
        info.rating = 4.5;
        info.filesetType = KioskInfoFilesetType::normalFileset;
        info.publisher = QStringLiteral("Example Software GmbH");
        info.releaseDate = QStringLiteral("2024-03-05T14:07:09Z");
        info.version = QStringLiteral("12.4.1");
        info.size = KioskInfoSize{48234496, QStringLiteral("46 MB")};
        state.fileset.append(std::move(fileset));
    }
    MsgWrapper envelope;
    envelope.msgType = MsgType::controllerState;
    envelope.controllerState = std::move(state);
    return kiosk::sim::daemonEnvelopeJson(envelope);
}

struct Figures {
    double best = 0;   // seconds
    double median = 0; // seconds
    double first = 0;  // seconds, the first (cold) run
};

double seconds(const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the paths in turn, one run of each per round, so that a noisy neighbour on the
// machine slows all of them alike and the ratios stay meaningful.
std::vector<Figures> measure(int rounds, const std::vector<std::function<void()>> &paths)
{
    std::vector<std::vector<double>> times(paths.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t p = 0; p < paths.size(); ++p)
            times[p].push_back(seconds(paths[p]));
    }
    std::vector<Figures> figures;
    for (std::vector<double> &t : times) {
        Figures f;
        f.first = t.front();
        std::sort(t.begin(), t.end());
        f.best = t.front();
        f.median = t[t.size() / 2];
        figures.push_back(f);
    }
    return figures;
}

void clobber()
{
    asm volatile("" ::: "memory");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int iterations = argc > 2 ? std::max(3, atoi(argv[2])) : 30;
    const bool wholeOnly = argc > 3 && std::strcmp(argv[3], "whole") == 0;

    const QByteArray body = makeState(count);
    const QByteArray frame = encodeFrame(body);
    const double megabytes = double(frame.size()) / 1e6;
    std::printf("controller state: %d filesets, frame of %lld bytes (%.1f MB), %lld-byte chunks, %d runs\n",
                count, static_cast<long long>(frame.size()), megabytes, static_cast<long long>(chunkSize),
                iterations);

    std::optional<ControllerState> latest;
    int received = 0;
    auto feed = [&frame](TessdKioskMessageTransformer &transformer) {
        for (qsizetype offset = 0; offset < frame.size(); offset += chunkSize)
            transformer.add(QByteArrayView(frame.constData() + offset, std::min(chunkSize, frame.size() - offset)));
    };
    TessdKioskMessageTransformer wholePath;
    QObject::connect(&wholePath, &TessdKioskMessageTransformer::messageReceived,
                     [&latest, &received](const simdjson::dom::object &message) {
                         MsgWrapper envelope = MsgWrapper::fromJson(message);
                         latest = std::move(envelope.controllerState);
                         ++received;
                     });
    if (wholeOnly) {
        const Figures f = measure(iterations, {[&] { feed(wholePath); }}).front();
        std::printf("whole path: median %.2f ms, %.2f GB/s\n", f.median * 1e3, megabytes / 1e3 / f.median);
        return received == iterations ? 0 : 1;
    }

    // 1. A plain copy of the same bytes into a buffer kept across runs.
    std::unique_ptr<char[]> copy(new char[size_t(frame.size())]);
    std::memset(copy.get(), 0, size_t(frame.size()));
    auto plainCopy = [&] {
        std::memcpy(copy.get(), frame.constData(), size_t(frame.size()));
        clobber();
    };

    // 2. simdjson alone, on a padded copy, with its parser kept across runs.
    const simdjson::padded_string padded(body.constData(), size_t(body.size()));
    simdjson::dom::parser parser;
    auto simdjsonOnly = [&] {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS)
            std::abort();
        clobber();
    };

    // 3. The transformer: reassembly from chunks + UTF-8/JSON parse, messages not converted.
    // 4. The whole path (above): the same, and each message read into the records at once.
    TessdKioskMessageTransformer framesOnly;
    QObject::connect(&framesOnly, &TessdKioskMessageTransformer::messageReceived, [&received](const auto &) { ++received; });

    const std::vector<Figures> figures = measure(
        iterations, {plainCopy, simdjsonOnly, [&] { feed(framesOnly); }, [&] { feed(wholePath); }});
    const Figures &memcpyFigures = figures[0];
    const Figures &simdjsonFigures = figures[1];
    const Figures &framingFigures = figures[2];
    const Figures &wholeFigures = figures[3];

    if (received != 2 * iterations || !latest || latest->fileset.size() != count) {
        std::fprintf(stderr, "wrong result: %d messages, %lld filesets\n", received,
                     latest ? static_cast<long long>(latest->fileset.size()) : -1LL);
        return 1;
    }

    // Records alone: the difference of the two medians.
    const double recordsMedian = wholeFigures.median - framingFigures.median;

    std::printf("\n%-44s %9s %9s %9s %10s %10s\n", "path", "best ms", "median ms", "first ms", "MB/s (med)",
                "x simdjson");
    auto row = [&](const char *name, const Figures &f) {
        std::printf("%-44s %9.2f %9.2f %9.2f %10.0f %10.2f\n", name, f.best * 1e3, f.median * 1e3, f.first * 1e3,
                    megabytes / f.median, f.median / simdjsonFigures.median);
    };
    row("memcpy of the frame", memcpyFigures);
    row("simdjson parse (padded, parser reused)", simdjsonFigures);
    row("frames: 64 KiB chunks + UTF-8/JSON parse", framingFigures);
    row("whole path: frames + ControllerState records", wholeFigures);
    std::printf("%-44s %9s %9.2f\n", "  of which records (median difference)", "", recordsMedian * 1e3);
    std::printf("\nwhole path: %.2f GB/s (target >= 2 GB/s), %.2fx simdjson (target <= 2x), %.2fx memcpy\n",
                megabytes / 1e3 / wholeFigures.median, wholeFigures.median / simdjsonFigures.median,
                wholeFigures.median / memcpyFigures.median);
    return 0;
}
