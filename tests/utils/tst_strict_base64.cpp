// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/strict_base64.h"

using namespace kiosk;

class TestStrictBase64 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "" << true << QByteArray("");
        QTest::newRow("no padding needed") << "QUJD" << true << QByteArray("ABC");
        QTest::newRow("one pad") << "QUI=" << true << QByteArray("AB");
        QTest::newRow("two pads") << "QQ==" << true << QByteArray("A");
        QTest::newRow("plus and slash") << "+/+/" << true << QByteArray::fromHex("fbffbf");
        QTest::newRow("binary") << "AAD/" << true << QByteArray::fromHex("0000ff");
        QTest::newRow("missing padding") << "QUI" << false << QByteArray();
        QTest::newRow("short") << "Q" << false << QByteArray();
        QTest::newRow("padding inside") << "QQ==QUJD" << false << QByteArray();
        QTest::newRow("pad in middle of group") << "QU=D" << false << QByteArray();
        QTest::newRow("three pads") << "Q===" << false << QByteArray();
        QTest::newRow("too many pads") << "QQ===" << false << QByteArray();
        QTest::newRow("line break") << "QUJD\nQUJD" << false << QByteArray();
        QTest::newRow("trailing newline") << "QUJD\n" << false << QByteArray();
        QTest::newRow("space") << "QU JD" << false << QByteArray();
        QTest::newRow("url alphabet") << "-_-_" << false << QByteArray();
        // Not the canonical encoding: the bits after the last byte must be zero.
        QTest::newRow("nonzero pad bits, one pad") << "QUJ=" << false << QByteArray();
        QTest::newRow("nonzero pad bits, two pads") << "QR==" << false << QByteArray();
        QTest::newRow("non-Latin-1") << u"QUJ\u20ac"_qs << false << QByteArray();
        QTest::newRow("Latin-1 letter") << u"QUJ\u00e9"_qs << false << QByteArray();
        QTest::newRow("web address in capitals") << "HTTPS://x/a.png" << false << QByteArray();
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> decoded = decodeBase64Strict(text);
        QCOMPARE(decoded.has_value(), valid);
        // The check without decoding agrees with the decoder.
        QCOMPARE(isBase64Strict(QByteArrayView(text.toLatin1())), valid);
        if (valid)
            QCOMPARE(*decoded, bytes);
    }

    // The check looks at long texts piece by piece: padding where a piece ends is still
    // padding inside the text.
    void longTextsAreCheckedWhole()
    {
        const QByteArray text = QByteArray(10000, '\x5a').toBase64();
        QVERIFY(isBase64Strict(text));
        for (qsizetype at : {qsizetype(4092), qsizetype(4090), qsizetype(8000)}) {
            QByteArray padded = text;
            padded.insert(at, "QQ==");
            QVERIFY2(!isBase64Strict(padded), qPrintable(QString::number(at)));
            QVERIFY(!decodeBase64Strict(QByteArrayView(padded)));
        }
        QByteArray badCharacter = text;
        badCharacter[9000] = '*';
        QVERIFY(!isBase64Strict(badCharacter));
    }

    void roundTripsEveryLength()
    {
        QByteArray data;
        for (int length = 0; length < 64; ++length) {
            const QByteArray text = data.toBase64();
            const auto decoded = decodeBase64Strict(QByteArrayView(text));
            QVERIFY2(decoded && *decoded == data, text.constData());
            // Grows the data after the check, so lengths 0 to 63 are covered, with all three
            // padding cases. The cast keeps the low eight bits, which varies the bytes.
            data.append(char(length * 37 + 11));
        }
    }
};

QTEST_GUILESS_MAIN(TestStrictBase64)
#include "tst_strict_base64.moc"
