#include <QtTest>

#include "app/command_line.h"

using namespace kiosk;

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("silent");
        QTest::newRow("none") << QStringList{} << false << false;
        QTest::newRow("--verify") << QStringList{"--verify"} << true << false;
        QTest::newRow("-verify") << QStringList{"-verify"} << true << false;
        QTest::newRow("--silent") << QStringList{"--silent"} << false << true;
        QTest::newRow("-silent") << QStringList{"-silent"} << false << true;
        QTest::newRow("both, silent first") << QStringList{"-silent", "--verify"} << true << true;
        QTest::newRow("both among others") << QStringList{"foo", "-verify", "--bar", "--silent", "x"} << true << true;
        QTest::newRow("repeated") << QStringList{"--verify", "-verify"} << true << false;
        // Only exact matches count.
        QTest::newRow("--verify=1") << QStringList{"--verify=1"} << false << false;
        QTest::newRow("--silent=true") << QStringList{"--silent=true"} << false << false;
        QTest::newRow("upper case") << QStringList{"--Verify", "-SILENT"} << false << false;
        QTest::newRow("no dash") << QStringList{"verify", "silent"} << false << false;
        QTest::newRow("triple dash") << QStringList{"---verify"} << false << false;
        QTest::newRow("trailing blank") << QStringList{"--verify "} << false << false;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, verify);
        QFETCH(bool, silent);
        const CommandLineOptions options = parseCommandLine(arguments);
        QCOMPARE(options.verify, verify);
        QCOMPARE(options.silent, silent);
    }

    void programNameIsNotAnOption()
    {
        // A program installed under the name "-verify" is still not in verify mode.
        const char *argv[] = {"-verify", "--silent"};
        const CommandLineOptions options = parseCommandLine(2, argv);
        QVERIFY(!options.verify);
        QVERIFY(options.silent);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
