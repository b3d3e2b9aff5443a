// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// End-to-end cost of one controller state on the kiosk side, through a real loopback socket.
//
// A daemon in this process sends successive controller states of 1,000 filesets with 20 KB
// icons (about 29 MB each). For every state it writes all bytes but the last, waits until the
// kiosk has read them, then writes the last byte and notes the time; the kiosk's `appList`
// update ends the measurement. So each figure is "last byte sent to appList delivered": the
// parse, the records, the fileset map, the status trackers and the queued update, plus the
// loopback and event-loop hop that an outside observer cannot separate from them.
//
// It also reads VmRSS after every state and VmHWM at the end, and, for the profile, times the
// JSON parse and the record reading of one state on their own.
//
// Usage: bench_link [states=100] [filesets=1000] [iconBytes=20480] [debugLevel=10]
// (debug level 101 turns on the FINEST lines, which render every state into the log text;
// nothing is written anywhere, the lines are only built.)

#include "api/desktop/wire/fileset_record_reuse.h"
#include "api/desktop/wire/frame_buffer.h"
#include "api/desktop/wire/message_parser.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "api/desktop/tessd_server_api.h"
#include "utils/json_document_scope.h"
#include "services/app_configuration/app_configuration_service.h"
#include "utils/logging.h"

#include "bench_state_corpus.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

using namespace kiosk;
using namespace benchcorpus;
using Clock = std::chrono::steady_clock;

namespace {

class FixedConfiguration : public AppConfigurationService {
public:
    explicit FixedConfiguration(quint16 port)
    {
        m_configuration.kioskPort = port;
    }
    QCoro::Task<TessdAppConfiguration> getConfiguration() override { co_return std::as_const(m_configuration); }

private:
    TessdAppConfiguration m_configuration;
};

qint64 statusKb(const char *key)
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

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// Parse and record reading of one payload, apart from the socket, for the profile.
void timeStages(const QByteArray &payload, int repeats)
{
    TessdKioskMessageParser parser;
    QByteArray padded = payload;
    padded.reserve(payload.size() + FrameBuffer::padding);
    std::vector<double> parse, records, reused, fresh;
    FilesetRecordReuse reuse;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = Clock::now();
        const simdjson::dom::object object = parser.parseMessage(qint32(payload.size()), PaddedBytes{padded.constData(), padded.size()});
        const auto t1 = Clock::now();
        // As the transformer delivers it: a document scope open, the records of other
        // messages share the document's large texts.
        const json::DocumentScope scope(parser.currentDocument());
        const MsgWrapper envelope = MsgWrapper::fromJson(object);
        const auto t2 = Clock::now();
        // As the daemon link reads a state: through the records of the state before (all of
        // them the same here, after the first round, which reads and copies them all).
        std::optional<MsgWrapper> throughReuse;
        {
            const FilesetRecordReuse::Scope reuseScope(&reuse);
            throughReuse = MsgWrapper::fromJson(object);
        }
        const auto t3 = Clock::now();
        reuse.remember(throughReuse->controllerState->fileset, throughReuse->controllerState->filesetFingerprints.values);
        parse.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        records.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        (i == 0 ? fresh : reused).push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
        if (!envelope.controllerState)
            std::printf("no state?\n");
    }
    std::printf("stages of one state (median of %d): JSON parse %.2f ms, MsgWrapper::fromJson %.2f ms\n", repeats,
                percentile(parse, 0.5), percentile(records, 0.5));
    std::printf("  read as the daemon link reads a state: with nothing to take over (texts copied) %.2f ms; every "
                "fileset taken over by its fingerprint %.2f ms\n",
                fresh.front(), percentile(reused, 0.5));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int states = argc > 1 ? std::atoi(argv[1]) : 100;
    const int filesets = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int iconBytes = argc > 3 ? std::atoi(argv[3]) : 20480;
    setLogLevel(argc > 4 ? std::atoi(argv[4]) : 10);

    const Corpus corpus = makeCorpus(filesets, iconBytes);
    // A few statuses change from state to state, as while the daemon works.
    auto stateOfRound = [&corpus](int round) {
        return statePayload(corpus, 1700000000 + round, [round](int i) { return (i + round) % 50 == 0; });
    };
    const QByteArray firstPayload = stateOfRound(0);
    // The daemon's own work stays out of the picture: states are made once and taken in turn
    // (each differs from the one before in some statuses and in every statusTime).
    std::vector<QByteArray> frames;
    for (int variant = 0; variant < 4; ++variant)
        frames.push_back(frameOf(variant == 0 ? firstPayload : stateOfRound(variant)));
    std::printf("state: %d filesets, %d-byte icons, %.1f MB per frame; log threshold %s\n", filesets, iconBytes,
                double(firstPayload.size()) / 1e6, qPrintable(logLevelName(logThreshold())));

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::printf("cannot listen\n");
        return 1;
    }
    FixedConfiguration configuration(server.serverPort());
    TessdServerApi api(&configuration);

    std::vector<double> millis;
    std::vector<qint64> rssAfter;
    Clock::time_point lastByteSent;
    bool waitingForList = false;
    QTcpSocket *daemon = nullptr;
    QTcpSocket *kioskSide = nullptr;
    int round = 0;
    QByteArray frame;
    std::function<void()> sendNext;

    QObject::connect(&api, &ServerApi::updated, &app, [&](ServerUpdate update) {
        if (update != ServerUpdate::appList || !waitingForList)
            return;
        const auto now = Clock::now();
        waitingForList = false;
        millis.push_back(std::chrono::duration<double, std::milli>(now - lastByteSent).count());
        rssAfter.push_back(statusKb("VmRSS"));
        ++round;
        if (round == states) {
            app.quit();
            return;
        }
        QTimer::singleShot(0, &app, sendNext);
    });

    // Waits until the kiosk has taken every byte so far, then sends the state's last byte.
    std::function<void()> finishWhenDrained = [&] {
        if (daemon->bytesToWrite() > 0 || (kioskSide && kioskSide->bytesAvailable() > 0)) {
            QTimer::singleShot(2, &app, finishWhenDrained);
            return;
        }
        // A little more time for the bytes still in the kernel's buffers.
        QTimer::singleShot(30, &app, [&] {
            if (kioskSide && kioskSide->bytesAvailable() > 0) {
                QTimer::singleShot(5, &app, finishWhenDrained);
                return;
            }
            waitingForList = true;
            lastByteSent = Clock::now();
            daemon->write(frame.right(1));
            daemon->flush();
        });
    };

    sendNext = [&] {
        frame = frames[size_t(round) % frames.size()];
        daemon->write(frame.left(frame.size() - 1));
        daemon->flush();
        finishWhenDrained();
    };

    QObject::connect(&server, &QTcpServer::newConnection, &app, [&] {
        daemon = server.nextPendingConnection();
        QTimer::singleShot(20, &app, [&] {
            kioskSide = api.findChild<QTcpSocket *>();
            sendNext();
        });
    });

    const qint64 rssBefore = statusKb("VmRSS");
    api.init();
    app.exec();

    std::vector<double> steady(millis.begin() + (millis.size() > 1 ? 1 : 0), millis.end());
    const double mean = std::accumulate(steady.begin(), steady.end(), 0.0) / double(steady.size());
    std::printf("last byte sent -> appList delivered, %zu states:\n", millis.size());
    std::printf("  first state (trackers made, buffers grown): %.2f ms\n", millis.front());
    std::printf("  following states: mean %.2f ms, median %.2f ms, p95 %.2f ms, min %.2f ms, max %.2f ms\n", mean,
                percentile(steady, 0.5), percentile(steady, 0.95), *std::min_element(steady.begin(), steady.end()),
                *std::max_element(steady.begin(), steady.end()));
    std::printf("memory: VmRSS before connecting %lld kB; VmHWM %lld kB (includes this daemon's own copies)\n",
                static_cast<long long>(rssBefore), static_cast<long long>(statusKb("VmHWM")));
    std::printf("VmRSS after each state, kB:");
    for (size_t i = 0; i < rssAfter.size(); ++i)
        std::printf("%s%lld", i % 10 == 0 ? "\n  " : " ", static_cast<long long>(rssAfter[i]));
    // The first two states grow the two documents that states alternate between.
    const size_t warm = std::min<size_t>(2, rssAfter.size() - 1);
    const auto [minRss, maxRss] = std::minmax_element(rssAfter.begin() + qsizetype(warm), rssAfter.end());
    std::printf("\n  after state %zu..%zu: min %lld kB, max %lld kB, spread %lld kB\n", warm + 1, rssAfter.size(),
                static_cast<long long>(*minRss), static_cast<long long>(*maxRss), static_cast<long long>(*maxRss - *minRss));

    timeStages(firstPayload, 10);
    return 0;
}
