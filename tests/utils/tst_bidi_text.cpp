// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_texts.h"
#include "utils/bidi_text.h"

#include <QtTest>

using namespace kiosk;

namespace {

const QString rlo = QString(QChar(0x202E));
const QString fsi = QString(QChar(0x2068));
const QString pdi = QString(QChar(0x2069));
// "Hebrew" in Hebrew letters, and an Arabic word.
const QString hebrew = QStringLiteral("\u05E2\u05D1\u05E8\u05D9\u05EA");
const QString arabic = QStringLiteral("\u0639\u0631\u0628\u064A");

} // namespace

// Outside texts cannot reverse themselves or the sentence they are placed in.
class TestBidiText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAreTakenOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Editor 2.1") << QStringLiteral("Editor 2.1");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("override disguising a name") << rlo + QStringLiteral("gnp.exe") << QStringLiteral("gnp.exe");
        QTest::newRow("override in the middle") << QStringLiteral("photo_") + rlo + QStringLiteral("gnp.exe")
                                                << QStringLiteral("photo_gnp.exe");
        QTest::newRow("every embedding and override")
            << QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De\u202Ef") << QStringLiteral("abcdef");
        QTest::newRow("every isolate") << QStringLiteral("\u2066a\u2067b\u2068c\u2069") << QStringLiteral("abc");
        QTest::newRow("only controls") << QStringLiteral("\u202E\u2066\u202C") << QString();
        QTest::newRow("marks stay") << QStringLiteral("a\u200Eb\u200Fc\u061Cd") << QStringLiteral("a\u200Eb\u200Fc\u061Cd");
        QTest::newRow("right-to-left letters stay") << hebrew + rlo << hebrew;
        QTest::newRow("next to the range") << QStringLiteral("\u2029\u202F\u2065\u206A") << QStringLiteral("\u2029\u202F\u2065\u206A");
    }
    void controlsAreTakenOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withoutBidiControls(text), shown);
        QCOMPARE(withoutBidiControls(std::optional<QString>(text)), std::optional<QString>(shown));
    }

    void textInASentenceIsIsolated_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("left-to-right, unchanged") << QStringLiteral("Editor") << QStringLiteral("Uninstall Editor?");
        QTest::newRow("right-to-left, isolated") << hebrew << u"Uninstall " + fsi + hebrew + pdi + u'?';
        QTest::newRow("mixed, isolated") << arabic + QStringLiteral(" 2") << u"Uninstall " + fsi + arabic + u" 2" + pdi + u'?';
        QTest::newRow("override taken out") << rlo + QStringLiteral("gnp.exe") << QStringLiteral("Uninstall gnp.exe?");
        QTest::newRow("unclosed isolate taken out") << QStringLiteral("\u2067") + hebrew
                                                     << u"Uninstall " + fsi + hebrew + pdi + u'?';
        // A letter outside the basic plane (Phoenician alf, U+10900).
        QTest::newRow("right-to-left beyond the basic plane")
            << QString::fromUcs4(U"\U00010900") << u"Uninstall " + fsi + QString::fromUcs4(U"\U00010900") + pdi + u'?';
    }
    void textInASentenceIsIsolated()
    {
        QFETCH(QString, title);
        QFETCH(QString, sentence);
        QCOMPARE(fillParameters(QStringLiteral("Uninstall %1?"), {title}), sentence);
    }
};

QTEST_GUILESS_MAIN(TestBidiText)
#include "tst_bidi_text.moc"
