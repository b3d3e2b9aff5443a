// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// Links handed to the kiosk by the desktop: the three forms it opens, and everything near
// them that it must refuse.

#include "ui/deep_link.h"

#include <QtTest>

using namespace kiosk;

Q_DECLARE_METATYPE(std::optional<kiosk::DeepLink>)

namespace {

std::optional<DeepLink> fileset(qint64 id) { return DeepLink{DeepLink::Kind::fileset, id}; }
std::optional<DeepLink> category(qint64 id) { return DeepLink{DeepLink::Kind::category, id}; }

} // namespace

class TestDeepLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<std::optional<DeepLink>>("expected");
        const std::optional<DeepLink> none;
        QTest::newRow("fileset") << "tessaro-kiosk://fileset/42" << fileset(42);
        QTest::newRow("category") << "tessaro-kiosk://category/7" << category(7);
        QTest::newRow("information") << "tessaro-kiosk://information" << std::optional(DeepLink{});
        QTest::newRow("smallest id") << "tessaro-kiosk://fileset/1" << fileset(1);
        QTest::newRow("largest id, 2^53") << "tessaro-kiosk://fileset/9007199254740992" << fileset(9007199254740992);

        QTest::newRow("2^53 + 1") << "tessaro-kiosk://fileset/9007199254740993" << none;
        QTest::newRow("past 64 bits") << "tessaro-kiosk://category/99999999999999999999999" << none;
        QTest::newRow("zero") << "tessaro-kiosk://fileset/0" << none;
        QTest::newRow("leading zero") << "tessaro-kiosk://fileset/042" << none;
        QTest::newRow("negative") << "tessaro-kiosk://fileset/-1" << none;
        QTest::newRow("plus sign") << "tessaro-kiosk://fileset/+1" << none;
        QTest::newRow("hex") << "tessaro-kiosk://fileset/0x2a" << none;
        QTest::newRow("exponent") << "tessaro-kiosk://fileset/1e3" << none;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("tessaro-kiosk://fileset/\u0664\u0662") << none;
        QTest::newRow("full-width digits") << QString::fromUtf8("tessaro-kiosk://fileset/\uff14\uff12") << none;
        QTest::newRow("empty id") << "tessaro-kiosk://fileset/" << none;
        QTest::newRow("no id") << "tessaro-kiosk://fileset" << none;
        QTest::newRow("trailing slash") << "tessaro-kiosk://fileset/42/" << none;
        QTest::newRow("information, trailing slash") << "tessaro-kiosk://information/" << none;
        QTest::newRow("information with id") << "tessaro-kiosk://information/1" << none;
        QTest::newRow("second segment") << "tessaro-kiosk://fileset/42/7" << none;
        QTest::newRow("double slash") << "tessaro-kiosk://fileset//42" << none;
        QTest::newRow("percent-escaped digit") << "tessaro-kiosk://fileset/%34%32" << none;
        QTest::newRow("percent-escaped slash") << "tessaro-kiosk://fileset%2F42" << none;
        QTest::newRow("dot segment") << "tessaro-kiosk://fileset/../category/1" << none;
        QTest::newRow("dot") << "tessaro-kiosk://fileset/./42" << none;
        QTest::newRow("query") << "tessaro-kiosk://fileset/42?install=1" << none;
        QTest::newRow("empty query") << "tessaro-kiosk://information?" << none;
        QTest::newRow("fragment") << "tessaro-kiosk://fileset/42#x" << none;
        QTest::newRow("user") << "tessaro-kiosk://user@fileset/42" << none;
        QTest::newRow("port") << "tessaro-kiosk://fileset:80/42" << none;
        QTest::newRow("upper-case scheme") << "TESSARO-KIOSK://fileset/42" << none;
        QTest::newRow("upper-case host") << "tessaro-kiosk://FILESET/42" << none;
        QTest::newRow("one slash") << "tessaro-kiosk:/fileset/42" << none;
        QTest::newRow("no slashes") << "tessaro-kiosk:fileset/42" << none;
        QTest::newRow("three slashes") << "tessaro-kiosk:///fileset/42" << none;
        QTest::newRow("other scheme") << "https://fileset/42" << none;
        QTest::newRow("similar scheme") << "tessaro-kiosks://fileset/42" << none;
        QTest::newRow("unknown host") << "tessaro-kiosk://install/42" << none;
        QTest::newRow("leading blank") << " tessaro-kiosk://fileset/42" << none;
        QTest::newRow("trailing blank") << "tessaro-kiosk://fileset/42 " << none;
        QTest::newRow("trailing newline") << "tessaro-kiosk://fileset/42\n" << none;
        QTest::newRow("NUL inside") << QString::fromUtf8("tessaro-kiosk://fileset/4\0" "2", 27) << none;
        QTest::newRow("backslash") << "tessaro-kiosk:\\\\fileset\\42" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("very long") << "tessaro-kiosk://fileset/" + QString(100000, u'1') << none;
    }
    void parse()
    {
        QFETCH(QString, link);
        QFETCH(std::optional<DeepLink>, expected);
        QCOMPARE(parseDeepLink(link), expected);
    }

    void argumentsMeantAsLinks_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("link");
        QTest::newRow("link") << "tessaro-kiosk://fileset/1" << true;
        QTest::newRow("upper case, still meant as one") << "Tessaro-Kiosk://x" << true;
        QTest::newRow("scheme only") << "tessaro-kiosk:" << true;
        QTest::newRow("option") << "--verify" << false;
        QTest::newRow("other scheme") << "https://example.com" << false;
        QTest::newRow("program name") << "tessaro-kiosk" << false;
    }
    void argumentsMeantAsLinks()
    {
        QFETCH(QString, argument);
        QFETCH(bool, link);
        QCOMPARE(looksLikeDeepLink(argument), link);
    }

    void quotedForLog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "tessaro-kiosk://fileset/x" << "\"tessaro-kiosk://fileset/x\"";
        // A line break would start what looks like another log entry.
        QTest::newRow("line break") << "a\n2027-01-01 00:00:00.000 SEVERE Kiosk - fake" << "\"a\\u000a2027-01-01 00:00:00.000 SEVERE Kiosk - fake\"";
        QTest::newRow("quote and backslash") << "a\"b\\c" << "\"a\\u0022b\\u005cc\"";
        QTest::newRow("escape sequence") << "\x1b[31mred" << "\"\\u001b[31mred\"";
        QTest::newRow("non-ASCII") << QString::fromUtf8("\u202e") << "\"\\u202e\"";
        QTest::newRow("cut at 200") << QString(250, u'a') << "\"" + QString(200, u'a') + "\"...";
    }
    void quotedForLog()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(kiosk::quotedForLog(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestDeepLink)
#include "tst_deep_link.moc"
