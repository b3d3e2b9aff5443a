// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/link/ip_address_finder.h"

using kiosk::IpAddressFinder;

using Interfaces = QList<QList<QHostAddress>>;

class TestIpAddressFinder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstUsableAddress_data()
    {
        QTest::addColumn<Interfaces>("interfaces");
        QTest::addColumn<QString>("address");
        const QHostAddress loopback4(QStringLiteral("127.0.0.1"));
        const QHostAddress loopback6(QStringLiteral("::1"));
        const QHostAddress linkLocal4(QStringLiteral("169.254.10.20"));
        const QHostAddress linkLocal6(QStringLiteral("fe80::1"));
        const QHostAddress lan(QStringLiteral("192.168.1.20"));
        const QHostAddress global6(QStringLiteral("2001:db8::5"));

        QTest::newRow("no interfaces") << Interfaces{} << "";
        QTest::newRow("only loopback") << Interfaces{{loopback4, loopback6}} << "";
        QTest::newRow("only link-local") << Interfaces{{linkLocal6, linkLocal4}} << "";
        QTest::newRow("first usable of the interface")
            << Interfaces{{loopback4}, {linkLocal6, lan, global6}} << "192.168.1.20";
        QTest::newRow("IPv6 counts") << Interfaces{{linkLocal6, global6}, {lan}} << "2001:db8::5";
        QTest::newRow("interface without addresses skipped") << Interfaces{{}, {global6}} << "2001:db8::5";
    }
    void firstUsableAddress()
    {
        QFETCH(Interfaces, interfaces);
        QFETCH(QString, address);
        QCOMPARE(IpAddressFinder::firstUsableAddress(interfaces), address);
    }

    void thisMachine_givesNoLoopbackAddress()
    {
        const QString address = IpAddressFinder().findMyIp();
        if (!address.isEmpty()) {
            const QHostAddress parsed(address);
            QVERIFY(!parsed.isNull());
            QVERIFY(!parsed.isLoopback());
            QVERIFY(!parsed.isLinkLocal());
        }
    }
};

QTEST_GUILESS_MAIN(TestIpAddressFinder)
#include "tst_ip_address_finder.moc"
