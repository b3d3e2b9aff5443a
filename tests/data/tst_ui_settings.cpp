// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/hex_color.h"
#include "data/ui_settings_file.h"
#include "data/ui_settings_model.h"
#include "support/config_test_support.h"
#include "support/log_capture.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace kiosk;
using namespace kiosk::test;

namespace {

// The model is returned after the parser and the padded text are gone, so it must hold its own
// copies of the strings and not views into the document.
UiSettingsModel parse(const QByteArray &json)
{
    simdjson::dom::parser parser;
    // simdjson reads some bytes past the end of its input, so the text is copied into a buffer
    // with that padding.
    const simdjson::padded_string padded(json.constData(), size_t(json.size()));
    // value() throws when the text is not JSON. Callers therefore pass well-formed JSON; malformed
    // text is the business of readsFile().
    return UiSettingsModel::fromJson(parser.parse(padded).value());
}

} // namespace

class TestUiSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The "full" column is compared for invalid texts too, because the expansion does not
    // validate. The "argb" column counts in valid rows alone.
    void colors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("full");
        QTest::addColumn<uint>("argb");

        QTest::newRow("default") << "#0465DA" << true << "#0465DA" << 0xFF0465DAu;
        QTest::newRow("short") << "#abc" << true << "#aabbcc" << 0xFFAABBCCu;
        // Alpha comes last in the text but first in the number: each digit of "abcd" is doubled to
        // aabbccdd, and the trailing dd moves to the front, giving 0xDDAABBCC.
        QTest::newRow("short with alpha") << "#abcd" << true << "#aabbccdd" << 0xDDAABBCCu;
        QTest::newRow("long with alpha") << "#11223344" << true << "#11223344" << 0x44112233u;
        QTest::newRow("upper case") << "#ABCDEF" << true << "#ABCDEF" << 0xFFABCDEFu;
        // Fully transparent black is a valid colour whose value is 0, so a value of 0 cannot serve
        // as a sign of an invalid text.
        QTest::newRow("transparent") << "#00000000" << true << "#00000000" << 0x00000000u;
        // The expansion supplies the missing "#", yet the text as given stays invalid.
        QTest::newRow("without #") << "0465DA" << false << "#0465DA" << 0u;
        QTest::newRow("five digits") << "#12345" << false << "#12345" << 0u;
        QTest::newRow("seven digits") << "#1234567" << false << "#1234567" << 0u;
        // Three characters are doubled whether or not they are hexadecimal digits.
        QTest::newRow("not hexadecimal") << "#ggg" << false << "#gggggg" << 0u;
        QTest::newRow("# alone") << "#" << false << "#" << 0u;
        QTest::newRow("empty") << "" << false << "#" << 0u;
        // One "#" is taken off, the four characters left, "#abc", are doubled to "##aabbcc", and a
        // "#" is put in front.
        QTest::newRow("two #") << "##abc" << false << "###aabbcc" << 0u;
        // Here the first "#" is not the first character and still goes: " abc" remains, doubles to
        // two blanks and "aabbcc", and gets its "#" in front.
        QTest::newRow("blank in front") << " #abc" << false << "#  aabbcc" << 0u;
    }

    void colors()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, full);
        QFETCH(uint, argb);
        QCOMPARE(isValidHex(text), valid);
        QCOMPARE(shortToFullHexColor(text), full);
        const QColor color = hexToColor(text);
        QCOMPARE(color.isValid(), valid);
        // An invalid QColor reads as opaque black, 0xFF000000, which would not match the 0 that
        // the invalid rows carry.
        if (valid)
            QCOMPARE(color.rgba(), argb);
    }

    void defaults()
    {
        const UiSettingsModel &d = defaultUiSettings();
        QCOMPARE(d.primaryColor, hexToColor(u"#0465DA"));
        QCOMPARE(d.kioskAppName, QStringLiteral("Tessaro Kiosk"));
        QVERIFY(d.kioskAppLogoFilename.isEmpty());
        QVERIFY(d.logoImage.isEmpty());
        QCOMPARE(d.trayIconMacos, QStringLiteral("assets/images/tray-icon-macos.png"));
        QCOMPARE(d.trayIconWindowsLight, QStringLiteral("assets/images/tray-icon-light.ico"));
        QCOMPARE(d.trayIconWindowsDark, QStringLiteral("assets/images/tray-icon-dark.ico"));
        QVERIFY(!d.useColorTrayIcon);
        // Compares addresses, not values: repeated calls must give a reference to the same object.
        QCOMPARE(&defaultUiSettings(), &d);
    }

    void fromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<uint>("argb");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logoFilename");
        QTest::addColumn<QString>("logoImage");
        QTest::addColumn<bool>("colorTrayIcon");
        QTest::addColumn<QStringList>("warnings");

        const uint blue = 0xFF0465DA;
        const QString name = QStringLiteral("Tessaro Kiosk");
        QTest::newRow("empty object") << QByteArray("{}") << blue << name << "" << "" << false << QStringList{};
        QTest::newRow("every key")
            << QByteArray("{\"primary_color\":\"#11223344\",\"kiosk_app_name\":\"Acme Apps\",\"kiosk_app_logo_filename\":\"logo.svg\","
                          "\"logo_image\":\"PHN2Zy8+\",\"use_color_tray_icon\":true,\"tray_icon_macos\":\"elsewhere.png\"}")
            << 0x44112233u << "Acme Apps" << "logo.svg" << "PHN2Zy8+" << true << QStringList{};
        QTest::newRow("colour without #, other keys kept")
            << QByteArray("{\"primary_color\":\"0465DA\",\"kiosk_app_name\":\"Acme\"}") << blue << "Acme" << "" << ""
            << false << QStringList{};
        QTest::newRow("colour with five digits") << QByteArray("{\"primary_color\":\"#12345\"}") << blue << name << ""
                                                 << "" << false << QStringList{};
        QTest::newRow("empty name stays empty") << QByteArray("{\"kiosk_app_name\":\"\"}") << blue << "" << "" << ""
                                                << false << QStringList{};
        QTest::newRow("null values take the defaults")
            << QByteArray("{\"primary_color\":null,\"kiosk_app_name\":null,\"use_color_tray_icon\":null}") << blue << name
            << "" << "" << false << QStringList{};
        QTest::newRow("wrong kinds take the defaults")
            << QByteArray("{\"primary_color\":255,\"kiosk_app_name\":7,\"logo_image\":[\"x\"],\"use_color_tray_icon\":\"true\","
                          "\"kiosk_app_logo_filename\":\"logo.png\"}")
            << blue << name << "logo.png" << "" << false
            << QStringList{QStringLiteral("expected the key \"primary_color\" to be a string"),
                           QStringLiteral("expected the key \"kiosk_app_name\" to be a string"),
                           QStringLiteral("expected the key \"logo_image\" to be a string"),
                           QStringLiteral("expected the key \"use_color_tray_icon\" to be a boolean")};
        // The name is the window title: 16 MB of it ended the program. Cut at 256
        // characters (a pair of surrogates is never split), with a warning.
        const QByteArray longName(1 << 24, 'n');
        QTest::newRow("16 MB name")
            << QByteArray("{\"kiosk_app_name\":\"" + longName + "\"}") << blue << QString(256, u'n') << "" << ""
            << false
            << QStringList{QStringLiteral("the key \"kiosk_app_name\" is longer than 256 characters (16777216); it is cut there")};
        QTest::newRow("257 characters, a pair at the cut")
            << QByteArray("{\"kiosk_app_name\":\"" + QByteArray(255, 'n') + "\xF0\x9F\x98\x80\"}") << blue
            << QString(255, u'n') << "" << "" << false
            << QStringList{QStringLiteral("the key \"kiosk_app_name\" is longer than 256 characters (257); it is cut there")};
        QTest::newRow("256 characters kept")
            << QByteArray("{\"kiosk_app_name\":\"" + QByteArray(256, 'n') + "\"}") << blue << QString(256, u'n') << ""
            << "" << false << QStringList{};
        QTest::newRow("long logo file name ignored")
            << QByteArray("{\"kiosk_app_logo_filename\":\"" + QByteArray(300, 'f') + ".svg\"}") << blue << name << ""
            << "" << false
            << QStringList{QStringLiteral("the key \"kiosk_app_logo_filename\" is longer than 256 characters; it is ignored")};
        for (const char *notAnObject : {"[1,2]", "\"Acme\"", "null", "true", "12"}) {
            QTest::addRow("not an object: %s", notAnObject)
                << QByteArray(notAnObject) << blue << name << "" << "" << false
                << QStringList{QStringLiteral("expected the UI settings to be a JSON object; using the defaults")};
        }
    }

    void fromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(uint, argb);
        QFETCH(QString, name);
        QFETCH(QString, logoFilename);
        QFETCH(QString, logoImage);
        QFETCH(bool, colorTrayIcon);
        QFETCH(QStringList, warnings);

        // Has to exist before parse() runs, so that the messages logged while reading are there to
        // compare.
        LogCapture log;
        const UiSettingsModel settings = parse(json);
        QCOMPARE(settings.primaryColor.rgba(), argb);
        QCOMPARE(settings.kioskAppName, name);
        QCOMPARE(settings.kioskAppLogoFilename, logoFilename);
        QCOMPARE(settings.logoImage, logoImage);
        QCOMPARE(settings.useColorTrayIcon, colorTrayIcon);
        QCOMPARE(settings.trayIconMacos, defaultUiSettings().trayIconMacos);
        // The whole list is compared, so the rows with an empty list also prove that nothing was
        // logged.
        QCOMPARE(log.messages(), warnings);
    }

    void featuredFilesetIds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("warnings");
        const QStringList wrongKind{
            QStringLiteral("expected the key \"featured_fileset_ids\" to be a list of fileset ids (whole numbers)")};
        QTest::newRow("absent") << QByteArray("{}") << QList<qint64>{} << QStringList{};
        QTest::newRow("null") << QByteArray("{\"featured_fileset_ids\":null}") << QList<qint64>{} << QStringList{};
        QTest::newRow("in the file's order, repeats kept")
            << QByteArray("{\"featured_fileset_ids\":[1005,1001,1005]}") << QList<qint64>{1005, 1001, 1005}
            << QStringList{};
        QTest::newRow("empty list") << QByteArray("{\"featured_fileset_ids\":[]}") << QList<qint64>{} << QStringList{};
        QTest::newRow("not a list") << QByteArray("{\"featured_fileset_ids\":1005}") << QList<qint64>{} << wrongKind;
        QTest::newRow("a text among them") << QByteArray("{\"featured_fileset_ids\":[1005,\"1001\"]}")
                                           << QList<qint64>{} << wrongKind;
        QTest::newRow("a fraction") << QByteArray("{\"featured_fileset_ids\":[10.5]}") << QList<qint64>{} << wrongKind;
    }
    void featuredFilesetIds()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, warnings);
        LogCapture log;
        const UiSettingsModel settings = parse(json);
        QCOMPARE(settings.featuredFilesetIds, ids);
        QCOMPARE(log.messages(), warnings);
        // The other keys are not touched by it.
        QCOMPARE(settings.kioskAppName, defaultUiSettings().kioskAppName);
    }

    // Two models that differ in useColorTrayIcon alone compare equal. Code that uses equality to
    // detect changed settings will not notice that flag.
    void colorTrayIconFlagIsOutsideEquality()
    {
        const UiSettingsModel onlyFlag = parse("{\"use_color_tray_icon\":true}");
        QVERIFY(onlyFlag.useColorTrayIcon);
        QCOMPARE(onlyFlag, defaultUiSettings());

        // Each text from here on changes one field that does take part in equality; the colour
        // "#0465DB" differs from the default in its last digit alone.
        QVERIFY(parse("{\"kiosk_app_name\":\"Acme\"}") != defaultUiSettings());
        QVERIFY(parse("{\"primary_color\":\"#0465DB\"}") != defaultUiSettings());
        QVERIFY(parse("{\"primary_color\":\"#0465DAFE\"}") != defaultUiSettings()); // alpha alone
        QVERIFY(parse("{\"logo_image\":\"AA==\"}") != defaultUiSettings());
        QVERIFY(parse("{\"kiosk_app_logo_filename\":\"a.png\"}") != defaultUiSettings());
    }

    void readsFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("name"); // empty: nothing comes back
        QTest::addColumn<QString>("warning");

        const QString cannotRead = QStringLiteral("Cannot read UI settings file");
        const QString cannotParse = QStringLiteral("Cannot parse UI settings file");
        QTest::newRow("settings") << QByteArray("{\"kiosk_app_name\":\"Acme Apps\"}") << "Acme Apps" << "";
        // The bytes C3 A4 are the UTF-8 form of U+00E4. The "s" after them is no hexadecimal
        // digit, so it ends the escape and the literal needs no splitting.
        QTest::newRow("non-ASCII name") << QByteArray("{\"kiosk_app_name\":\"K\xC3\xA4sk\"}") << "K\u00E4sk" << "";
        // Valid JSON of the wrong kind still yields a model, and the message is the one from
        // fromJson(). Text that cannot be parsed yields no model.
        QTest::newRow("array gives the defaults")
            << QByteArray("[]") << "Tessaro Kiosk"
            << "expected the UI settings to be a JSON object; using the defaults";
        // QByteArray() is null and QByteArray("") is empty but not null. readsFile() tells them
        // apart with isNull(), so this row writes no file and the next one writes a file of zero
        // bytes.
        QTest::newRow("no file") << QByteArray() << "" << cannotRead;
        QTest::newRow("empty file") << QByteArray("") << "" << cannotParse;
        QTest::newRow("not JSON") << QByteArray("kiosk_app_name = Acme") << "" << cannotParse;
        QTest::newRow("cut short") << QByteArray("{\"kiosk_app_name\":\"Ac") << "" << cannotParse;
        // A lone E4 byte is not valid UTF-8, and the parser refuses the text instead of replacing
        // the character.
        QTest::newRow("Latin-1") << QByteArray("{\"kiosk_app_name\":\"K\xE4sk\"}") << "" << cannotParse;
        QTest::newRow("trailing garbage") << QByteArray("{} {}") << "" << cannotParse;
    }

    void readsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, warning);

        QTemporaryDir custom;
        QVERIFY(custom.isValid());
        // Must be set before getUiSettingsFromFile() is called, as it leads the reader to the
        // temporary directory.
        qputenv("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
        if (!content.isNull())
            QVERIFY(writeFile(custom.filePath(QStringLiteral("settings.json")), content));

        LogCapture log;
        // waitFor() runs an event loop until the coroutine has finished, so the test can go on
        // with a plain value.
        const std::optional<UiSettingsModel> settings = QCoro::waitFor(getUiSettingsFromFile());
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the variable set for later tests.
        qunsetenv("KIOSK_CUSTOM_DIR");

        QCOMPARE(settings.has_value(), !name.isEmpty());
        if (settings)
            QCOMPARE(settings->kioskAppName, name);
        QCOMPARE(log.messages(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // Filtering by level must leave the list unchanged, which shows that nothing was logged at
        // another level.
        QCOMPARE(log.messages(LogLevel::Warning), log.messages());
        // A file that cannot be used is named in the error attached to the warning.
        if (warning.startsWith(QLatin1String("Cannot"))) {
            // first() needs a record to exist; the comparison with the expected warning above has
            // already made sure of one.
            const QString attached = log.records().first().errorText;
            QVERIFY2(attached.startsWith(custom.filePath(QStringLiteral("settings.json: "))), qPrintable(attached));
        }
    }

    // Only a regular file of at most 1 MiB is read, opened without blocking (a pipe held the
    // start with no window, /dev/zero grew the program until it died): anything else gives
    // nothing, with a warning naming the file.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("link to an endless device") << QStringLiteral("device");
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("1 MiB and a byte") << QStringLiteral("large");
    }
    void refusedFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir custom;
        QVERIFY(custom.isValid());
        const QString path = custom.filePath(QStringLiteral("settings.json"));
        if (kind == u"pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == u"directory")
            QVERIFY(QDir(custom.path()).mkdir(QStringLiteral("settings.json")));
        else
            QVERIFY(writeFile(path, "{}" + QByteArray(maxUiSettingsFileBytes - 1, ' ')));
        qputenv("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
        LogCapture log;
        const std::optional<UiSettingsModel> settings = QCoro::waitFor(getUiSettingsFromFile());
        qunsetenv("KIOSK_CUSTOM_DIR");
        QVERIFY(!settings);
        QCOMPARE(log.messages(LogLevel::Warning), QStringList{QStringLiteral("Cannot read UI settings file")});
        QVERIFY2(log.records().constFirst().errorText.contains(path), qPrintable(log.records().constFirst().errorText));
    }

    void locations()
    {
        // This directory is not created here: the functions build paths and do not require them to
        // exist.
        qputenv("KIOSK_CUSTOM_DIR", "/opt/branding");
        QCOMPARE(getLogoFilePath(), QStringLiteral("/opt/branding/logo_image"));
        QCOMPARE(getUiSettingsFilePath(), QStringLiteral("/opt/branding/settings.json"));
        qunsetenv("KIOSK_CUSTOM_DIR");
        // Beside the directory that holds the executable, in its parent.
        const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../custom"));
        QCOMPARE(customDirectory(), expected);
        QCOMPARE(getLogoFilePath(), expected + QStringLiteral("/logo_image"));
    }

    void logoChoice_data()
    {
        QTest::addColumn<QString>("logoImage");
        QTest::addColumn<QString>("filename");
        // The kind is carried as an int so that the enumeration need not be known to the meta-type
        // system.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("data");

        using Kind = LogoSource::Kind;
        QTest::newRow("embedded data wins") << "PHN2Zy8+" << "logo.png" << int(Kind::EmbeddedData) << QByteArray("<svg/>");
        // Text that fails to decode still counts as embedded data, with empty bytes; there is no
        // step back to the file or the built-in logo.
        QTest::newRow("embedded data that is not Base64") << "not base64!" << "" << int(Kind::EmbeddedData) << QByteArray();
        QTest::newRow("nothing named") << "" << "" << int(Kind::BuiltInAsset) << QByteArray();
        QTest::newRow("svg file") << "" << "logo.svg" << int(Kind::SvgFile) << QByteArray();
        QTest::newRow("svg file in capitals") << "" << "LOGO.SVG" << int(Kind::SvgFile) << QByteArray();
        QTest::newRow("bitmap file") << "" << "logo.png" << int(Kind::BitmapFile) << QByteArray();
        // The ending decides, in any case of letters, so ".svg" elsewhere in the name does not
        // count.
        QTest::newRow("svg only in the middle") << "" << "logo.svg.png" << int(Kind::BitmapFile) << QByteArray();
    }

    void logoChoice()
    {
        QFETCH(QString, logoImage);
        QFETCH(QString, filename);
        QFETCH(int, kind);
        QFETCH(QByteArray, data);

        qputenv("KIOSK_CUSTOM_DIR", "/opt/branding");
        UiSettingsModel settings;
        settings.logoImage = logoImage;
        settings.kioskAppLogoFilename = filename;
        const LogoSource logo = logoSourceFor(settings);
        qunsetenv("KIOSK_CUSTOM_DIR");

        QCOMPARE(int(logo.kind), kind);
        QCOMPARE(logo.data, data);
        switch (logo.kind) {
        case LogoSource::Kind::BuiltInAsset:
            QCOMPARE(logo.path, QStringLiteral("assets/images/logo.svg"));
            break;
        // The configured name decides between these two kinds but is not part of the path:
        // "LOGO.SVG" gives SvgFile, and the file is still "logo_image" in the custom directory.
        case LogoSource::Kind::SvgFile:
        case LogoSource::Kind::BitmapFile:
            QCOMPARE(logo.path, QStringLiteral("/opt/branding/logo_image"));
            break;
        case LogoSource::Kind::EmbeddedData:
            break;
        }
    }
};

// A QCoreApplication is enough here: it provides applicationDirPath() and the event loop, and
// needs no display.
QTEST_GUILESS_MAIN(TestUiSettings)
#include "tst_ui_settings.moc"
