// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The whole receive path of a large catalog, as the home screen sees it: from the last byte
// of a controller state on the socket to the home screen's catalog list model
// (`FilesetListModel`, filled by DesktopHomeScreenState as in the window) rebuilt.
//
// The daemon runs in a child process (forked before anything is allocated), so the figures
// of memory are the kiosk's own. For every state the daemon writes all bytes but the last,
// waits until the socket has handed them to the kernel and a little more (the kiosk reads
// them meanwhile), then writes the last byte and reports the moment (steady clock, which
// both processes share) through a pipe. The kiosk stops the clock when the home screen has
// set its list model (its filtersChanged signal, emitted right after) and the list holds
// the whole catalog.
//
// States: 1,000 filesets with 20 KB icons and 8 KB descriptions (about 29 MB). The first
// state; then, in turn, a state identical to the one before and a state in which one
// fileset changed its status.
//
// Memory (the kiosk process only): RssAnon, VmRSS and VmHWM after the first state, after
// the rounds, and after the link has been quiet long enough for the receive buffer and the
// parser's spare documents to be freed.
//
// Usage: bench_receive [rounds=15] [filesets=1000] [iconBytes=20480]

#include "ui/images/icon_image_store.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/tessd_server_api.h"
#include "l10n/translate.h"
#include "models/fileset_list_model.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "services/app_configuration/app_configuration_service.h"
#include "services/service_registry.h"
#include "ui/navigation/navigator.h"
#include "utils/logging.h"

#include "bench_state_corpus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace kiosk;
using namespace benchcorpus;
using Clock = std::chrono::steady_clock;

namespace {

// The first state fills an empty list (every record read, every row made); a state after it
// changes little and reuses the records it had.
constexpr double firstStateBudgetMs = 30.0;
constexpr double laterStateBudgetMs = 12.0;
constexpr double memoryBudgetMb = 90.0;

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

bool writeAll(int fd, const void *data, size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

bool readAll(int fd, void *data, size_t size)
{
    char *bytes = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Which state the daemon sends as number `index`: 0 is the first; odd ones repeat the state
// before, even ones flip one fileset's status.
bool changedFilesetInstalled(int index)
{
    return (index / 2) % 2 == 1;
}

// ---- The daemon (child process) ---------------------------------------------------------

int runDaemon(int toKiosk, int fromKiosk, int filesets, int iconBytes, int states)
{
    int argc = 1;
    char name[] = "bench_receive_daemon";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const Corpus corpus = makeCorpus(filesets, iconBytes);
    const QByteArray frames[2] = {
        frameOf(statePayload(corpus, 1700000000, [](int i) { return i % 3 == 0; })),
        frameOf(statePayload(corpus, 1700000000, [](int i) { return i == 1 ? true : i % 3 == 0; })),
    };

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    const quint16 port = server.serverPort();
    const qint64 frameSize = frames[0].size();
    if (!writeAll(toKiosk, &port, sizeof port) || !writeAll(toKiosk, &frameSize, sizeof frameSize))
        return 1;
    if (!server.waitForNewConnection(10000))
        return 1;
    QTcpSocket *socket = server.nextPendingConnection();
    for (int index = 0; index < states; ++index) {
        char go = 0;
        if (!readAll(fromKiosk, &go, 1))
            return 1;
        const QByteArray &frame = frames[changedFilesetInstalled(index) ? 1 : 0];
        socket->write(frame.constData(), frame.size() - 1);
        while (socket->bytesToWrite() > 0)
            socket->waitForBytesWritten(1000);
        // The kiosk reads while the bytes come; this leaves time for what the kernel still holds.
        usleep(60 * 1000);
        socket->write(frame.constData() + frame.size() - 1, 1);
        socket->flush();
        const qint64 sentAt = nowNs();
        if (!writeAll(toKiosk, &sentAt, sizeof sentAt))
            return 1;
    }
    char done = 0;
    readAll(fromKiosk, &done, 1);
    return 0;
}

// ---- The kiosk (parent process) ---------------------------------------------------------

class FixedConfiguration : public AppConfigurationService {
public:
    explicit FixedConfiguration(quint16 port) { m_configuration.kioskPort = port; }
    QCoro::Task<TessdAppConfiguration> getConfiguration() override { co_return std::as_const(m_configuration); }

private:
    TessdAppConfiguration m_configuration;
};

bool waitFor(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Figures {
    std::vector<double> ms;
    void print(const char *what, std::optional<double> budgetMs = std::nullopt) const
    {
        if (ms.empty())
            return;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        std::printf("  %-44s median %7.2f ms  min %7.2f  max %7.2f  (%zu)", what, median, sorted.front(), sorted.back(),
                    sorted.size());
        if (budgetMs)
            std::printf("  budget <= %.0f ms %s", *budgetMs, median <= *budgetMs ? "met" : "NOT met");
        std::printf("\n");
    }
};

struct Memory {
    qint64 anon, rss, hwm;
    static Memory now() { return {statusKb("RssAnon"), statusKb("VmRSS"), statusKb("VmHWM")}; }
    void print(const char *when, bool budgeted = false) const
    {
        std::printf("  %-44s RssAnon %6.1f MB  VmRSS %6.1f MB  VmHWM %6.1f MB", when, double(anon) / 1024,
                    double(rss) / 1024, double(hwm) / 1024);
        if (budgeted)
            std::printf("  (RssAnon budget <= %.0f MB for the whole window: this is the data side only)", memoryBudgetMb);
        std::printf("\n");
    }
};

int runKiosk(int fromDaemon, int toDaemon, int rounds, int filesets, pid_t daemonPid)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_receive";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    setLogLevel(10);
    Translate::instance()->setLanguage(std::make_unique<TranslateEn>());

    quint16 port = 0;
    qint64 frameSize = 0;
    if (!readAll(fromDaemon, &port, sizeof port) || !readAll(fromDaemon, &frameSize, sizeof frameSize))
        return 1;
    const Memory start = Memory::now();

    FixedConfiguration configuration(port);
    TessdServerApi api(&configuration);
    ServiceRegistry registry;
    registry.registerInstance<ServerApi>(&api);
    Navigator::instance()->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/bench/home.qml"))));
    qint64 rebuiltAt = -1;
    qint64 appListAt = -1;
    // Connected before the screen's own listener: the update as it reaches the screen.
    QObject::connect(&api, &ServerApi::updated, &app, [&](ServerUpdate update) {
        // The last one before the list is rebuilt (the link's opening sends one before the
        // first state).
        if (update == ServerUpdate::appList && rebuiltAt < 0)
            appListAt = nowNs();
    });
    DesktopHomeScreenState home(&api);
    home.initState();
    FilesetListModel *list = home.filesetsModel();

    QObject::connect(&home, &DesktopHomeScreenState::filtersChanged, &home, [&] {
        if (rebuiltAt < 0 && list->count() == filesets && !home.isLoading())
            rebuiltAt = nowNs();
    });
    QObject::connect(&home, &DesktopHomeScreenState::isLoadingChanged, &home, [&] {
        if (rebuiltAt < 0 && list->count() == filesets && !home.isLoading())
            rebuiltAt = nowNs();
    });
    // Rows the list model signalled for the state (a reset would rebuild every delegate).
    int inserted = 0, removed = 0, changed = 0, resets = 0;
    QObject::connect(list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted += last - first + 1;
    });
    QObject::connect(list, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
        removed += last - first + 1;
    });
    QObject::connect(list, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        changed += to.row() - from.row() + 1;
    });
    QObject::connect(list, &QAbstractItemModel::modelReset, [&] { ++resets; });

    api.init();
    std::printf("receive path: %d filesets, %.1f MB per state; daemon in process %d, kiosk in process %d\n", filesets,
                double(frameSize) / 1e6, int(daemonPid), int(getpid()));
    std::printf("last byte of a state -> home screen's catalog list model rebuilt:\n");

    Figures first, identical, oneChanged, toAppList, appListToList;
    Memory afterFirst{}, afterRounds{};
    const int states = 1 + 2 * rounds;
    for (int index = 0; index < states; ++index) {
        rebuiltAt = appListAt = -1;
        inserted = removed = changed = resets = 0;
        const char go = 1;
        if (!writeAll(toDaemon, &go, 1))
            return 1;
        if (!waitFor([&] { return rebuiltAt >= 0; })) {
            std::fprintf(stderr, "the list was not rebuilt for state %d (%d rows)\n", index, list->count());
            return 1;
        }
        qint64 sentAt = 0;
        if (!readAll(fromDaemon, &sentAt, sizeof sentAt))
            return 1;
        const double ms = double(rebuiltAt - sentAt) / 1e6;
        (index == 0 ? first : index % 2 == 1 ? identical : oneChanged).ms.push_back(ms);
        if (index > 0 && appListAt >= 0) {
            toAppList.ms.push_back(double(appListAt - sentAt) / 1e6);
            appListToList.ms.push_back(double(rebuiltAt - appListAt) / 1e6);
        }
        if (index <= 2 || qEnvironmentVariableIsSet("BENCH_RECEIVE_VERBOSE"))
            std::printf("    state %d (%s): %.2f ms (%.2f ms of it to appList); rows inserted %d, removed %d, changed %d, "
                        "resets %d\n",
                        index, index == 0 ? "first" : index % 2 == 1 ? "identical" : "one changed", ms,
                        double(appListAt - sentAt) / 1e6, inserted, removed, changed, resets);
        // The next state comes after the kiosk has done what the state left queued.
        settle(30);
        if (index == 0)
            afterFirst = Memory::now();
    }
    afterRounds = Memory::now();
    first.print("first state", firstStateBudgetMs);
    identical.print("identical state", laterStateBudgetMs);
    oneChanged.print("one fileset changed", laterStateBudgetMs);
    std::printf("  of the states after the first:\n");
    toAppList.print("  last byte -> appList at the screen");
    appListToList.print("  appList -> list model rebuilt");

    // Quiet long enough for the receive buffer and the spare documents to go.
    const int quietMs = int(TessdKioskMessageTransformer::releaseSpareDocumentsAfter.count()) + 500;
    settle(quietMs);
    const Memory quiet = Memory::now();
    std::printf("memory of the kiosk process (no window, no QML; the daemon's copies are in the other process):\n");
    start.print("before connecting");
    afterFirst.print("after the first state");
    afterRounds.print(qPrintable(QStringLiteral("after %1 more states").arg(states - 1)));
    quiet.print(qPrintable(QStringLiteral("after %1 s of quiet").arg(quietMs / 1000.0, 0, 'f', 1)), true);
    std::printf("  data side after quiet, over before connecting: RssAnon +%.1f MB; icons decoded %lld (they are "
                "decoded when a view shows them; none is shown here)\n",
                double(quiet.anon - start.anon) / 1024, (long long)IconImageStore::shared().decodeCount());

    // Where it is: the anonymous mappings of 1 MB or more (large blocks such as the receive
    // buffer and the parsed documents are mappings of their own), the rest summed.
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (smaps.open(QIODevice::ReadOnly)) {
        QByteArray name;
        qint64 size = 0, small = 0;
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 5 && words[0].contains('-') && !line.endsWith(':')) {
                const QList<QByteArray> range = words[0].split('-');
                size = (range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16)) / 1024;
                name = words.size() >= 6 ? words[5] : QByteArray("[anon]");
            } else if (line.startsWith("Anonymous:")) {
                const qint64 anon = words.value(1).toLongLong();
                if (anon >= 1024)
                    std::printf("    %-24s %7lld kB mapped %7lld kB anonymous\n", name.right(24).constData(), (long long)size,
                                (long long)anon);
                else
                    small += anon;
            }
        }
        std::printf("    smaller anonymous mappings together: %lld kB\n", (long long)small);
    }

    const char done = 0;
    writeAll(toDaemon, &done, 1);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int filesets = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int iconBytes = argc > 3 ? std::atoi(argv[3]) : 20480;

#ifdef __GLIBC__
    // As the program's main() does: large blocks stay mappings of their own, which go back to
    // the system when freed (without it, glibc's threshold rises past a state's buffers).
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
    int toKiosk[2], toDaemon[2];
    if (pipe(toKiosk) != 0 || pipe(toDaemon) != 0) {
        std::perror("pipe");
        return 1;
    }
    std::fflush(stdout);
    const pid_t daemon = fork();
    if (daemon < 0) {
        std::perror("fork");
        return 1;
    }
    if (daemon == 0) {
        close(toKiosk[0]);
        close(toDaemon[1]);
        _exit(runDaemon(toKiosk[1], toDaemon[0], filesets, iconBytes, 1 + 2 * rounds));
    }
    close(toKiosk[1]);
    close(toDaemon[0]);
    const int result = runKiosk(toKiosk[0], toDaemon[1], rounds, filesets, daemon);
    close(toDaemon[1]);
    int status = 0;
    waitpid(daemon, &status, 0);
    return result;
}
