// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/rotating_file_output.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace std::chrono_literals;
using namespace kiosk;

namespace {

// A file that is missing or can't be opened reads as empty, so a check that some text is absent
// also passes for a missing file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces whatever was there. The QFile goes out of scope here, which flushes and closes it, so
// the full size is on disk before an output attaches.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Without the line break, so callers can match the end of the entry and ignore what precedes it.
QString firstLine(const QString &path)
{
    return QString::fromUtf8(readAll(path).split('\n').value(0));
}

// A clock the test moves by hand.
struct FakeClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    RotatingFileOptions::Clock function()
    {
        // The function keeps a pointer to this clock, not a copy of the time, so the clock must
        // outlive the outputs that use it. A later change to now is seen at the next call.
        return [this] { return now; };
    }
};

// A file whose first `failures` writes fail, counting how often it was opened.
class FailingFile : public QFile {
public:
    // The counter is shared by reference with the FailingOutput, so the countdown goes on across a
    // reopen: of two failures, the first file uses one and its successor the other.
    FailingFile(const QString &path, int &failures) : QFile(path), m_failures(failures) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        // A return of -1 makes QIODevice::write() report an error, and none of the bytes reach the
        // file.
        if (m_failures > 0) {
            --m_failures;
            return -1;
        }
        return QFile::writeData(data, len);
    }

private:
    int &m_failures;
};

class FailingOutput : public RotatingFileOutput {
public:
    using RotatingFileOutput::RotatingFileOutput;
    int failures = 0;
    int opens = 0;

protected:
    std::unique_ptr<QIODevice> openForAppend(const QString &path) override
    {
        // Counted before the attempt, so an open that fails counts too.
        ++opens;
        auto file = std::make_unique<FailingFile>(path, failures);
        // Append keeps what an earlier open has written, which matters when the file is reopened
        // after a failed write. Unbuffered passes the bytes on at once rather than at a later
        // flush.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return nullptr;
        return file;
    }
};

} // namespace

class TestRotatingFileOutput : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Not reset between tests; they rely on steps from its current time, not on absolute values.
    FakeClock m_clock;

    QString logPath() const { return m_dir.filePath(QStringLiteral("kiosk.log")); }
    RotatingFileOptions smallOptions()
    {
        RotatingFileOptions options;
        // Small enough for a single entry to pass it.
        options.rotateAtSize = 100;
        options.clock = m_clock.function();
        return options;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test and every data row, so copies left by one can't be mistaken for
        // rotations of the next. The directory itself goes too, hence the mkpath() after it.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void elevenRotationsKeepTenCopies()
    {
        RotatingFileOutput output(logPath(), smallOptions());
        output.attach();
        const QString padding(120, u'x'); // every round alone passes the limit
        output.write(LogLevel::Info, QStringLiteral("round 0 ") + padding);
        for (int round = 1; round <= 11; ++round) {
            // Exactly one check interval. Each round finds the previous one past 100 bytes,
            // rotates, then writes into the new file, which makes eleven rotations.
            m_clock.now += 300s;
            output.write(LogLevel::Info, QStringLiteral("round %1 ").arg(round) + padding);
        }
        output.close();

        QVERIFY(readAll(logPath()).contains("round 11 "));
        // After round 11, copy 1 holds round 10 and copy 10 holds round 1; round 0 would have been
        // copy 11. The space after the number keeps "round 1 " from matching "round 10 ".
        for (int n = 1; n <= 10; ++n) {
            const QString copy = logPath() + u'.' + QString::number(n);
            // kiosk.log.1 is the newest copy, kiosk.log.10 the oldest left.
            QVERIFY2(readAll(copy).contains(QStringLiteral("round %1 ").arg(11 - n).toUtf8()), qPrintable(copy));
        }
        QVERIFY(!QFile::exists(logPath() + QStringLiteral(".11")));
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
            QVERIFY2(!readAll(m_dir.filePath(name)).contains("round 0 "), qPrintable(name));

        // Every file made by a rotation starts with the rotation entry of logger "_".
        QVERIFY(firstLine(logPath()).endsWith(QStringLiteral(" INFO _ - Rotated log.")));
        QVERIFY(firstLine(logPath() + QStringLiteral(".9")).endsWith(QStringLiteral(" INFO _ - Rotated log.")));
        // Copy 10 is the file made by the first rotation. The file before it, with round 0, was
        // the one without a rotation entry.
        QVERIFY(firstLine(logPath() + QStringLiteral(".10")).endsWith(QStringLiteral(" INFO _ - Rotated log.")));
    }

    // The program's log: however much is written, and however rarely the clock allows a
    // check, the file and its copies together stay within the bound, and the newest
    // entries are there.
    void boundedFilesNeverPassTheirLimit()
    {
        RotatingFileOptions options = smallOptions();
        options.rotateAtSize = 1000;
        options.keptCopies = 4;
        options.bounded = true;
        // Copies a longer rotation of an older version left behind.
        for (int n = 5; n <= 10; ++n) {
            QFile old(logPath() + u'.' + QString::number(n));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'o'));
        }
        RotatingFileOutput output(logPath(), options);
        output.attach();
        qint64 largest = 0;
        for (int i = 0; i < 500; ++i) {
            // Entries of varying length, one far past the limit (a whole state at FINEST).
            const QString entry = i == 250 ? QString(10'000, u'\u00e9') : QStringLiteral("entry %1 ").arg(i) + QString(i % 90, u'x');
            output.write(LogLevel::Info, entry);
            qint64 total = 0;
            for (const QFileInfo &file : QDir(m_dir.path()).entryInfoList(QDir::Files)) {
                total += file.size();
                largest = qMax(largest, file.size());
            }
            QVERIFY2(total <= 5 * 1000, qPrintable(QString::number(total)));
        }
        QVERIFY(largest <= 1000);
        QVERIFY(readAll(logPath()).contains("entry 499 "));
        QVERIFY(!QFile::exists(logPath() + QStringLiteral(".5")));
        QVERIFY(!QFile::exists(logPath() + QStringLiteral(".10")));
    }

    void overlongEntryIsCutOnACharacterBoundary()
    {
        RotatingFileOptions options = smallOptions();
        options.rotateAtSize = 1000;
        options.bounded = true;
        RotatingFileOutput output(logPath(), options);
        output.attach();
        output.write(LogLevel::Info, QString(3000, u'\u00e9')); // two bytes each
        output.close();
        const QByteArray written = readAll(logPath());
        QVERIFY(written.size() <= 1000);
        QVERIFY(written.endsWith("... (entry cut: too long for the log)\n"));
        QVERIFY(QString::fromUtf8(written).toUtf8() == written); // no broken sequence
    }

    // Between checks the size is not looked at, however large the file grows.
    void sizeIsCheckedEveryFiveMinutes()
    {
        RotatingFileOutput output(logPath(), smallOptions());
        output.attach();
        output.write(LogLevel::Info, QString(150, u'a'));
        // The file is already past 100 bytes, but 299 s is one second short of the interval.
        m_clock.now += 299s;
        output.write(LogLevel::Info, QStringLiteral("still one file"));
        QVERIFY(!QFile::exists(logPath() + QStringLiteral(".1")));
        m_clock.now += 1s;
        output.write(LogLevel::Info, QStringLiteral("after the check"));
        // The check comes before the write: the older entries move to the copy, and the entry that
        // triggered the check goes into the new file.
        QVERIFY(readAll(logPath() + QStringLiteral(".1")).contains("still one file"));
        const QList<QByteArray> lines = readAll(logPath()).split('\n');
        QCOMPARE(lines.size(), 3); // rotation entry, this entry, final line break
        QVERIFY(lines[1].endsWith("after the check"));
        // The next check is again five minutes away.
        output.write(LogLevel::Info, QString(150, u'b'));
        // The file is past the limit again, but the clock has not moved since the last check.
        output.write(LogLevel::Info, QStringLiteral("no new rotation"));
        QVERIFY(!QFile::exists(logPath() + QStringLiteral(".2")));
    }

    void checkAtAttach_data()
    {
        QTest::addColumn<QByteArray>("existing"); // "" = no file
        QTest::addColumn<bool>("rotated");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("small file") << QByteArray("old entry\n") << false;
        QTest::newRow("one byte under the limit") << QByteArray(99, 'z') << false;
        // The limit is inclusive: 99 bytes stay, 100 bytes rotate.
        QTest::newRow("exactly at the limit") << QByteArray(100, 'z') << true;
        QTest::newRow("far past the limit") << QByteArray(5000, 'z') << true;
    }
    void checkAtAttach()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, rotated);
        if (!existing.isEmpty())
            writeFile(logPath(), existing);
        RotatingFileOutput output(logPath(), smallOptions());
        output.attach();
        // Attaching checks the size at once, without the clock moving.
        QCOMPARE(QFile::exists(logPath() + QStringLiteral(".1")), rotated);
        if (rotated) {
            // The copy is the old file byte for byte; the rotation entry goes into the new one.
            QCOMPARE(readAll(logPath() + QStringLiteral(".1")), existing);
            QVERIFY(firstLine(logPath()).endsWith(QStringLiteral(" INFO _ - Rotated log.")));
        } else {
            // Nothing is opened or created just by attaching.
            QCOMPARE(QFile::exists(logPath()), !existing.isEmpty());
            QVERIFY(!output.isOpen());
            output.write(LogLevel::Info, QStringLiteral("appended"));
            QVERIFY(readAll(logPath()).startsWith(existing));
            QVERIFY(readAll(logPath()).endsWith("appended\n"));
        }
    }

    void closesWhenIdleAndReopens()
    {
        RotatingFileOptions options = smallOptions();
        options.idleClose = 20ms;
        RotatingFileOutput output(logPath(), options);
        output.attach();
        output.write(LogLevel::Info, QStringLiteral("first"));
        QVERIFY(output.isOpen());
        // Flushed as written: a crash now would lose nothing.
        QCOMPARE(readAll(logPath()), QByteArray("first\n"));
        // The fake clock stands still here. QTRY_VERIFY keeps the event loop running while real
        // time passes, which lets the output close itself.
        QTRY_VERIFY(!output.isOpen());
        output.write(LogLevel::Info, QStringLiteral("second"));
        QVERIFY(output.isOpen());
        QCOMPARE(readAll(logPath()), QByteArray("first\nsecond\n"));
    }

    void failedWriteIsRetriedOnce_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("opens");
        QTest::newRow("no failure") << 0 << QByteArray("one\ntwo\n") << 1;
        // The first write of "one" fails, the file is opened a second time and the retry succeeds;
        // "two" uses that same file, so the count stays at 2.
        QTest::newRow("one failure: reopened, written once") << 1 << QByteArray("one\ntwo\n") << 2;
        // The retry fails as well and "one" is given up. The file opened for the retry stays in
        // use, so "two" needs no third open.
        QTest::newRow("two failures: that entry is lost, the next is written") << 2 << QByteArray("two\n") << 2;
    }
    void failedWriteIsRetriedOnce()
    {
        QFETCH(int, failures);
        QFETCH(QByteArray, content);
        QFETCH(int, opens);
        FailingOutput output(logPath(), smallOptions());
        output.attach();
        // Set before the first write; with no file present, attaching has opened nothing yet.
        output.failures = failures;
        output.write(LogLevel::Info, QStringLiteral("one"));
        output.write(LogLevel::Info, QStringLiteral("two"));
        output.close();
        QCOMPARE(readAll(logPath()), content);
        QCOMPARE(output.opens, opens);
    }
};

// No GUI is needed, but the core application provides the event loop that the idle-close test
// depends on.
QTEST_GUILESS_MAIN(TestRotatingFileOutput)
#include "tst_rotating_file_output.moc"
