// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/logging.h"

#include <QDateTime>

using kiosk::LogLevel;

namespace {

// Collects the formatted entries, as the log file would get them.
class EntryCapture {
public:
    // Attaching is tied to the object's lifetime because a failed check returns from the test at
    // once; the destructor still detaches the output, so it cannot collect entries of later tests.
    EntryCapture() { kiosk::attachLogOutput(m_output); }
    ~EntryCapture() { kiosk::detachLogOutput(m_output); }
    const QStringList &texts() const { return m_output->texts; }
    QStringList messages() const
    {
        QStringList list;
        // Takes everything after the first " - ", so a message containing that separator itself
        // would stay whole.
        for (const QString &text : m_output->texts)
            list << text.section(QStringLiteral(" - "), 1);
        return list;
    }

private:
    struct Output : kiosk::LogOutput {
        QStringList texts;
        // The level can be ignored, since the entry text already names it.
        void write(LogLevel, const QString &entry) override { texts << entry; }
    };
    // The same pointer is passed to attach and detach. It is declared last but has its value
    // before the constructor body runs.
    std::shared_ptr<Output> m_output = std::make_shared<Output>();
};

} // namespace

class TestLogThreshold : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thresholdFromDebugLevel_data()
    {
        QTest::addColumn<qint64>("debugLevel");
        QTest::addColumn<LogLevel>("threshold");
        QTest::newRow("negative") << qint64(-3) << LogLevel::Severe;
        // The rows stand on both sides of each boundary: up to 5 is SEVERE, 6 and 7 WARNING, 8 to
        // 10 INFO, 11 to 99 FINE, 100 and 101 FINEST, and from 102 on everything passes.
        QTest::newRow("5") << qint64(5) << LogLevel::Severe;
        QTest::newRow("6") << qint64(6) << LogLevel::Warning;
        QTest::newRow("7") << qint64(7) << LogLevel::Warning;
        QTest::newRow("8") << qint64(8) << LogLevel::Info;
        QTest::newRow("10 default") << qint64(10) << LogLevel::Info;
        QTest::newRow("11") << qint64(11) << LogLevel::Fine;
        QTest::newRow("99") << qint64(99) << LogLevel::Fine;
        QTest::newRow("100") << qint64(100) << LogLevel::Finest;
        QTest::newRow("101") << qint64(101) << LogLevel::Finest;
        QTest::newRow("102") << qint64(102) << LogLevel::All;
        // The configuration keeps 64 bits; cut to 32 these would read as 10 and as 1.
        QTest::newRow("2^32 + 10") << (qint64(1) << 32) + 10 << LogLevel::All;
        QTest::newRow("2^32 + 1") << (qint64(1) << 32) + 1 << LogLevel::All;
    }
    void thresholdFromDebugLevel()
    {
        QFETCH(qint64, debugLevel);
        QFETCH(LogLevel, threshold);
        QCOMPARE(kiosk::thresholdForDebugLevel(debugLevel), threshold);
    }

    void initialThresholdIsInfo()
    {
        // Before set-up the threshold is INFO (this runs before any test changes it).
        QCOMPARE(kiosk::logThreshold(), LogLevel::Info);
    }

    // Which of the five shorthands reach the outputs, for the debug levels that matter.
    void writtenLevels_data()
    {
        QTest::addColumn<int>("debugLevel");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("10 (default)") << 10 << QStringList{"INFO", "WARNING", "SEVERE"};
        QTest::newRow("101") << 101 << QStringList{"FINEST", "FINE", "INFO", "WARNING", "SEVERE"};
        QTest::newRow("5") << 5 << QStringList{"SEVERE"};
        QTest::newRow("7") << 7 << QStringList{"WARNING", "SEVERE"};
        QTest::newRow("11") << 11 << QStringList{"FINE", "INFO", "WARNING", "SEVERE"};
    }
    void writtenLevels()
    {
        QFETCH(int, debugLevel);
        QFETCH(QStringList, written);
        EntryCapture capture;
        kiosk::setLogLevel(debugLevel);
        auto &log = kiosk::logger();
        // The calls go from least to most severe, and the expected lists have the same order:
        // FINEST, FINE, INFO, WARNING, SEVERE.
        log.v(QStringLiteral("m"));
        log.d(QStringLiteral("m"));
        log.i(QStringLiteral("m"));
        log.w(QStringLiteral("m"));
        log.e(QStringLiteral("m"));
        QStringList levels;
        // Split at spaces, an entry starts with date, time and level, so field 2 is the level
        // name.
        for (const QString &text : capture.texts())
            levels << text.section(u' ', 2, 2);
        QCOMPARE(levels, written);
    }

    void droppedRecordsAreNeverBuilt()
    {
        EntryCapture capture;
        kiosk::setLogLevel(10);
        int built = 0;
        // A message given as a callable may be costly to build, so it must run only once the
        // record has passed the threshold. Level 10 means INFO, which drops both this FINEST
        // record and the FINE one sent through the prefix logger.
        kiosk::logger().v([&] {
            ++built;
            return QStringLiteral("whole controller state");
        });
        kiosk::getPrefixLogger(QStringLiteral("[TESSD] "))->d([&] {
            ++built;
            return QStringLiteral("details");
        });
        QCOMPARE(built, 0);
        QVERIFY(capture.texts().isEmpty());
        // The counter-check: at 101 the same kind of call passes, and its callable runs exactly
        // once.
        kiosk::setLogLevel(101);
        kiosk::logger().v([&] {
            ++built;
            return QStringLiteral("now it passes");
        });
        QCOMPARE(built, 1);
        QCOMPARE(capture.messages(), QStringList{"now it passes"});
    }

    void prefixGoesDirectlyBeforeTheMessage()
    {
        EntryCapture capture;
        // 11 is the lowest level at which the d() record below gets through.
        kiosk::setLogLevel(11);
        const QDateTime fixed(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::LocalTime);
        kiosk::setLogClock([&] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(fixed.toMSecsSinceEpoch())); });
        kiosk::getPrefixLogger(QStringLiteral("[config] "))->d(QStringLiteral("loading configuration"));
        // The prefix is joined without a separator. "[config] " brings its own space, while
        // "[main]" runs straight into the message.
        kiosk::getPrefixLogger(QStringLiteral("[main]"))->i(QStringLiteral("window"));
        // The real clock must return before the comparison: a failed check leaves the function at
        // once, and the fake clock refers to the local variable fixed.
        kiosk::setLogClock({});
        QCOMPARE(capture.texts(), (QStringList{"2024-03-05 14:07:09.042 FINE Kiosk - [config] loading configuration",
                                               "2024-03-05 14:07:09.042 INFO Kiosk - [main]window"}));
    }
};

QTEST_GUILESS_MAIN(TestLogThreshold)
#include "tst_log_threshold.moc"
