// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/html_plain_text.h"

#include <QtTest>

using namespace kiosk;

class TestHtmlPlainText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraph with bold") << "<p>Hello <b>World</b></p>" << "Hello World";
        QTest::newRow("named and numeric references")
            << "Fish &amp; chips &lt;3 &eacute;t&#xE9; &#65;&nbsp;B" << QString::fromUtf8("Fish & chips <3 été A\u00a0B");
        QTest::newRow("plain text stays") << "Just words, no tags." << "Just words, no tags.";
        QTest::newRow("comments dropped") << "a<!-- hidden -->b" << "ab";
        QTest::newRow("head is not body") << "<html><head><title>T</title></head><body>Body</body></html>" << "Body";
        // Blocks stand on lines of their own; source formatting is no line break.
        QTest::newRow("paragraphs") << "<p>One</p><p>Two</p>" << "One\nTwo";
        QTest::newRow("list and line break") << "<ul><li>Opens files</li><li>Saves them</li></ul>Fast<br>Small"
                                             << "Opens files\nSaves them\nFast\nSmall";
        QTest::newRow("paragraph, then a list")
            << "<p>Spreadsheets.</p><ul><li>Opens common formats</li><li>Live collaboration</li></ul>"
            << "Spreadsheets.\nOpens common formats\nLive collaboration";
        QTest::newRow("heading and text") << "<h2>Features</h2>Fast" << "Features\nFast";
        QTest::newRow("blanks around blocks") << "<div> a </div>\n <p>\n b</p> c" << "a\nb\nc";
        QTest::newRow("nested blocks, one break") << "<div><ul><li><p>a</p></li></ul></div><div><div>b</div></div>"
                                                  << "a\nb";
        QTest::newRow("table cells") << "<table><tr><td>Size</td><td>5 MB</td></tr></table>" << "Size\n5 MB";
        QTest::newRow("empty blocks at the ends") << "<p></p><br>x<br><p> </p>" << "x";
        QTest::newRow("indented source") << "<div>\n    Hello\n\t  world\n</div>\n" << "Hello world";
        QTest::newRow("inline elements join") << "un<b>break</b>able" << "unbreakable";
        QTest::newRow("script and style") << "<style>p{color:red}</style>Shown<script>var x;</script>" << "Shown";
        QTest::newRow("unclosed tags") << "<div><i>slanted <b>and bold" << "slanted and bold";
        QTest::newRow("no-break spaces stay") << "a&nbsp;&nbsp;b" << QString::fromUtf8("a\u00a0\u00a0b");
        QTest::newRow("no body: frameset") << "<frameset><frame src=\"a.html\"></frameset>" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("<p>Größe: 5&nbsp;MB — 日本</p>")
                                   << QString::fromUtf8("Größe: 5\u00a0MB — 日本");
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(convertHtmlToPlainString(html), text);
    }

    // Outside input: nesting this deep takes the parser gigabytes and minutes, and at a
    // million levels overflows its stack. Only the head of such a text is read.
    void deepNesting_survives_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("depth");
        QTest::newRow("spans") << "<span>" << 1000000;
        QTest::newRow("divs") << "<div>" << 200000;
        QTest::newRow("formatting") << "<i><u>" << 100000;
    }
    void deepNesting_survives()
    {
        QFETCH(QString, tag);
        QFETCH(int, depth);
        const QString html = u"text " + tag.repeated(depth) + u"deep";
        QCOMPARE(convertHtmlToPlainString(html), QStringLiteral("text…"));
    }

    void longText_readUpToTheLimit()
    {
        // A character of three UTF-8 bytes straddles the limit: it is left out whole.
        // The cut shows as an ellipsis; a text that fits has none.
        const QString html = QString(maxPlainTextInput - 1, u'a') + QString::fromUtf8("€tail");
        const QString text = convertHtmlToPlainString(html);
        QCOMPARE(text, QString(maxPlainTextInput - 1, u'a') + u'…');
        QCOMPARE(convertHtmlToPlainString(QString(maxPlainTextInput, u'a')), QString(maxPlainTextInput, u'a'));
    }

    void cache_parsesEachDescriptionOnce()
    {
        PlainTextCache cache(3);
        const QString a = QStringLiteral("<p>A</p>");
        QCOMPARE(cache.plainTextOf(a), QStringLiteral("A"));
        // A refresh hands over an equal text in new memory.
        QCOMPARE(cache.plainTextOf(QString(a.constData(), a.size())), QStringLiteral("A"));
        QCOMPARE(cache.parseCount(), 1);
        QCOMPARE(cache.plainTextOf(QString()), QString());
        QCOMPARE(cache.parseCount(), 1);

        // Past its bound it starts again rather than growing.
        cache.plainTextOf(QStringLiteral("<b>B</b>"));
        cache.plainTextOf(QStringLiteral("<i>C</i>"));
        QCOMPARE(cache.size(), 3);
        QCOMPARE(cache.plainTextOf(QStringLiteral("D")), QStringLiteral("D"));
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.parseCount(), 4);
    }
};

QTEST_GUILESS_MAIN(TestHtmlPlainText)
#include "tst_html_plain_text.moc"
