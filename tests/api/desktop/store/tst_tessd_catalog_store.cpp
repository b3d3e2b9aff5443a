// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The catalog store on its own: controller states in, view models and tracker changes out,
// no socket involved.

#include <QtTest>

#include "api/desktop/store/tessd_catalog_store.h"
#include "api/desktop/wire/tessd_protocol_types.h"
#include "api/server_api_exception.h"
#include "models/fileset_list_model.h"
#include "models/icon_source.h"
#include "support/log_capture.h"
#include "support/parsed_json.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "ui/images/icon_image_store.h"
#include "utils/format_error.h"

using namespace kiosk;
using namespace kiosk::test;

namespace {

ControllerState stateOf(const QList<QByteArray> &filesets, const StateFlags &flags = {})
{
    const ParsedJson envelope(controllerStateEnvelope(filesets, flags));
    simdjson::dom::object state;
    if (envelope.object()["controllerState"].get_object().get(state) != simdjson::SUCCESS)
        throw std::runtime_error("no state in the envelope");
    return ControllerState::fromJson(state);
}

// The same, read as the daemon link reads it: through the store's record reuse.
ControllerState stateFor(const TessdCatalogStore &store, const QList<QByteArray> &filesets, const StateFlags &flags = {})
{
    const FilesetRecordReuse::Scope reuse(&store.recordReuse());
    return stateOf(filesets, flags);
}

// A fileset whose kiosk info carries the icon text (and more keys of the kiosk info).
QByteArray filesetWithIcon(qint64 id, const QByteArray &icon, const QByteArray &moreInfo = {})
{
    return "{\"filesetRevisionId\":" + QByteArray::number(id)
        + ",\"status\":\"NOT_INSTALLED\",\"kioskInfo\":{\"title\":\"T" + QByteArray::number(id) + "\",\"iconData\":\""
        + icon + "\"" + moreInfo + "}}";
}

qsizetype warningsAbout(const LogCapture &log, qint64 id)
{
    const QStringList lines = log.messages(LogLevel::Warning);
    return std::count_if(lines.cbegin(), lines.cend(), [id](const QString &line) {
        return line.contains(u"fileset " + QString::number(id) + u' ');
    });
}

} // namespace

class TestTessdCatalogStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One icon text that is not Base64 must not blank the catalog: the others are listed as
    // they are, that one with no icon (the placeholder), and the fault is told once, not on
    // every refresh.
    void badIcon_isShownAsPlaceholderAndReportedOnce()
    {
        LogCapture log;
        TessdCatalogStore store;
        store.takeState(stateOf({filesetWithIcon(1, "aWNvbg=="), filesetWithIcon(2, "not Base64!"),
                                 filesetJson(3, QStringLiteral("no icon"))}),
                        true);

        for (int refresh = 0; refresh < 3; ++refresh) {
            const QList<FilesetModel> models = store.filesetModels();
            QCOMPARE(models.size(), 3);
            QCOMPARE(models[0].icon, std::optional<SharedBytes>(QByteArray("aWNvbg==")));
            QCOMPARE(models[1].filesetRevisionId, 2);
            QCOMPARE(models[1].title, QStringLiteral("T2"));
            QVERIFY(!models[1].icon);
            QVERIFY(!models[2].icon);
        }
        const FilesetDetailsModel details = store.details(2);
        QVERIFY(!details.icon);
        QCOMPARE(warningsAbout(log, 2), 1);
        QCOMPARE(log.messages(LogLevel::Warning).size(), 1);
        QVERIFY(log.records().constLast().errorText.startsWith(u"FormatError"));

        // Another bad icon for the same fileset is another fault.
        store.takeState(stateOf({filesetWithIcon(2, "still not Base64!")}), true);
        QCOMPARE(store.filesetModels().size(), 1);
        QCOMPARE(warningsAbout(log, 2), 2);
    }

    // A state's icons are not decoded for the catalog, nor when the list hands out their
    // addresses: only when an image of one is asked for (its card is drawn), once for every
    // row showing the same icon.
    void iconsAreDecodedOnlyWhenShown()
    {
        const auto pngOf = [](int shade) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(QColor(shade, 0, 0));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes.toBase64();
        };
        // 200 filesets, rows 2k and 2k+1 with the same icon (each its own text in the state).
        QList<QByteArray> filesets;
        for (int id = 0; id < 200; ++id)
            filesets.append(filesetWithIcon(id + 1, pngOf(id / 2)));
        TessdCatalogStore store;
        store.takeState(stateOf(filesets), true);

        IconImageStore &images = IconImageStore::shared();
        const qsizetype decodesBefore = images.decodeCount();
        setIconSourceResolver([](const SharedBytes &base64) { return IconImageStore::shared().sourceForBase64(base64); });
        FilesetListModel list;
        list.setFilesets(store.filesetModels());
        QCOMPARE(list.rowCount(), 200);
        QStringList sources;
        for (int row = 0; row < list.rowCount(); ++row)
            sources.append(list.index(row).data(FilesetListModel::IconSourceRole).toString());
        setIconSourceResolver(nullptr);
        QCOMPARE(images.decodeCount(), decodesBefore);

        QCOMPARE(sources[0], sources[1]);
        QVERIFY(sources[1] != sources[2]);
        const QString prefix = u"image://"_qs + QLatin1String(IconImageStore::providerId) + u'/';
        for (int row : {0, 1}) {
            QVERIFY(sources[row].startsWith(prefix));
            const QImage image = images.image(sources[row].mid(prefix.size()), QSize(8, 8));
            QCOMPARE(image.pixelColor(1, 1), QColor(0, 0, 0));
        }
        QCOMPARE(images.image(sources[9].mid(prefix.size()), QSize(8, 8)).pixelColor(1, 1), QColor(4, 0, 0));
        QCOMPARE(images.decodeCount(), decodesBefore + 2);
    }

    // The list is made once per state: every screen that asks after one state gets the same
    // list (one storage); a new state, or the pending requests undone, makes a new one.
    void oneListPerState()
    {
        TessdCatalogStore store;
        store.takeState(stateOf({filesetJson(1, QStringLiteral("A")), filesetJson(2, QStringLiteral("B"))}), true);
        const QList<FilesetModel> first = store.filesetModels();
        const QList<FilesetModel> again = store.filesetModels();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again.constData(), first.constData());

        store.resetPendingOperations();
        const QList<FilesetModel> afterReset = store.filesetModels();
        QVERIFY(afterReset.constData() != first.constData());
        QCOMPARE(afterReset.size(), 2);

        store.takeState(stateOf({filesetJson(3, QStringLiteral("C"))}), true);
        const QList<FilesetModel> next = store.filesetModels();
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.constFirst().title, QStringLiteral("C"));
        QCOMPARE(store.filesetModels().constData(), next.constData());
    }

    // The store's map follows each complete state, whether it changes a fileset of the same
    // list (updated in place), reorders, drops or adds them; a partial state only replaces
    // and adds.
    void filesetsFollowEachState()
    {
        const auto fileset = [](qint64 id, const char *status) {
            return filesetJson(id, u"T" + QString::number(id), QString::fromLatin1(status));
        };
        const auto listed = [](const TessdCatalogStore &store) {
            QStringList entries;
            for (const auto &[id, record] : store.filesets())
                entries.append(QString::number(id) + u':' + QString::fromUtf8(wireText(record.status).data(), qsizetype(wireText(record.status).size())));
            return entries;
        };
        TessdCatalogStore store;
        store.takeState(stateFor(store, {fileset(1, "INSTALLED"), fileset(2, "NOT_INSTALLED"), fileset(3, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"1:INSTALLED", "2:NOT_INSTALLED", "3:NOT_INSTALLED"}));
        store.takeState(stateFor(store, {fileset(1, "INSTALLED"), fileset(2, "INSTALLED"), fileset(3, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"1:INSTALLED", "2:INSTALLED", "3:NOT_INSTALLED"}));
        QCOMPARE(store.filesetModels().at(1).title, QStringLiteral("T2"));
        // Back to a value seen two states ago.
        store.takeState(stateFor(store, {fileset(1, "INSTALLED"), fileset(2, "NOT_INSTALLED"), fileset(3, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"1:INSTALLED", "2:NOT_INSTALLED", "3:NOT_INSTALLED"}));
        store.takeState(stateFor(store, {fileset(3, "NOT_INSTALLED"), fileset(1, "INSTALLED"), fileset(2, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"3:NOT_INSTALLED", "1:INSTALLED", "2:NOT_INSTALLED"}));
        store.takeState(stateFor(store, {fileset(3, "INSTALLED"), fileset(2, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"3:INSTALLED", "2:NOT_INSTALLED"}));
        StateFlags partial;
        partial.connected = false;
        store.takeState(stateFor(store, {fileset(2, "INSTALLED"), fileset(4, "NOT_INSTALLED")}, partial), true);
        QCOMPARE(listed(store), (QStringList{"3:INSTALLED", "2:INSTALLED", "4:NOT_INSTALLED"}));
        store.takeState(stateFor(store, {fileset(3, "INSTALLED"), fileset(2, "NOT_INSTALLED"), fileset(4, "NOT_INSTALLED")}), true);
        QCOMPARE(listed(store), (QStringList{"3:INSTALLED", "2:NOT_INSTALLED", "4:NOT_INSTALLED"}));
    }

    // The icon is forgiven, nothing else: a release date that cannot be read still fails
    // the details of that fileset (with or without a bad icon), and the list does not read it.
    void otherFormatErrorsStillCount()
    {
        TessdCatalogStore store;
        store.takeState(stateOf({filesetWithIcon(4, "not Base64!", ",\"releaseDate\":\"someday\""),
                                 filesetWithIcon(5, "aWNvbg==", ",\"releaseDate\":\"someday\"")}),
                        true);
        QCOMPARE(store.filesetModels().size(), 2);
        QVERIFY_THROWS_EXCEPTION(FormatError, store.details(4));
        QVERIFY_THROWS_EXCEPTION(FormatError, store.details(5));
        QVERIFY_THROWS_EXCEPTION(ServerApiNotFoundException, store.details(6));
    }

    // A licence that arrives while the installation waits for it: the install request goes
    // out again and the fileset stays pending. Without the daemon link the trackers only
    // undo pending requests.
    void statusesFollowTheDaemonOnlyWhileConnected()
    {
        TessdCatalogStore store;
        QList<qint64> installAgain;
        store.setInstallAgain([&](qint64 id) { installAgain.append(id); });
        store.takeState(stateOf({filesetJson(7, QStringLiteral("App"))}), true);
        const auto tracker = store.request(7);
        QCOMPARE(tracker->status(), FilesetStatus::notInstalled);
        tracker->requestInstallation();

        store.takeState(stateOf({filesetJson(7, QStringLiteral("App"), QStringLiteral("APP_STORE_LICENSE_ASSOCIATED"))}), true);
        QCOMPARE(installAgain, QList<qint64>{7});
        QCOMPARE(tracker->status(), FilesetStatus::pendingInstallation);

        // The same state without the socket: the pending request is undone, nothing sent.
        store.takeState(stateOf({filesetJson(7, QStringLiteral("App"), QStringLiteral("APP_STORE_LICENSE_ASSOCIATED"))}), false);
        QCOMPARE(installAgain.size(), 1);
        QCOMPARE(tracker->status(), FilesetStatus::notInstalled);
    }

    // A screen waiting for the first state is let go when the store goes away.
    void waitOutlivingTheStore_isCancelled()
    {
        DeviceLockedState locked;
        auto store = std::make_unique<TessdCatalogStore>();
        const auto waited = observe(store->stateReceivedOrCancelled({}, locked));
        QVERIFY(!waited->finished);
        store.reset();
        QTRY_VERIFY(waited->finished);
        QVERIFY(waited->failedWith<ServerApiCancelledException>());
    }
};

QTEST_GUILESS_MAIN(TestTessdCatalogStore)
#include "tst_tessd_catalog_store.moc"
