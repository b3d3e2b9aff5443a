// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_setup.h"
#include "ui/navigation/route_table.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace kiosk;

// Every page and dialog that C++ opens by name is a QML file of the module that loads: a file
// moved or renamed without its entry fails here instead of at the moment it is opened.
class TestRouteTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRouteLoads_data()
    {
        QTest::addColumn<int>("name");
        for (const RouteTableEntry &entry : routeTable)
            QTest::newRow(std::string(entry.text).c_str()) << int(entry.name);
    }

    void everyRouteLoads()
    {
        QFETCH(int, name);
        QQmlEngine engine;
        prepareQmlEngine(engine);
        const QUrl url = routeUrl(RouteName(name));
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(component.isReady(), qPrintable(url.toString() + QStringLiteral(": ") + component.errorString()));
    }
};

QTEST_MAIN(TestRouteTable)
#include "tst_route_table.moc"
