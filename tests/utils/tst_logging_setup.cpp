// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "support/temp_home.h"
#include "utils/console_output.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <memory>

using namespace kiosk;

namespace {

// unique_ptr calls this only for a pointer that is not null, so a tmpfile() that failed is not
// passed to fclose. Closing also deletes the temporary file.
struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
using TempStream = std::unique_ptr<std::FILE, FileCloser>;

QByteArray contentOf(std::FILE *stream)
{
    // C requires a flush or a repositioning between writing to a stream and reading from it; the
    // rewind then starts the read at the first byte.
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file, so callers should
    // compare with real content or check for existence separately.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends four records: one below the default threshold, a plain one, one with a prefix and one with
// an error. The expected bytes in silentKeepsTheFile mirror the last three, so the two must change
// together.
void logSample()
{
    logger().d(QStringLiteral("dropped at the default level"));
    logger().i(QStringLiteral("Connecting to tessd at localhost:20020"));
    getPrefixLogger(QStringLiteral("[TESSD] "))->w(QStringLiteral("odd"), nullptr);
    // The logger gets only the address of this error, which stays valid for the whole call.
    const std::runtime_error failure("refused");
    logger().e(QStringLiteral("Failed to connect to tessd, retrying in 3 seconds"), &failure);
}

} // namespace

class TestLoggingSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const QDateTime fixed(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::LocalTime);
        // fixed is captured by value because the clock goes on being called long after this
        // function has returned.
        setLogClock([fixed] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(fixed.toMSecsSinceEpoch())); });
    }
    void cleanup() { detachLogOutputs(); }

    void nothingIsRecordedBeforeSetup()
    {
        // The temporary home has to exist before getLogPath() is asked, because the path is
        // derived from the home directory.
        test::TempHome home;
        logger().e(QStringLiteral("too early"));
        QVERIFY(!QFile::exists(getLogPath()));
    }

    // Where an administrator finds the log on Linux: the XDG state directory.
    void logPathFollowsTheStateDirectory_data()
    {
        QTest::addColumn<QString>("stateHome"); // null: unset
        QTest::addColumn<QString>("expected");  // "~" for the temporary home
        QTest::newRow("unset") << QString() << "~/.local/state/tessaro-kiosk";
        QTest::newRow("set") << "/var/lib/state-of-user" << "/var/lib/state-of-user/tessaro-kiosk";
        QTest::newRow("empty") << "" << "~/.local/state/tessaro-kiosk";
        // The base directory rules say a relative value is to be ignored.
        QTest::newRow("relative") << "state" << "~/.local/state/tessaro-kiosk";
    }
    void logPathFollowsTheStateDirectory()
    {
        QFETCH(QString, stateHome);
        QFETCH(QString, expected);
        test::TempHome home; // unsets XDG_STATE_HOME, restores it afterwards
        if (!stateHome.isNull())
            qputenv("XDG_STATE_HOME", stateHome.toUtf8());
        QCOMPARE(getLogPath(), expected.replace(u'~', home.path()));
        qunsetenv("XDG_STATE_HOME");
    }

    // Silent only takes the console away; the file gets the same entries either way.
    void silentKeepsTheFile_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("console") << false;
        QTest::newRow("silent") << true;
    }
    void silentKeepsTheFile()
    {
        QFETCH(bool, silent);
        test::TempHome home;
        TempStream console(std::tmpfile());
        TempStream errors(std::tmpfile());
        LoggingSetupOptions options;
        options.console = console.get();
        options.errors = errors.get();
        // Level 10 means INFO, so the first sample record is dropped from file and console alike.
        setupLoggingToFile(10, silent, options);
        logSample();
        // Detached before the results are read, while the streams are still open, so nothing can
        // write to them during the comparison.
        detachLogOutputs();

        // Each entry ends in one line feed. The error line belongs to the third entry, so it
        // brings no stamp of its own.
        const QByteArray expected = "2024-03-05 14:07:09.042 INFO Kiosk - Connecting to tessd at localhost:20020\n"
                                    "2024-03-05 14:07:09.042 WARNING Kiosk - [TESSD] odd\n"
                                    "2024-03-05 14:07:09.042 SEVERE Kiosk - Failed to connect to tessd, retrying in 3 "
                                    "seconds\n### std::runtime_error: refused\n";
        QCOMPARE(readAll(getLogPath() + QStringLiteral("/kiosk.log")), expected);
        // Not a terminal: no colours, the very same text.
        QCOMPARE(contentOf(console.get()), silent ? QByteArray() : expected);
        // The error stream is for trouble with logging itself; even a SEVERE record leaves it
        // empty.
        QCOMPARE(contentOf(errors.get()), QByteArray());
    }

    void coloursByLevel_data()
    {
        QTest::addColumn<LogLevel>("level");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("FINEST") << LogLevel::Finest << QByteArray("\x1b[2;37m");
        QTest::newRow("FINE") << LogLevel::Fine << QByteArray("\x1b[2;37m");
        // An empty start means no colour at all, so the reset sequence at the end must be missing
        // too.
        QTest::newRow("INFO") << LogLevel::Info << QByteArray();
        QTest::newRow("WARNING") << LogLevel::Warning << QByteArray("\x1b[35m");
        QTest::newRow("SEVERE") << LogLevel::Severe << QByteArray("\x1b[31m");
        QTest::newRow("SHOUT") << LogLevel::Shout << QByteArray("\x1b[1;31m");
    }
    void coloursByLevel()
    {
        QFETCH(LogLevel, level);
        QFETCH(QByteArray, start);
        TempStream stream(std::tmpfile());
        // true forces colours although the stream is a plain file; without that argument, as in
        // the last check, the output finds out for itself.
        ConsoleOutput output(stream.get(), true);
        output.write(level, QStringLiteral("entry\nsecond line"));
        // One start sequence covers both lines of the entry. The reset comes before the final line
        // feed, so the colour cannot run on into the next line of the terminal.
        const QByteArray expected = start.isEmpty() ? QByteArray("entry\nsecond line\n")
                                                    : start + "entry\nsecond line\x1b[0m\n";
        QCOMPARE(contentOf(stream.get()), expected);
        QVERIFY(!ConsoleOutput(stream.get()).usesColours()); // a plain file is not a terminal
    }

    void oversizedFileIsRotatedAtStartUp()
    {
        test::TempHome home;
        QVERIFY(QDir().mkpath(getLogPath()));
        const QString path = getLogPath() + QStringLiteral("/kiosk.log");
        {
            // The inner block closes the file, so all 2048 bytes are on disk before the set-up
            // looks at its size.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(2048, 'o'));
        }
        LoggingSetupOptions options;
        // 2048 bytes are above this limit, so the set-up has to rotate the file before it writes
        // anything.
        options.file.rotateAtSize = 1024;
        setupLoggingToFile(10, true, options);
        // Before any record: the old content moved aside, the new file begun.
        QCOMPARE(readAll(path + QStringLiteral(".1")), QByteArray(2048, 'o'));
        // The rotation itself writes this line, which is why the logger name is "_" and not Kiosk.
        QCOMPARE(readAll(path), QByteArray("2024-03-05 14:07:09.042 INFO _ - Rotated log.\n"));
        logger().i(QStringLiteral("after"));
        // The output is still attached here, so an entry must be readable in the file as soon as
        // the log call returns.
        QVERIFY(readAll(path).endsWith(" INFO Kiosk - after\n"));
    }

    void directoryThatCannotBeMade()
    {
        test::TempHome home;
        // ".local" is a plain file, so the log directory cannot exist.
        {
            QFile blocker(home.path() + QStringLiteral("/.local"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TempStream console(std::tmpfile());
        TempStream errors(std::tmpfile());
        LoggingSetupOptions options;
        options.console = console.get();
        options.errors = errors.get();
        setupLoggingToFile(10, false, options);
        logger().i(QStringLiteral("still on the console"));

        const QByteArray told = contentOf(errors.get());
        QVERIFY2(told.startsWith(QByteArray(QByteArray("Cannot create directory: ") + getLogPath().toUtf8())), told.constData());
        QVERIFY(told.endsWith('\n'));
        QVERIFY(contentOf(console.get()).endsWith("INFO Kiosk - still on the console\n"));
    }

    void levelChangesAfterSetup()
    {
        test::TempHome home;
        setupLoggingToFile(5, true);
        logger().w(QStringLiteral("not yet"));
        // The new level applies to the outputs already attached, with no second set-up. It does
        // not reach back: the warning dropped at level 5 stays lost.
        setLogLevel(101);
        logger().v(QStringLiteral("verbose now"));
        const QByteArray content = readAll(getLogPath() + QStringLiteral("/kiosk.log"));
        QVERIFY(!content.contains("not yet"));
        QVERIFY(content.contains(" FINEST Kiosk - verbose now\n"));
    }
};

QTEST_GUILESS_MAIN(TestLoggingSetup)
#include "tst_logging_setup.moc"
