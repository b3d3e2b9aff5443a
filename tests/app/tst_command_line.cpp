// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "app/application.h"
#include "app/command_line.h"
#include "services/package_info_plus_service.h"

using namespace kiosk;

// Lets CommandLineOptions travel as a table cell through Qt's meta-type system. The macro
// specialises a Qt template, so it has to stand outside every namespace and name the type in full.
Q_DECLARE_METATYPE(kiosk::CommandLineOptions)

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineOptions>("expected");
        // Fills the aggregate by position, so the parameters follow the order in which the struct
        // declares its members. All of them are bool: reordering the members would still compile
        // and quietly swap expectations.
        const auto options = [](bool verify, bool silent, bool help = false, bool version = false) {
            return CommandLineOptions{verify, silent, help, version};
        };
        QTest::newRow("none") << QStringList{} << options(false, false);
        QTest::newRow("--verify") << QStringList{"--verify"} << options(true, false);
        QTest::newRow("-verify") << QStringList{"-verify"} << options(true, false);
        QTest::newRow("--silent") << QStringList{"--silent"} << options(false, true);
        QTest::newRow("-silent") << QStringList{"-silent"} << options(false, true);
        QTest::newRow("both, silent first") << QStringList{"-silent", "--verify"} << options(true, true);
        // Unknown arguments do not stop the parse: the options after foo and --bar still count.
        QTest::newRow("both among others") << QStringList{"foo", "-verify", "--bar", "--silent", "x"} << options(true, true);
        // The options are flags, not toggles: the second spelling leaves verify set.
        QTest::newRow("repeated") << QStringList{"--verify", "-verify"} << options(true, false);
        QTest::newRow("--help") << QStringList{"--help"} << options(false, false, true);
        QTest::newRow("--version") << QStringList{"--version"} << options(false, false, false, true);
        QTest::newRow("everything") << QStringList{"--version", "-silent", "--help", "-verify"} << options(true, true, true, true);
        // Only exact matches count.
        QTest::newRow("--verify=1") << QStringList{"--verify=1"} << options(false, false);
        QTest::newRow("--silent=true") << QStringList{"--silent=true"} << options(false, false);
        QTest::newRow("upper case") << QStringList{"--Verify", "-SILENT", "--HELP", "--Version"} << options(false, false);
        QTest::newRow("no dash") << QStringList{"verify", "silent", "help", "version"} << options(false, false);
        QTest::newRow("triple dash") << QStringList{"---verify"} << options(false, false);
        QTest::newRow("trailing blank") << QStringList{"--verify ", "--help "} << options(false, false);
        // Only the double-dash forms of the two conventional options: "-help" and the short
        // forms stay ordinary (ignored) arguments, as every argument but the options does.
        QTest::newRow("single dash help, version") << QStringList{"-help", "-version"} << options(false, false);
        QTest::newRow("short forms") << QStringList{"-h", "-v", "-V", "-?"} << options(false, false);
        QTest::newRow("--version=1") << QStringList{"--version=1", "--help=all"} << options(false, false);
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineOptions, expected);
        const CommandLineOptions options = parseCommandLine(arguments);
        QCOMPARE(options.verify, expected.verify);
        QCOMPARE(options.silent, expected.silent);
        QCOMPARE(options.help, expected.help);
        QCOMPARE(options.version, expected.version);
    }

    void modesAndLinks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("collect");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("none") << QStringList{} << false << false << false << QString() << QStringList{};
        QTest::newRow("--background") << QStringList{"--background"} << true << false << false << QString() << QStringList{};
        QTest::newRow("--quit") << QStringList{"--quit"} << false << true << false << QString() << QStringList{};
        QTest::newRow("single dash") << QStringList{"-background", "-quit"} << false << false << false << QString() << QStringList{};
        QTest::newRow("diagnostics, default file") << QStringList{"--collect-diagnostics"} << false << false << true << QString() << QStringList{};
        QTest::newRow("diagnostics to a file") << QStringList{"--collect-diagnostics", "/tmp/d.tar.gz"} << false << false << true
                                               << "/tmp/d.tar.gz" << QStringList{};
        // The next argument is the file only when it is not an option or a link.
        QTest::newRow("diagnostics, then an option") << QStringList{"--collect-diagnostics", "--silent"} << false << false << true
                                                     << QString() << QStringList{};
        QTest::newRow("diagnostics, then a link") << QStringList{"--collect-diagnostics", "tessaro-kiosk://information"} << false
                                                  << false << true << QString() << QStringList{"tessaro-kiosk://information"};
        QTest::newRow("diagnostics=file") << QStringList{"--collect-diagnostics=x"} << false << false << false << QString() << QStringList{};
        QTest::newRow("link") << QStringList{"tessaro-kiosk://fileset/1"} << false << false << false << QString()
                              << QStringList{"tessaro-kiosk://fileset/1"};
        // Kept as given, even when it is not a link the kiosk opens: that is decided later,
        // with a warning.
        QTest::newRow("link meant, not valid") << QStringList{"--background", "TESSARO-KIOSK:x"} << true << false << false << QString()
                                               << QStringList{"TESSARO-KIOSK:x"};
        QTest::newRow("other words stay ignored") << QStringList{"https://x", "fileset/1"} << false << false << false << QString()
                                                  << QStringList{};
    }
    void modesAndLinks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, background);
        QFETCH(bool, quit);
        QFETCH(bool, collect);
        QFETCH(QString, file);
        QFETCH(QStringList, links);
        const CommandLineOptions options = parseCommandLine(arguments);
        QCOMPARE(options.background, background);
        QCOMPARE(options.quit, quit);
        QCOMPARE(options.collectDiagnostics, collect);
        QCOMPARE(options.diagnosticsFile, file);
        QCOMPARE(options.links, links);
        QVERIFY(!options.verify);
    }

    void informationRequested_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // A null QString stands for no text at all; the test tells it from an empty one with
        // isNull().
        QTest::newRow("nothing asked") << QStringList{"--verify", "--silent"} << QString();
        QTest::newRow("help") << QStringList{"--help"} << usageText();
        QTest::newRow("version") << QStringList{"--version", "-verify"} << versionText();
        // Asked for both, in either order: the usage, which names --version too.
        QTest::newRow("both") << QStringList{"--version", "--help"} << usageText();
        QTest::newRow("both, help first") << QStringList{"--help", "--version"} << usageText();
    }
    void informationRequested()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // The qualifier is needed: inside the class the plain name finds this slot, which hides
        // the free function.
        const std::optional<QString> information = kiosk::informationRequested(parseCommandLine(arguments));
        QCOMPARE(information.has_value(), !expected.isNull());
        if (information)
            QCOMPARE(*information, expected);
    }

    void versionNamesVersionAndBuild()
    {
        QCOMPARE(versionText(), QStringLiteral("tessaro-kiosk %1 (build 8537c83d)\n").arg(PackageInfoPlusService::builtVersion()));
        // The version is the project's, never the "0.0.0" of a build that lost it.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$")).match(PackageInfoPlusService::builtVersion()).hasMatch());
        // The pattern above accepts 0.0.0 as three numbers, so ruling it out takes a comparison of
        // its own.
        QVERIFY(PackageInfoPlusService::builtVersion() != u"0.0.0");
    }

    void usageNamesEveryOption()
    {
        const QString usage = usageText();
        for (const char *option : {"--verify", "-verify", "--silent", "-silent", "--help", "--version", "--background", "--quit",
                                   "--collect-diagnostics"})
            QVERIFY2(QRegularExpression(QStringLiteral("(^|[ \\[|,])") + QRegularExpression::escape(QLatin1String(option)) + QStringLiteral("([ \\]|,]|$)"),
                                        QRegularExpression::MultilineOption)
                         .match(usage)
                         .hasMatch(),
                     option);
        QVERIFY(usage.startsWith(u"usage: tessaro-kiosk "));
        QVERIFY(usage.endsWith(u'\n'));
    }

    void programNameIsNotAnOption()
    {
        // A program installed under the name "-verify" is still not in verify mode.
        const char *argv[] = {"-verify", "--silent"};
        // argv[0] is skipped, so of the two entries only --silent is read; its being set shows
        // that no more than the program name is left out.
        const CommandLineOptions options = parseCommandLine(2, argv);
        QVERIFY(!options.verify);
        QVERIFY(options.silent);
    }

    // Which starts have a display for the window; the platforms that need none (offscreen,
    // minimal, ...) and an explicit Wayland are Qt's to open.
    void displayForTheWindow_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("usable");
        QTest::newRow("nothing set") << "" << "" << "" << false;
        QTest::newRow("X11 display") << "" << ":0" << "" << true;
        QTest::newRow("Wayland display") << "" << "" << "wayland-0" << true;
        QTest::newRow("xcb without DISPLAY") << "xcb" << "" << "wayland-0" << false;
        QTest::newRow("xcb with DISPLAY") << "xcb" << ":1" << "" << true;
        QTest::newRow("offscreen") << "offscreen" << "" << "" << true;
        QTest::newRow("minimal") << "minimal" << "" << "" << true;
        QTest::newRow("wayland asked") << "wayland" << "" << "" << true;
        QTest::newRow("a list with a fallback") << "wayland;xcb" << "" << "" << true;
    }
    void displayForTheWindow()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, usable);
        QCOMPARE(kiosk::hasDisplayFor(platform, display, wayland), usable);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
