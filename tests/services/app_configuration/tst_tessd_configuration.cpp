// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/config_reader_exception.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "support/mock_app_configuration_service.h"
#include "support/config_test_support.h"
#include "support/log_capture.h"

#include <QCoroTask>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <stdexcept>

using namespace kiosk;
using namespace kiosk::test;

namespace {

// Compared with the logged message as a whole, so a change of wording in the reader has to be
// repeated here.
const QString readFailed = QStringLiteral("[config] failed to load configuration, falling back to defaults");

// The one SEVERE record's attached error, or a note that there was not exactly one.
QString severeError(const LogCapture &log)
{
    // Two counts must both be one: SEVERE records with this message, and SEVERE records of any
    // message. A second, unrelated SEVERE record therefore also yields the note, which cannot
    // match the error text a caller expects and shows up in the failure output.
    QStringList errors;
    for (const LogCapture::Record &record : log.records()) {
        if (record.level == LogLevel::Severe && record.message == readFailed)
            errors.append(record.errorText);
    }
    return errors.size() == 1 && log.messages(LogLevel::Severe).size() == 1
        ? errors.first()
        : QStringLiteral("%1 SEVERE records: %2").arg(log.messages(LogLevel::Severe).size()).arg(log.messages().join(u'|'));
}

// The numbers all differ from one another, so a reader that mixed up two keys would fail the
// comparison.
TessdAppConfiguration fullConfiguration()
{
    TessdAppConfiguration c;
    c.server = QStringLiteral("tessd.example.org");
    c.kioskPort = 30020;
    c.monitorPort = 30010;
    c.primaryPort = 30015;
    c.debugLevel = 101;
    c.fileCheckInterval = 3600;
    c.tickleInterval = 60;
    // Keys count from 1 and the array from 0: n = 1 fills boosters[0] with booster1.example.org
    // and port 8001, n = 5 fills boosters[4] with port 8005.
    for (int n = 1; n <= 5; ++n)
        c.boosters[size_t(n - 1)] = {QStringLiteral("booster%1.example.org").arg(n), 8000 + n};
    return c;
}

// Takes its values from fullConfiguration(), so file content and expected result cannot drift
// apart. The unrelated key holds an array to show that a key the reader does not know is passed
// over without a warning.
PlistEntries fullEntries()
{
    const TessdAppConfiguration c = fullConfiguration();
    PlistEntries entries{
        {QStringLiteral("server"), c.server},
        {QStringLiteral("kioskPort"), c.kioskPort},
        {QStringLiteral("monitorPort"), c.monitorPort},
        {QStringLiteral("primaryPort"), c.primaryPort},
        {QStringLiteral("debugLevel"), c.debugLevel},
        {QStringLiteral("fileCheckInterval"), c.fileCheckInterval},
        {QStringLiteral("tickleInterval"), c.tickleInterval},
        {QStringLiteral("unrelatedKey"), QVariantList{1, QStringLiteral("x")}},
    };
    for (int n = 1; n <= 5; ++n) {
        entries.push_back({QStringLiteral("booster%1").arg(n), c.boosters[size_t(n - 1)].address});
        entries.push_back({QStringLiteral("booster%1Port").arg(n), c.boosters[size_t(n - 1)].port});
    }
    return entries;
}

// Works on its own copy of the list, so calls can be nested. An existing key keeps its position
// and only its value changes; a key not found is appended, so no duplicate arises.
PlistEntries with(PlistEntries entries, const QString &key, const QVariant &value)
{
    for (auto &entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            return entries;
        }
    }
    entries.push_back({key, value});
    return entries;
}

// The entries go in as raw markup without escaping, which lets rows supply mismatched tags or
// invalid bytes. An empty argument gives an empty dictionary.
QByteArray xmlDict(const QByteArray &entries)
{
    return xmlPlist("<dict>" + entries + "</dict>");
}

// A source with scripted hooks, to pin down the base reader's contract.
class ScriptedSource : public TessdConfigurationService {
public:
    enum class Failure { None, OpenRejects, LookupThrows };
    explicit ScriptedSource(Failure failure) : m_failure(failure) {}

    // Both counters are checked from outside to show that one read opens once and closes once.
    int opened = 0;
    int closed = 0;
    bool openWhileLookup = true;

    // Runs the read directly rather than through the awaitable getConfiguration(), so the result
    // can be compared without an event loop.
    TessdAppConfiguration read() { return readConfiguration(); }

protected:
    void open() override
    {
        // Counted before the throw, so a rejected open is counted as well.
        ++opened;
        if (m_failure == Failure::OpenRejects)
            throw ConfigReaderException(QStringLiteral("source unavailable"));
    }
    ConfigValue lookup(const QString &key) const override
    {
        // Throws for one key only, and with a type other than ConfigReaderException, so the
        // failure comes from a lookup and not from open().
        if (m_failure == Failure::LookupThrows && key == QLatin1String("primaryPort"))
            throw std::runtime_error("lookup broke");
        if (key == QLatin1String("kioskPort"))
            return ConfigValue::ofInteger(1234);
        // An empty value stands for a key that is absent; the read then leaves that setting at its
        // default.
        return {};
    }
    // Must not throw, as it also runs when a lookup has failed: an exception leaving a noexcept
    // function ends the program.
    void close() noexcept override { ++closed; }

private:
    Failure m_failure;
};

} // namespace

class TestTessdConfiguration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("tessd.plist"));
        // The directory outlives the single test, so a file left by an earlier row has to go;
        // otherwise the "no file" row would read it. The result is ignored because there is often
        // nothing to remove.
        QFile::remove(m_path);
        qputenv("KIOSK_TESSD_CONFIG", m_path.toUtf8());
    }
    void cleanup() { qunsetenv("KIOSK_TESSD_CONFIG"); }

    void pathComesFromEnvironment()
    {
        QCOMPARE(TessdConfigurationServiceMac().path(), m_path);
        // A variable that is set but empty counts as no override, so the built-in path applies.
        qputenv("KIOSK_TESSD_CONFIG", "");
        QCOMPARE(TessdConfigurationServiceMac().path(), QStringLiteral("/usr/local/etc/tessd.plist"));
    }

    // A row that names an error expects the defaults and no warnings. A row with a warning still
    // counts as a read that works, because one unusable value does not spoil the others.
    void readsFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<TessdAppConfiguration>("expected");
        // The start of the reader error's printable form for a failed read, "" for a read
        // that works; %PATH% stands for the file's path.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("warnings");

        const TessdAppConfiguration full = fullConfiguration();
        const TessdAppConfiguration defaults = defaultConfiguration();
        const QString works;
        const QStringList noWarnings;

        // This row and the next encode the same entries in the two formats and must give the same
        // configuration.
        QTest::newRow("xml, every key") << xmlPlistOf(fullEntries()) << full << works << noWarnings;
        QTest::newRow("binary, every key") << binaryPlist(fullEntries()) << full << works << noWarnings;
        QTest::newRow("xml without declaration or doctype")
            << QByteArray("<plist><dict><key>kioskPort</key><integer>30020</integer></dict></plist>")
            << [] { TessdAppConfiguration c; c.kioskPort = 30020; return c; }() << works << noWarnings;
        QTest::newRow("xml after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + xmlDict("<key>debugLevel</key><integer>50</integer>")
            << [] { TessdAppConfiguration c; c.debugLevel = 50; return c; }() << works << noWarnings;
        // The bytes C3 A9 are the UTF-8 form of U+00E9, and the two entities must come back as
        // plain characters.
        QTest::newRow("escapes and non-ASCII text survive")
            << xmlDict("<key>server</key><string>a&amp;b&lt;\xC3\xA9</string>")
            << [] { TessdAppConfiguration c; c.server = QStringLiteral("a&b<\u00E9"); return c; }() << works
            << noWarnings;

        // Negative numbers are used as they are, from either encoding.
        const auto negative = [] { TessdAppConfiguration c; c.kioskPort = -1; c.debugLevel = -5; return c; }();
        const PlistEntries negativeEntries{{QStringLiteral("kioskPort"), -1}, {QStringLiteral("debugLevel"), -5}};
        QTest::newRow("binary, negative values") << binaryPlist(negativeEntries) << negative << works << noWarnings;
        QTest::newRow("xml, negative values") << xmlPlistOf(negativeEntries) << negative << works << noWarnings;
        // Read as octal, 020021 would give 8209 instead of 20021. Blanks around a number and a
        // leading plus sign are accepted too.
        QTest::newRow("xml, leading zeros are decimal")
            << xmlDict("<key>kioskPort</key><integer>020021</integer><key>debugLevel</key><integer> +7 </integer>")
            << [] { TessdAppConfiguration c; c.kioskPort = 20021; c.debugLevel = 7; return c; }() << works
            << noWarnings;
        // These are the last values that fit in a qint64. The invalid integers further down
        // include the next number beyond each end.
        QTest::newRow("xml, extremes of 64 bits")
            << xmlDict("<key>kioskPort</key><integer>9223372036854775807</integer>"
                       "<key>debugLevel</key><integer>-9223372036854775808</integer>")
            << [] {
                   TessdAppConfiguration c;
                   c.kioskPort = std::numeric_limits<qint64>::max();
                   c.debugLevel = std::numeric_limits<qint64>::min();
                   return c;
               }()
            << works << noWarnings;

        const QString cannotParse = QStringLiteral("Failed to parse configuration file: ");
        const QString notUtf8 = QStringLiteral("Expected configuration file to be in UTF-8: ");
        // The expected text stops after the path, since the reason that follows comes from the
        // system and may differ.
        QTest::newRow("no file") << QByteArray() << defaults
                                 << QStringLiteral("Failed to read configuration file at %PATH%: ") << noWarnings;
        // Byte 7 is the last character of the header "bplist00", so the file claims version 01
        // while the rest stays valid.
        QTest::newRow("binary, version 01")
            << [] { QByteArray b = binaryPlist(fullEntries()); b[7] = '1'; return b; }() << defaults
            << cannotParse + QStringLiteral("unsupported binary property list version \"01\"") << noWarnings;
        // Ten bytes fewer cuts into the 32-byte trailer that ends a binary property list, without
        // which the objects cannot be located.
        QTest::newRow("binary, cut short") << binaryPlist(fullEntries()).chopped(10) << defaults
                                           << cannotParse + QStringLiteral("malformed") << noWarnings;
        // Six bytes are enough to be taken for the binary format, so the error is about malformed
        // binary data and not about XML.
        QTest::newRow("the magic alone") << QByteArray("bplist") << defaults
                                         << cannotParse + QStringLiteral("malformed") << noWarnings;
        QTest::newRow("four ASCII letters") << QByteArray("abcd") << defaults << cannotParse << noWarnings;
        // An empty array that is not null: readsFile() creates a file of zero length, unlike in
        // the "no file" row.
        QTest::newRow("empty file") << QByteArray("") << defaults << cannotParse << noWarnings;
        QTest::newRow("xml, tags do not match")
            << xmlDict("<key>server</key><string>x</integer>") << defaults << cannotParse << noWarnings;
        QTest::newRow("xml, not a property list") << xmlPlist("<nonsense/>") << defaults << cannotParse << noWarnings;
        // 0xFC is a letter in Latin-1 but can never start a UTF-8 sequence. The offset is left out
        // of the expected text because it depends on the header that xmlPlist() puts in front.
        QTest::newRow("Latin-1 bytes")
            << xmlDict("<key>server</key><string>M\xFCller</string>") << defaults
            << notUtf8 + QStringLiteral("invalid UTF-8 start byte 0xFC at offset ") << noWarnings;
        QTest::newRow("overlong UTF-8") << xmlDict("<key>server</key><string>\xC0\xAF</string>") << defaults
                                        << notUtf8 + QStringLiteral("invalid UTF-8 start byte 0xC0") << noWarnings;
        // ED A0 80 would decode to U+D800. ED is itself a valid start byte, but only 80 to 9F may
        // follow it, so the error names the second byte.
        QTest::newRow("UTF-8 surrogate") << xmlDict("<key>server</key><string>\xED\xA0\x80</string>") << defaults
                                         << notUtf8 + QStringLiteral("invalid UTF-8 continuation byte 0xA0")
                                         << noWarnings;
        // E2 announces three bytes and the file ends after two.
        QTest::newRow("UTF-8 cut at the end") << QByteArray("<plist>\xE2\x82") << defaults
                                              << notUtf8 + QStringLiteral("incomplete") << noWarnings;

        // libplist alone would read these as 12, 0, 1, 16, wrapped numbers and 1.
        for (const char *bad : {"12abc", "", "1e3", "0x10", "9223372036854775808", "-9223372036854775809", "1 2"}) {
            QTest::addRow("xml, integer \"%s\"", bad)
                << xmlDict(QByteArray("<key>kioskPort</key><integer>") + bad + "</integer>") << defaults
                << cannotParse + QStringLiteral("invalid integer") << noWarnings;
        }

        const QString notADictionary = QStringLiteral("Expected configuration file to contain key-value pairs");
        // The content here parses correctly and only its root has the wrong type, hence a message
        // of its own instead of the parse error.
        QTest::newRow("xml, top-level array") << xmlPlist("<array><string>server</string></array>") << defaults
                                              << notADictionary << noWarnings;
        QTest::newRow("binary, top-level array")
            << binaryPlist({{QString(), QStringLiteral("server")}}, true) << defaults << notADictionary << noWarnings;
        QTest::newRow("xml, top-level string") << xmlPlist("<string>server</string>") << defaults << notADictionary
                                               << noWarnings;

        QTest::newRow("kioskPort as the string \"20020\"")
            << binaryPlist(with(fullEntries(), QStringLiteral("kioskPort"), QStringLiteral("20020")))
            << [full] { TessdAppConfiguration c = full; c.kioskPort = 20020; return c; }() << works
            << QStringList{QStringLiteral("expected the key \"kioskPort\" to be an integer")};
        // Each unusable value falls back to its own default, and 12.0 is refused because a real
        // number is not an integer even when it is whole. The warnings are compared in order:
        // tickleInterval comes before booster4 although it is replaced last, so they follow the
        // order of reading and not that of the changes.
        QTest::newRow("wrong kinds elsewhere")
            << xmlPlistOf(with(with(with(with(fullEntries(), QStringLiteral("server"), 42),
                                         QStringLiteral("debugLevel"), 12.0),
                                    QStringLiteral("booster4"), true),
                               QStringLiteral("tickleInterval"), QStringLiteral("60")))
            << [full] {
                   TessdAppConfiguration c = full;
                   c.server = QStringLiteral("no.server.set");
                   c.debugLevel = 10;
                   c.tickleInterval = 120;
                   // Index 3 is booster4. Only its address is reset; its port stays 8004, as
                   // address and port are judged separately.
                   c.boosters[3].address = QStringLiteral("no.booster.set");
                   return c;
               }()
            << works
            << QStringList{QStringLiteral("expected the key \"server\" to be a string"),
                           QStringLiteral("expected the key \"debugLevel\" to be an integer"),
                           QStringLiteral("expected the key \"tickleInterval\" to be an integer"),
                           QStringLiteral("expected the key \"booster4\" to be a string")};
        // Binary lists with U+0000 inside a UTF-16 text (libplist's test helpers cannot make
        // them): libplist's copying getters abort on such texts. A value holding it is of no
        // use as a text; a key holding it is none of the keys read.
        QTest::newRow("binary, a text holding U+0000") // {"kioskPort": 30020, "server": "\u00E9\u0000"}
            << QByteArray::fromHex("62706c6973743030d201020304596b696f736b506f7274567365727665721175446200e90000"
                                   "080d171e2100000000000001010000000000000005000000000000000000000000"
                                   "00000026")
            << [] { TessdAppConfiguration c; c.kioskPort = 30020; return c; }() << works
            << QStringList{QStringLiteral("expected the key \"server\" to be a string")};
        // No warning is expected, unlike in the row above: the damaged text is a key here, so the
        // entry is treated like any unknown one.
        QTest::newRow("binary, a key holding U+0000") // {"\u00E9\u0000": "evil.example.org", "kioskPort": 30020}
            << QByteArray::fromHex("62706c6973743030d201020304596b696f736b506f72746200e900001175445f10106576696c"
                                   "2e6578616d706c652e6f7267080d171c1f00000000000001010000000000000005"
                                   "00000000000000000000000000000032")
            << [] { TessdAppConfiguration c; c.kioskPort = 30020; return c; }() << works << noWarnings;
        // An address without a port and a port without an address are both kept, each with the
        // default for the missing half, and booster2 and booster3 stay in their own slots though
        // booster1 is absent.
        QTest::newRow("booster gaps")
            << xmlDict("<key>booster2</key><string>b2.example.org</string>"
                       "<key>booster3Port</key><integer>9003</integer>")
            << [] {
                   TessdAppConfiguration c;
                   c.boosters[1].address = QStringLiteral("b2.example.org");
                   c.boosters[2].port = 9003;
                   return c;
               }()
            << works << noWarnings;
    }

    void readsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(TessdAppConfiguration, expected);
        QFETCH(QString, error);
        QFETCH(QStringList, warnings);
        // Tests for null and not for empty, because an empty file is a case of its own.
        if (!content.isNull())
            QVERIFY(writeFile(m_path, content));

        TessdConfigurationServiceMac reader;
        // Created after the reader and right before the read, since the lists below are compared
        // whole and any extra record would fail them.
        LogCapture log;
        const TessdAppConfiguration configuration = QCoro::waitFor(reader.getConfiguration());

        // Applies to failed reads as well: the caller gets the defaults and no exception.
        QCOMPARE(configuration, expected);
        if (error.isEmpty()) {
            QCOMPARE(log.messages(LogLevel::Severe), QStringList());
            QCOMPARE(log.messages(LogLevel::Fine),
                     (QStringList{QStringLiteral("[config] loading configuration"),
                                  QStringLiteral("[config] configuration loaded")}));
            QCOMPARE(log.messages(LogLevel::Finest), QStringList{QStringLiteral("[config] TessdAppConfiguration")});
        } else {
            const QString attached = severeError(log);
            // The replacement works on a copy because it changes the string in place. Only the
            // start is compared, as the tail may hold an offset or a system message.
            const QString start = QStringLiteral("ConfigReaderException: ") + QString(error).replace(QStringLiteral("%PATH%"), m_path);
            QVERIFY2(attached.startsWith(start), qPrintable(attached));
            // The "configuration loaded" record must be missing after a failure, so the whole list
            // is compared.
            QCOMPARE(log.messages(LogLevel::Fine), QStringList{QStringLiteral("[config] loading configuration")});
        }
        // Warnings come from the program logger itself, without the reader's prefix.
        QCOMPARE(log.messages(LogLevel::Warning), warnings);
    }

    void unreadablePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a directory") << QStringLiteral("dir");
        QTest::newRow("below a file") << QStringLiteral("file/tessd.plist");
    }

    void unreadablePaths()
    {
        QFETCH(QString, name);
        // The directory and the file survive into the next row, which is harmless: mkpath() also
        // succeeds when the directory exists.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("dir")));
        // The file itself is a valid property list, so in the "below a file" row only the path can
        // be the cause of the failure.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("file")), xmlDict({})));
        const QString path = m_dir.filePath(name);
        qputenv("KIOSK_TESSD_CONFIG", path.toUtf8());

        TessdConfigurationServiceMac reader;
        // The same failure is seen at two levels: readPlistAsMap() throws it to the caller, while
        // getConfiguration() below turns it into the defaults.
        try {
            reader.readPlistAsMap();
            QFAIL("read succeeded");
        } catch (const ConfigReaderException &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Failed to read configuration file at ") + path + QStringLiteral(": ")),
                     qPrintable(error.message()));
        }
        QCOMPARE(QCoro::waitFor(reader.getConfiguration()), defaultConfiguration());
    }

    // A pipe blocked the start in open(), /dev/zero grew the program until it died: only a
    // regular file within the bound is read, anything else is refused at once with a warning
    // naming it, and the defaults apply.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
        QTest::newRow("link to a device") << QStringLiteral("link");
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("4 MiB and a byte") << QStringLiteral("large");
    }
    void refusedFiles()
    {
        QFETCH(QString, kind);
        QString path = m_path;
        if (kind == u"pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind.startsWith(u'/')) {
            path = kind;
        } else if (kind == u"link") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == u"directory") {
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("tessd.plist")));
        } else {
            QByteArray large = xmlDict({});
            large.append(QByteArray(TessdConfigurationServiceMac::maxConfigurationBytes + 1 - large.size(), ' '));
            QVERIFY(writeFile(path, large));
        }
        qputenv("KIOSK_TESSD_CONFIG", path.toUtf8());

        TessdConfigurationServiceMac reader;
        LogCapture log;
        QCOMPARE(QCoro::waitFor(reader.getConfiguration()), defaultConfiguration());
        const QStringList warnings = log.messages(LogLevel::Warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().contains(path), qPrintable(warnings.constFirst()));
        QCOMPARE(log.messages(LogLevel::Severe), QStringList{readFailed});
        QDir(m_dir.path()).rmdir(QStringLiteral("tessd.plist"));
    }

    void tellsEncodingsApart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("binary");
        QTest::newRow("binary header") << QByteArray("bplist00\x01") << true;
        QTest::newRow("magic alone") << QByteArray("bplist") << true;
        // Five of the six magic bytes: the check has to cope with input shorter than what it looks
        // for.
        QTest::newRow("shorter than the magic") << QByteArray("bplis") << false;
        QTest::newRow("other case") << QByteArray("BPLIST00") << false;
        QTest::newRow("magic not at the start") << QByteArray(" bplist00") << false;
        QTest::newRow("xml") << xmlDict({}) << false;
    }

    void tellsEncodingsApart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, binary);
        QCOMPARE(TessdConfigurationServiceMac::isBinaryPlist(bytes), binary);
    }

    // Goes through a read that works, one whose open() fails and one whose lookup fails, and
    // expects exactly one close() in each.
    void closesOnEveryPath()
    {
        ScriptedSource fine(ScriptedSource::Failure::None);
        TessdAppConfiguration expected;
        expected.kioskPort = 1234;
        QCOMPARE(fine.read(), expected);
        QCOMPARE(fine.opened, 1);
        QCOMPARE(fine.closed, 1);

        ScriptedSource rejecting(ScriptedSource::Failure::OpenRejects);
        {
            LogCapture log;
            QCOMPARE(rejecting.read(), defaultConfiguration());
            QCOMPARE(severeError(log), QStringLiteral("ConfigReaderException: source unavailable"));
        }
        // close() is called even though open() threw, so an implementation must be able to close a
        // source that was never fully opened.
        QCOMPARE(rejecting.closed, 1);

        // Errors other than the reader's own are not turned into defaults.
        ScriptedSource throwing(ScriptedSource::Failure::LookupThrows);
        bool propagated = false;
        // Source and flag are passed as parameters and not captured: captures live in the lambda
        // object, which is gone at the end of this statement, while the coroutine may still be
        // suspended. The references point to locals of the test, which are still there while it
        // waits below.
        [](ScriptedSource &source, bool &propagated) -> QCoro::Task<> {
            try {
                co_await source.getConfiguration();
            } catch (const std::runtime_error &) {
                propagated = true;
            }
        }(throwing, propagated);
        // Runs the event loop until the flag is set, so it does not matter whether the error
        // arrives at once or later.
        QTRY_VERIFY(propagated);
        QCOMPARE(throwing.closed, 1);
    }

    void boosterIsSetByAddressOnly()
    {
        QVERIFY(!BoosterConfig{}.isSet());
        // The placeholder address alone marks a booster as unset, whatever its port; a real
        // address with port 0 counts as set. The extra parentheses keep the comma inside the
        // braces from splitting the macro's argument.
        QVERIFY(!(BoosterConfig{QStringLiteral("no.booster.set"), 9003}.isSet()));
        QVERIFY((BoosterConfig{QStringLiteral("b2.example.org"), 0}.isSet()));
    }

    void mockYieldsLaterAndPublishes()
    {
        MockAppConfigurationService mock;
        // Stays empty until the callback has run, which tells "not delivered yet" from a delivered
        // default configuration.
        std::optional<TessdAppConfiguration> result;
        mock.getConfiguration().then([&result](const TessdAppConfiguration &c) { result = c; });
        QVERIFY(!result); // not before the delay
        QTRY_VERIFY(result);
        QCOMPARE(*result, defaultConfiguration());

        QSignalSpy updates(&mock, &AppConfigurationService::onUpdate);
        TessdAppConfiguration changed;
        changed.kioskPort = 1;
        mock.publish(changed);
        // Checked without running the event loop, so publish() has to emit the signal before it
        // returns.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().first().value<TessdAppConfiguration>(), changed);
        // A published configuration also becomes the answer to later getConfiguration() calls.
        QCOMPARE(QCoro::waitFor(mock.getConfiguration()), changed);
    }

private:
    // Lives as long as the test object and deletes the directory with it; init() clears only the
    // configuration file.
    QTemporaryDir m_dir;
    QString m_path;
};

// Sets up a QCoreApplication, whose event loop the waiting calls need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestTessdConfiguration)
#include "tst_tessd_configuration.moc"
