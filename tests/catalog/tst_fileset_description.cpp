/*
 * Checks the helpers for a fileset's description: whether the text counts as long or as HTML, how
 * its markup is tidied, where a collapsed text is cut and which links are accepted. Most of it is
 * table driven, with each _data slot feeding the slot of the same name. The collapse test instead
 * chains collapsedHtml, convertHtmlToRichText and a QTextDocument, to see the text a reader ends
 * up with.
 */
#include "catalog/fileset_description.h"
#include "catalog/html_rich_text.h"

#include <QTextDocument>
#include <QtTest>

using namespace kiosk;

class TestFilesetDescription : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Length and markup are judged separately, so the rows mix them: long plain text, short HTML,
    // and HTML on both sides of the limit.
    void shape_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("isLong");
        QTest::addColumn<bool>("isHtml");

        QTest::newRow("empty") << QString() << false << false;
        // The limit itself still belongs to the short side: 1000 characters are not long, 1001
        // are.
        QTest::newRow("1000 plain characters") << QString(1000, u'a') << false << false;
        QTest::newRow("1001 plain characters") << QString(1001, u'a') << true << false;
        // 1200 characters of text inside markup: the tags are one space each.
        QTest::newRow("HTML, 1200 characters of text")
            << (u"<p>" + QString(1200, u'x') + u"</p>") << true << true;
        // Each tag counts as one character: 998 + 2 spaces = 1000.
        QTest::newRow("HTML at the limit") << (u"<b>" + QString(998, u'x') + u"</b>") << false << true;
        // 999 + 2 spaces = 1001. The row above has 998 + 7 = 1005 raw characters and is still
        // short, so the raw length cannot be what is measured.
        QTest::newRow("HTML one over the limit") << (u"<b>" + QString(999, u'x') + u"</b>") << true << true;
        // An entity is enough to make the text HTML, with no tag present.
        QTest::newRow("entity without tags") << QStringLiteral("Fish &amp; chips") << false << true;
        QTest::newRow("numeric entity") << QStringLiteral("caf&#233;") << false << true;
        // A lone ampersand or angle is not markup by itself...
        QTest::newRow("lone ampersand") << QStringLiteral("Fish & chips") << false << false;
        // The pattern takes any run up to a semicolon for an entity.
        QTest::newRow("ampersand before a semicolon") << QStringLiteral("Fish & chips; salt") << false << true;
        QTest::newRow("lone angle") << QStringLiteral("a < b") << false << false;
        // ...but a matching pair is, whatever it means.
        QTest::newRow("angle pair") << QStringLiteral("a < b > c") << false << true;
    }
    void shape()
    {
        QFETCH(QString, description);
        QFETCH(bool, isLong);
        QFETCH(bool, isHtml);
        // Comparing a whole DescriptionShape checks both flags at once. The outer parentheses keep
        // the comma between the braces from splitting the macro's arguments.
        QCOMPARE(describeDescription(description), (DescriptionShape{isLong, isHtml}));
    }

    void formatting_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("formatted");

        QTest::newRow("br becomes a non-breaking space") << QStringLiteral("a<br />b<br />") << QStringLiteral("a&nbsp;b&nbsp;");
        // The replacement looks for the exact spelling with a space before the slash, so these two
        // pass through untouched.
        QTest::newRow("other br spellings stay") << QStringLiteral("a<br>b<br/>") << QStringLiteral("a<br>b<br/>");
        // The cut runs from the property name through its semicolon. The space after it stays,
        // hence the blank before color in the result.
        QTest::newRow("font-family removed")
            << QStringLiteral("<span style=\"font-family: Calibri, sans-serif; color: red\">x</span>")
            << QStringLiteral("<span style=\" color: red\">x</span>");
        // A match that ran on to the last semicolon would take margin:0 along with the two font
        // families.
        QTest::newRow("shortest run, each one")
            << QStringLiteral("<p style=\"font-family:A;margin:0;font-family:'B C';\">")
            << QStringLiteral("<p style=\"margin:0;\">");
        // The semicolon ends the match, so a final declaration without one is left in place.
        QTest::newRow("without semicolon it stays")
            << QStringLiteral("<p style=\"font-family:A\">") << QStringLiteral("<p style=\"font-family:A\">");
    }
    void formatting()
    {
        QFETCH(QString, html);
        QFETCH(QString, formatted);
        QCOMPARE(formatHtml(html), formatted);
    }

    void collapsedCutIsInTheRawText()
    {
        // The raw text is 3 + 1200 + 4 = 1207 characters long. The cut comes after the first 1000
        // of them, markup included, so the closing tag is lost.
        const QString description = u"<p>" + QString(1200, u'x') + u"</p>";
        // 3 characters of markup, then 997 of text, then the marker.
        QCOMPARE(collapsedHtml(description), u"<p>" + QString(997, u'x') + u"...");
        // The marker is added even to a text that was not cut, so whether to collapse at all is
        // for the caller to decide.
        QCOMPARE(collapsedHtml(QStringLiteral("short")), QStringLiteral("short..."));
        // The converter closes what the cut left open.
        const RichText rich = convertHtmlToRichText(collapsedHtml(description));
        // Reading the result back through Qt's own parser compares the visible text rather than
        // the markup, so the way the tag gets closed does not matter.
        QTextDocument document;
        document.setHtml(rich.html);
        QCOMPARE(document.toPlainText(), QString(997, u'x') + u"...");
    }

    void isUrl_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("https with host") << QStringLiteral("https://example.com/docs?a=1#top") << true;
        QTest::newRow("http with www") << QStringLiteral("http://www.example.org") << true;
        QTest::newRow("subdomain and port") << QStringLiteral("https://docs.example.co.uk:8443/x") << true;
        QTest::newRow("mail link") << QStringLiteral("mailto:help@example.com") << false;
        // An accepted scheme is not enough: a host without a dot is turned down.
        QTest::newRow("no top-level domain") << QStringLiteral("https://localhost/x") << false;
        // The scheme is matched in lower case only, although URLs in general allow either case.
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.com") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.com/file") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("relative") << QStringLiteral("/help/page.html") << false;
        // The whole string has to match. Here a valid beginning does not suffice, and in the next
        // row a valid end does not.
        QTest::newRow("space inside") << QStringLiteral("https://example.com/a b") << false;
        QTest::newRow("leading space") << QStringLiteral(" https://example.com") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void isUrl()
    {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        // The qualifier is needed: inside this class the bare name finds the test slot, not the
        // function under test.
        QCOMPARE(kiosk::isUrl(link), accepted);
    }
};

// QTextDocument works with fonts, and those need a QGuiApplication, so the guiless main is no
// option here.
QTEST_MAIN(TestFilesetDescription)
#include "tst_fileset_description.moc"
