// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Measures building the daemon records from a parsed controller state, and writing them
// back, on a state of the size a large catalog produces: 1,000 filesets, each with a
// 20 KB Base64 icon and a few KB of description.
//
//   bench_records [filesets] [rounds]
//
// Figures: simdjson parse alone, parse + records, records alone (the difference), the
// state's toJson, and one install request's toJson. The previous state stays alive while
// the next one is built, as in the daemon link, so the allocator recycles warm memory.

#include "api/desktop/wire/message_parser.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "daemon_envelope.h"
#include "utils/json_document_scope.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

using namespace kiosk;

namespace {

QByteArray makeIcon(int index, int bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray icon(bytes, Qt::Uninitialized);
    unsigned state = 2166136261u ^ unsigned(index);
    for (int i = 0; i < bytes; ++i) {
        state = state * 16777619u + 1u;
        icon[i] = alphabet[(state >> 11) & 63];
    }
    return icon;
}

MsgWrapper makeState(int filesets)
{
    ControllerState state;
    state.connected = true;
    state.enrolled = true;
    state.lockedStatus = false;
    state.deviceId = QStringLiteral("device-0001");
    state.inventorySettings = DjangoServerData{QStringLiteral("inventory.example.test"), 443,
                                               QStringLiteral("secret"), true, QStringLiteral("uuid"),
                                               QStringLiteral("user"), QStringLiteral("machine")};
    KioskCategoryResponse categories;
    for (int c = 1; c <= 20; ++c)
        categories.categories.append({c, c % 5, QStringLiteral("Category %1").arg(c), std::nullopt, std::nullopt});
    state.categoryResponse = categories;
    QString description;
    while (description.size() < 7000)
        description += QStringLiteral("<p>Ein Programm für das Büro, with \"quotes\" and lines.</p>\n");
    for (int i = 0; i < filesets; ++i) {
        KioskFileset f;
        f.filesetId = 1000 + i;
        f.filesetRevisionId = 50000 + i;
        f.status = i % 3 ? KioskFilesetStatus::installed : KioskFilesetStatus::notInstalled;
        f.statusTime = 1700000000 + i;
        f.progress = 0.5;
        f.version = 3;
        f.downloadCount = 17;
        f.package = true;
        f.update = false;
        f.isVpp = i % 7 == 0;
        f.kioskInfo.categoryId = 1 + i % 20;
        f.kioskInfo.title = QStringLiteral("Application %1").arg(i);
        f.kioskInfo.iconData = makeIcon(i, 20000);
        f.kioskInfo.description = description;
        f.kioskInfo.rating = 4.5;
        f.kioskInfo.itunesStoreUrl = QStringLiteral("https://apps.example.test/app/%1").arg(i);
        f.kioskInfo.filesetType = KioskInfoFilesetType::normalFileset;
        f.kioskInfo.publisher = QStringLiteral("Publisher");
        f.kioskInfo.releaseDate = QStringLiteral("2024-05-01T10:00:00Z");
        f.kioskInfo.version = QStringLiteral("1.2.3");
        f.kioskInfo.size = KioskInfoSize{123456789, QStringLiteral("117.7 MB")};
        f.installability = KioskFilesetInstallability::installable;
        f.uninstallability = KioskFilesetInstallability::uninstallable;
        f.reinstallability = KioskFilesetInstallability::reinstallable;
        f.rebootMode = KioskFilesetRebootMode::none;
        f.dependencies = {{40000 + i, 1, 900 + i}};
        f.licenseAssignment = LicenseAssignmentType::assignLicenseToUser;
        state.fileset.append(std::move(f));
    }
    for (int p = 0; p < 50; ++p)
        state.profiles.append({QStringLiteral("profile-%1").arg(p), 50000 + p, 1, std::nullopt, std::nullopt});
    MsgWrapper envelope;
    envelope.msgType = MsgType::controllerState;
    envelope.controllerState = std::move(state);
    return envelope;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template<typename F>
double timeMs(F &&run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int filesets = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    const bool recordsOnly = argc > 3 && std::strcmp(argv[3], "records") == 0;
    if (std::getenv("BENCH_KEEP_HEAP")) {
        mallopt(M_TRIM_THRESHOLD, 512 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }

    const QByteArray text = kiosk::sim::daemonEnvelopeJson(makeState(filesets));
    const double megabytes = double(text.size()) / 1e6;
    std::printf("state: %d filesets, %.1f MB of JSON\n", filesets, megabytes);

    // Parsed from one padded buffer that is reused, as the frame reader does: copying each
    // payload into a fresh padded buffer would add several milliseconds of page faults.
    const simdjson::padded_string padded(text.constData(), size_t(text.size()));
    simdjson::dom::parser parser;
    // The frame reader's parser, for the paths with records: as on the daemon link, the records
    // share the large texts of the document they were read from.
    TessdKioskMessageParser messages;
    auto parseMessage = [&] {
        return messages.parseMessage(qint32(padded.size()), PaddedBytes{padded.data(), qsizetype(padded.size())});
    };
    std::vector<double> recordsOnParsed, parseOnly, parseAndRecords, widen, stateToJson, requestToJson;
    std::optional<MsgWrapper> previous;
    std::vector<QString> previousIcons;
    size_t checksum = 0;
    for (int round = 0; round < rounds; ++round) {
        parseOnly.push_back(timeMs([&] {
            simdjson::dom::element root;
            if (parser.parse(padded).get(root) != simdjson::SUCCESS)
                std::abort();
            checksum += root.is_object();
        }));

        // The records from the document just parsed, timed on their own.
        {
            const simdjson::dom::object root = parseMessage();
            MsgWrapper built;
            recordsOnParsed.push_back(timeMs([&] {
                const json::DocumentScope scope(messages.currentDocument());
                built = MsgWrapper::fromJson(root);
            }));
            checksum += size_t(built.controllerState->fileset.size());
        }

        MsgWrapper current;
        parseAndRecords.push_back(timeMs([&] {
            const simdjson::dom::object root = parseMessage();
            const json::DocumentScope scope(messages.currentDocument());
            current = MsgWrapper::fromJson(root);
        }));
        checksum += size_t(current.controllerState->fileset.size());
        if (recordsOnly) {
            previous = std::move(current);
            continue;
        }

        // What widening every icon to UTF-16 would add on top (the design not taken).
        // Kept alive for a round like the records, so both recycle the same kind of memory.
        std::vector<QString> icons;
        widen.push_back(timeMs([&] {
            icons.reserve(size_t(current.controllerState->fileset.size()));
            for (const KioskFileset &f : current.controllerState->fileset)
                icons.push_back(QString::fromUtf8(f.kioskInfo.iconData->view()));
            checksum += icons.size();
        }));
        previousIcons = std::move(icons);

        stateToJson.push_back(timeMs([&] {
            checksum += size_t(current.controllerState->toJson(SecretsInJson::masked).size());
        }));

        requestToJson.push_back(timeMs([&] {
            MsgWrapper request;
            request.msgType = MsgType::installReq;
            request.installReq = InstallRequest{{current.controllerState->fileset.at(round % filesets)}};
            checksum += size_t(request.toJson().size());
        }));

        previous = std::move(current);
    }

    const double parse = median(parseOnly);
    const double whole = median(parseAndRecords);
    std::printf("simdjson parse:              %7.2f ms  %6.2f GB/s\n", parse, megabytes / parse);
    std::printf("parse + records:             %7.2f ms  %6.2f GB/s\n", whole, megabytes / whole);
    std::printf("records alone (difference):  %7.2f ms\n", whole - parse);
    std::printf("records on a parsed document:%7.2f ms\n", median(recordsOnParsed));
    if (recordsOnly)
        return 0;
    std::printf("icons widened to UTF-16:    +%7.2f ms (not done)\n", median(widen));
    std::printf("state toJson (masked):       %7.2f ms  %6.2f GB/s\n", median(stateToJson),
                megabytes / median(stateToJson));
    std::printf("install request toJson:      %7.3f ms\n", median(requestToJson));
    std::printf("(checksum %zu)\n", checksum);
    return 0;
}
