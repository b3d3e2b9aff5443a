// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/html_rich_text.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace kiosk;

namespace {

// Lets the tests compare what Qt makes of the markup instead of its exact spelling. toPlainText
// puts a newline between blocks and turns no-break spaces into ordinary ones, so a test about
// those has to read the document another way.
QString plainOf(const RichText &rich)
{
    QTextDocument document;
    document.setHtml(rich.html);
    return document.toPlainText();
}

// A document that records every resource Qt's rich text asks for instead of loading it.
class RecordingDocument : public QTextDocument {
public:
    // Filled in the order of the requests, and one address may appear more than once.
    QStringList requested;

protected:
    // QTextDocument calls this for a resource it does not hold yet. The empty QVariant tells it
    // that there is none, so the name is noted and nothing is read.
    QVariant loadResource(int, const QUrl &name) override
    {
        requested.append(name.toString());
        return {};
    }
};

// The resources Qt asks for when it lays out and draws the rich text.
QStringList resourcesRequestedBy(const RichText &rich)
{
    RecordingDocument document;
    document.setHtml(rich.html);
    // A fixed width and a real paint pass take the document through parsing, layout and drawing,
    // so a request made at any of these stages is recorded. The pixels themselves are not looked
    // at.
    document.setTextWidth(400);
    QImage canvas(400, 200, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter);
    return document.requested;
}

} // namespace

class TestHtmlRichText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textSurvives_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");

        // The newline in the expected text is the boundary between two blocks, not a character
        // from the source.
        QTest::newRow("paragraphs are blocks") << QStringLiteral("<p>One</p><p>Two</p>") << QStringLiteral("One\nTwo");
        QTest::newRow("inline styles keep the text")
            << QStringLiteral("<b>bold</b> <i>it</i> <u>u</u> <del>gone</del>") << QStringLiteral("bold it u gone");
        QTest::newRow("entities resolved") << QStringLiteral("Fish &amp; chips") << QStringLiteral("Fish & chips");
        // The references are decoded while parsing and have to be escaped again on output.
        // Otherwise Qt would read the result as a script element and the text would vanish.
        QTest::newRow("text is escaped") << QStringLiteral("<p>&lt;script&gt;x&lt;/script&gt;</p>")
                                         << QStringLiteral("<script>x</script>");
        QTest::newRow("list items") << QStringLiteral("<ul><li>a</li><li>b</li></ul>") << QStringLiteral("a\nb");
        // The content goes along with the elements: neither the script's code nor the CSS may turn
        // up as text.
        QTest::newRow("script and style dropped")
            << QStringLiteral("<p>a</p><script>alert(1)</script><style>p{}</style><p>b</p>") << QStringLiteral("a\nb");
        QTest::newRow("image keeps its alternative text") << QStringLiteral("x <img src=\"https://example.com/i.png\" alt=\"logo\"> y")
                                                          << QStringLiteral("x logo y");
        QTest::newRow("unknown elements are transparent") << QStringLiteral("<custom-tag>in</custom-tag>") << QStringLiteral("in");
        // Qt has to see a block for each section, or the two letters would run together as ab.
        QTest::newRow("sections become blocks") << QStringLiteral("<section>a</section><section>b</section>")
                                                << QStringLiteral("a\nb");
    }
    void textSurvives()
    {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QCOMPARE(plainOf(convertHtmlToRichText(html)), plain);
    }

    void emptyLineBecomesANonBreakingSpace()
    {
        const RichText rich = convertHtmlToRichText(QStringLiteral("<p>a</p><p>&nbsp;</p><p>b</p>"));
        // The output holds the character itself, so a search for the entity would not find it.
        QVERIFY(rich.html.contains(QChar(0xA0)));
        QTextDocument document;
        document.setHtml(rich.html);
        // toRawText is used because toPlainText would replace the no-break space with an ordinary
        // one and the check would fail.
        QVERIFY(document.toRawText().contains(QChar(0xA0)));
    }

    void everyElementCarriesTheExtraStyle()
    {
        const RichText rich = convertHtmlToRichText(QStringLiteral("<h2>Title</h2><p style=\"color:red\">a <b>b</b></p><ul><li>c</li></ul>"));
        const QString extra = descriptionExtraStyle();
        // One occurrence for each element, so adding an element to the source above changes this
        // number.
        QCOMPARE(rich.html.count(extra), 6); // the wrapper, h2, p, b, ul and li
        // The element's own style comes first and the common one after it. In CSS the later
        // declaration wins, so a description can set its colour but not override what the common
        // style sets.
        QVERIFY(rich.html.contains(QStringLiteral("style=\"color:red; ") + extra + u'"'));

        QTextDocument document;
        document.setHtml(rich.html);
        // A heading too: bold, but in the one size.
        QVERIFY(document.begin().charFormat().font().bold() || document.begin().begin().fragment().charFormat().font().bold());
        // Walks over all the blocks and their fragments, as a single element without the style
        // would show up as another line height or font size. The numbers have to match
        // descriptionExtraStyle. pixelSize gives -1 for a font sized in points, so the size must
        // be set in pixels.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().lineHeight(), 150.0);
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QCOMPARE(it.fragment().charFormat().font().pixelSize(), 16);
        }
    }

    void nothingIsFetched()
    {
        // One source for each way of pointing outside: a style, an image, a frame, an object and a
        // linked stylesheet.
        const RichText rich = convertHtmlToRichText(QStringLiteral(
            "<p style=\"background-image: url(https://example.com/t.png); color: blue\">a</p>"
            "<img src=\"https://example.com/i.png\"><iframe src=\"https://example.com\"></iframe>"
            "<object data=\"x.swf\"></object><link rel=stylesheet href=\"https://example.com/s.css\">"));
        QVERIFY(!rich.html.contains(QStringLiteral("example.com")));
        QVERIFY(!rich.html.contains(QStringLiteral("url(")));
        // The harmless half of the same style attribute stays, so declarations are dropped one by
        // one and not the attribute as a whole.
        QVERIFY(rich.html.contains(QStringLiteral("color: blue")));
        QVERIFY(!rich.html.contains(QStringLiteral("<img")));
    }

    // Qt's rich text reads CSS escapes, so an address spelt with them (u\rl( is url( to it)
    // would pass a plain search for "url(" and be fetched.
    void escapedAddressesAreNotFetchedEither_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("plain") << QStringLiteral("background-image: url(https://example.com/t.png)");
        // In CSS a backslash before a character that is no hex digit stands for that character, so
        // this reads as url( once the escape is resolved.
        QTest::newRow("escaped letter") << QStringLiteral("background-image: u\\rl(https://example.com/t.png)");
        // Hex 75 is the letter u. The r after it is no hex digit and so ends the escape.
        QTest::newRow("hex escape") << QStringLiteral("background-image: \\75rl(https://example.com/t.png)");
        // Hex 28 is the opening parenthesis. The space after it only ends the escape and does not
        // become part of the address.
        QTest::newRow("escaped parenthesis") << QStringLiteral("background-image: url\\28 https://example.com/t.png)");
        QTest::newRow("on a table") << QStringLiteral("background-image: u\\72l(https://example.com/t.png)");
    }

    void escapedAddressesAreNotFetchedEither()
    {
        QFETCH(QString, style);
        // The row's name decides which element is used. If the row is renamed without changing
        // this line, it runs with a paragraph and the table case goes untested.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("on a table") ? QStringLiteral("table")
                                                                                                      : QStringLiteral("p");
        // A table needs a row and a cell around the text, since an HTML parser moves loose text
        // out of the table.
        const QString inner = tag == u"table" ? QStringLiteral("<tr><td>a</td></tr>") : QStringLiteral("a");
        const RichText rich = convertHtmlToRichText(u'<' + tag + u" style=\"" + style + u"; color: blue\">" + inner + u"</" + tag + u'>');
        // Asks Qt itself first, since an escaped spelling could slip past a text search. The
        // searches below then check that the address is gone from the markup and the colour is
        // still there.
        QCOMPARE(resourcesRequestedBy(rich), QStringList());
        QVERIFY(!rich.html.contains(QStringLiteral("example.com")));
        QVERIFY(rich.html.contains(QStringLiteral("color: blue")));
    }

    void linksKeepOnlyTheirAddress()
    {
        const RichText rich = convertHtmlToRichText(QStringLiteral(
            "<a href=\"https://example.com/?a=1&amp;b=2\" onclick=\"evil()\" target=_blank>Docs <b>here</b></a> "
            "<a name=\"anchor\">no link</a> <a href=\"mailto:x@example.com\">mail</a>"));
        // The link text is gathered across the nested bold element, and the reference in the
        // address is decoded to a plain ampersand. The anchor without an address yields no link.
        // Mail links are listed here, although isUrl in tst_fileset_description.cpp turns them
        // down.
        QCOMPARE(rich.links, (QList<RichTextLink>{{QStringLiteral("Docs here"), QStringLiteral("https://example.com/?a=1&b=2")},
                                                  {QStringLiteral("mail"), QStringLiteral("mailto:x@example.com")}}));
        QVERIFY(!rich.html.contains(QStringLiteral("onclick")));
        QVERIFY(!rich.html.contains(QStringLiteral("target")));
        QTextDocument document;
        document.setHtml(rich.html);
        QStringList anchors;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    anchors.append(it.fragment().charFormat().anchorHref());
        // Bold text starts a new fragment, so the first link is met once for Docs and once for
        // here, with the same address.
        anchors.removeDuplicates();
        QCOMPARE(anchors, (QStringList{QStringLiteral("https://example.com/?a=1&b=2"), QStringLiteral("mailto:x@example.com")}));
    }

    void deepNestingIsFlattened()
    {
        // 500 spans, none of them closed. The test only says something while maxRichTextDepth is
        // below that number.
        QString html;
        for (int i = 0; i < 500; ++i)
            html += QStringLiteral("<span>");
        html += QStringLiteral("deep");
        const RichText rich = convertHtmlToRichText(html);
        QCOMPARE(plainOf(rich), QStringLiteral("deep"));
        // Counts opening tags, which bounds the nesting of the output. The check before it makes
        // sure that flattening drops the surplus elements but not the text inside them.
        QVERIFY(rich.html.count(QStringLiteral("<span")) <= maxRichTextDepth);
    }

    // Only the head of a long description is read; what is shown of it ends with "…".
    void cutTextEndsWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << u"<p>"_qs + QString(maxRichTextInput - 7, u'a') + u"</p>"_qs << false;
        QTest::newRow("one byte over") << u"<p>"_qs + QString(maxRichTextInput - 6, u'a') + u"</p>"_qs << true;
        QTest::newRow("cut inside a list") << u"<ul><li>"_qs + QString(maxRichTextInput, u'a') + u"</li></ul>"_qs << true;
    }
    void cutTextEndsWithAnEllipsis()
    {
        QFETCH(QString, html);
        QFETCH(bool, cut);
        const QString plain = plainOf(convertHtmlToRichText(html));
        QCOMPARE(plain.endsWith(u'…'), cut);
        QVERIFY(plain.size() <= maxRichTextInput + 1);
    }
};

// Fonts, painting and QTextDocument need a QGuiApplication, which the guiless main would not
// create.
QTEST_MAIN(TestHtmlRichText)
#include "tst_html_rich_text.moc"
