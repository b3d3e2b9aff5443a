#include <QtTest>

#include "utils/logging.h"

using kiosk::LogLevel;

class TestLogThreshold : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thresholdFromDebugLevel_data()
    {
        QTest::addColumn<int>("debugLevel");
        QTest::addColumn<LogLevel>("threshold");
        QTest::newRow("negative") << -3 << LogLevel::Severe;
        QTest::newRow("5") << 5 << LogLevel::Severe;
        QTest::newRow("6") << 6 << LogLevel::Warning;
        QTest::newRow("7") << 7 << LogLevel::Warning;
        QTest::newRow("8") << 8 << LogLevel::Info;
        QTest::newRow("10 default") << 10 << LogLevel::Info;
        QTest::newRow("11") << 11 << LogLevel::Fine;
        QTest::newRow("99") << 99 << LogLevel::Fine;
        QTest::newRow("100") << 100 << LogLevel::Finest;
        QTest::newRow("101") << 101 << LogLevel::Finest;
        QTest::newRow("102") << 102 << LogLevel::All;
    }
    void thresholdFromDebugLevel()
    {
        QFETCH(int, debugLevel);
        QFETCH(LogLevel, threshold);
        QCOMPARE(kiosk::thresholdForDebugLevel(debugLevel), threshold);
    }
};

QTEST_GUILESS_MAIN(TestLogThreshold)
#include "tst_log_threshold.moc"
