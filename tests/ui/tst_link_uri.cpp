// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/link_uri.h"

#include "services/url_launcher_service.h"

#include <QtTest>

using namespace kiosk;

class TestLinkUri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkUri_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("uri");
        QTest::newRow("phone with blanks") << false << "+49 30 5550 1234" << "tel:+49%2030%205550%201234";
        QTest::newRow("plain phone") << false << "+4930555012" << "tel:+4930555012";
        QTest::newRow("phone with a slash") << false << "030/5550 1234" << "tel:030/5550%201234";
        QTest::newRow("phone with an extension") << false << "+1 555 0100;ext=12" << "tel:+1%20555%200100;ext=12";
        QTest::newRow("phone starting with two slashes") << false << "//5550" << "tel:%2F%2F5550";
        QTest::newRow("address") << true << "it-help@bluefjord.example" << "mailto:it-help@bluefjord.example";
        // A raw ? or # would end the path, and a raw % would start an escape.
        QTest::newRow("address with reserved characters") << true << "a?b#c%d@x.example"
                                                           << "mailto:a%3Fb%23c%25d@x.example";
        QTest::newRow("address with a blank") << true << "help desk@x.example" << "mailto:help%20desk@x.example";
        QTest::newRow("address beyond ASCII") << true << "müller@x.example" << "mailto:m%C3%BCller@x.example";
    }
    void linkUri()
    {
        QFETCH(bool, mail);
        QFETCH(QString, text);
        QFETCH(QString, uri);
        // The qualified name is required: inside this slot a plain linkUri means the slot itself.
        const QString made = kiosk::linkUri(mail ? LinkType::mail : LinkType::tel, text);
        QCOMPARE(made, uri);

        // The address opener's strict parse takes it, and its path reads back as the text.
        const QUrl parsed = UrlLauncherService::parseUrl(made);
        QCOMPARE(parsed.scheme(), mail ? QStringLiteral("mailto") : QStringLiteral("tel"));
        QCOMPARE(parsed.path(QUrl::FullyDecoded), text);
        QVERIFY(parsed.host().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLinkUri)
#include "tst_link_uri.moc"
