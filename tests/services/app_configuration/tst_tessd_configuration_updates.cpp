// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "support/config_test_support.h"
#include "support/log_capture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace kiosk;
using namespace kiosk::test;

namespace {

const QString missingDirectory = QStringLiteral("config directory does not exist; not tracking config changes");

TessdAppConfiguration withKioskPort(qint64 port)
{
    TessdAppConfiguration c;
    c.kioskPort = port;
    return c;
}

QByteArray fileWithKioskPort(qint64 port)
{
    return xmlPlistOf({{QStringLiteral("kioskPort"), port}});
}

TessdAppConfiguration record(const QSignalSpy &spy, int index)
{
    return spy.at(index).first().value<TessdAppConfiguration>();
}

// Creates the file and writes it with one write(2): the kernel reports a creation and a
// modification, two events for one save.
bool createWithOneWrite(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

class TestTessdConfigurationUpdates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_configDir = m_dir->filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkpath(m_configDir));
        m_path = m_configDir + QStringLiteral("/tessd.plist");
        qputenv("KIOSK_TESSD_CONFIG", m_path.toUtf8());
    }
    void cleanup()
    {
        qunsetenv("KIOSK_TESSD_CONFIG");
        m_dir.reset();
    }

    // The first record is the edited content: the state at connection time is not repeated.
    void editInPlaceGivesFreshRecords()
    {
        QVERIFY(writeFile(m_path, fileWithKioskPort(1)));
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);
        QVERIFY(reader.isWatching());

        QVERIFY(writeFile(m_path, fileWithKioskPort(2)));
        QTRY_VERIFY(!updates.isEmpty());
        for (int i = 0; i < updates.size(); ++i)
            QCOMPARE(record(updates, i), withKioskPort(2));
    }

    void twoEventsForOneSaveGiveTwoRecords()
    {
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        QVERIFY(createWithOneWrite(m_path, fileWithKioskPort(3)));
        QTRY_COMPARE(updates.size(), 2);
        QCOMPARE(record(updates, 0), withKioskPort(3));
        QCOMPARE(record(updates, 1), withKioskPort(3));

        // Deleting gives the defaults, and it is the very next record: nothing more came
        // from the save.
        QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(updates.size(), 3);
        QCOMPARE(record(updates, 2), defaultConfiguration());
    }

    // Saving by writing a temporary file and renaming it over the old one is one event for
    // our name; the temporary file's own events are for another name and are ignored.
    void atomicRenameIsNoticed()
    {
        QVERIFY(writeFile(m_path, fileWithKioskPort(1)));
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        const QString temporary = m_path + QStringLiteral(".tmp");
        QVERIFY(writeFile(temporary, fileWithKioskPort(4)));
        QVERIFY(renameOver(temporary, m_path));
        QTRY_COMPARE(updates.size(), 1);
        QCOMPARE(record(updates, 0), withKioskPort(4));

        QVERIFY(writeFile(m_configDir + QStringLiteral("/tessd"), "x"));
        QVERIFY(writeFile(m_configDir + QStringLiteral("/tessd.plist~"), "x"));
        QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(updates.size(), 2);
        QCOMPARE(record(updates, 1), defaultConfiguration());
    }

    // A file replaced by one that cannot be used (a half-written save, or damage) must not
    // take the port and the server away from the running program: a warning naming the
    // reason, no record, and the next good save is followed again.
    void unusableFileKeepsTheConfigurationInForce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\x17 this is no property list \xFF\xFE");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("binary, cut short") << binaryPlist({{QStringLiteral("kioskPort"), 30020}}).chopped(12);
        QTest::newRow("a top-level array") << xmlPlist("<array><integer>1</integer></array>");
    }

    void unusableFileKeepsTheConfigurationInForce()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeFile(m_path, fileWithKioskPort(6)));
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);
        LogCapture log;
        const QString kept =
            QStringLiteral("[config] the changed configuration file cannot be used, keeping the last good configuration");

        QVERIFY(writeFile(m_path, content));
        QTRY_VERIFY(log.messages(LogLevel::Warning).contains(kept));
        QVERIFY2(updates.isEmpty(), "no record for a file that cannot be used");
        QCOMPARE(log.messages(LogLevel::Severe), QStringList());
        for (const LogCapture::Record &entry : log.records()) {
            if (entry.message == kept)
                QVERIFY2(entry.errorText.startsWith(QStringLiteral("ConfigReaderException: ")), qPrintable(entry.errorText));
        }

        QVERIFY(writeFile(m_path, fileWithKioskPort(7)));
        QTRY_VERIFY(!updates.isEmpty());
        for (int i = 0; i < updates.size(); ++i)
            QCOMPARE(record(updates, i), withKioskPort(7));
    }

    void removalGivesDefaults_data()
    {
        QTest::addColumn<bool>("moveAway");
        QTest::newRow("deleted") << false;
        QTest::newRow("moved away") << true;
    }

    void removalGivesDefaults()
    {
        QFETCH(bool, moveAway);
        QVERIFY(writeFile(m_path, fileWithKioskPort(5)));
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        if (moveAway)
            QVERIFY(renameOver(m_path, m_path + QStringLiteral(".old")));
        else
            QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(updates.size(), 1);
        QCOMPARE(record(updates, 0), defaultConfiguration());
        QCOMPARE(record(updates, 0).debugLevel, 10);
    }

    void missingDirectoryIsLoggedOnce()
    {
        qputenv("KIOSK_TESSD_CONFIG", (m_dir->path() + QStringLiteral("/absent/tessd.plist")).toUtf8());
        TessdConfigurationServiceMac reader;
        LogCapture log;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        QVERIFY(!reader.isWatching());
        QCOMPARE(log.messages(), QStringList{missingDirectory});
        QCOMPARE(log.messages(LogLevel::Finest), QStringList{missingDirectory});

        QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/absent")));
        QVERIFY(writeFile(m_dir->path() + QStringLiteral("/absent/tessd.plist"), fileWithKioskPort(6)));
        QCoreApplication::processEvents();
        QVERIFY(updates.isEmpty());
    }

    // A deleted directory ends the watch: the file's removal is still reported, then the
    // renewal finds no directory, says so once, and the stream stays silent.
    void deletedDirectoryEndsTheWatch()
    {
        QVERIFY(writeFile(m_path, fileWithKioskPort(7)));
        TessdConfigurationServiceMac reader;
        LogCapture log;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        QVERIFY(QDir(m_configDir).removeRecursively());
        QTRY_VERIFY(!reader.isWatching());
        QCOMPARE(updates.size(), 1);
        QCOMPARE(record(updates, 0), defaultConfiguration());
        QCOMPARE(log.messages(LogLevel::Finest).count(missingDirectory), 1);
    }

    // A directory moved away and replaced: the new directory at the path is watched.
    void replacedDirectoryIsWatchedAgain()
    {
        QVERIFY(writeFile(m_path, fileWithKioskPort(1)));
        TessdConfigurationServiceMac reader;
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);

        const QString oldDir = m_configDir + QStringLiteral(".old");
        QVERIFY(renameOver(m_configDir, oldDir));
        QVERIFY(QDir().mkpath(m_configDir));
        // The new directory is watched only once the move has been handled on the event
        // loop, so the file is written again at every try until a write is reported.
        QTRY_VERIFY(!updates.isEmpty() || (writeFile(m_path, fileWithKioskPort(8)), false));
        QVERIFY(reader.isWatching());
        QCOMPARE(record(updates, 0), withKioskPort(8));

        // The moved directory is no longer watched: the next record is the deletion.
        const int before = int(updates.size());
        QVERIFY(writeFile(oldDir + QStringLiteral("/tessd.plist"), fileWithKioskPort(9)));
        QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(int(updates.size()), before + 1);
        QCOMPARE(record(updates, before), defaultConfiguration());
    }

    void watchFollowsItsReceivers()
    {
        QVERIFY(writeFile(m_path, fileWithKioskPort(1)));
        TessdConfigurationServiceMac reader;
        QVERIFY(!reader.isWatching()); // nothing is watched before someone listens

        auto first = std::make_unique<QObject>();
        auto second = std::make_unique<QObject>();
        QList<TessdAppConfiguration> toSecond;
        connect(&reader, &AppConfigurationService::onUpdate, first.get(), [] {});
        connect(&reader, &AppConfigurationService::onUpdate, second.get(),
                [&toSecond](const TessdAppConfiguration &c) { toSecond.append(c); });
        QVERIFY(reader.isWatching());

        first.reset();
        QVERIFY(writeFile(m_path, fileWithKioskPort(2)));
        QTRY_VERIFY(!toSecond.isEmpty());
        QVERIFY(reader.isWatching());
        QCOMPARE(toSecond.last(), withKioskPort(2));

        second.reset();
        QTRY_VERIFY(!reader.isWatching());

        // Listening again starts a new watch.
        QSignalSpy updates(&reader, &AppConfigurationService::onUpdate);
        QVERIFY(reader.isWatching());
        QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(updates.size(), 1);

        QVERIFY(disconnect(&reader, &AppConfigurationService::onUpdate, &updates, nullptr));
        QTRY_VERIFY(!reader.isWatching());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_configDir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestTessdConfigurationUpdates)
#include "tst_tessd_configuration_updates.moc"
