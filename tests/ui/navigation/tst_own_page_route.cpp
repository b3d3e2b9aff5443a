// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/navigator.h"
#include "ui/navigation/own_page_route.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace kiosk;

namespace {

QVariant page(const char *url)
{
    return QVariant::fromValue(QUrl(QString::fromLatin1(url)));
}

} // namespace

// A page controller's own route ends the controller once, when the route goes (popped or
// removed), or at once for a route that has gone already; a released watch and a controller
// that has gone hear nothing.
class TestOwnPageRoute : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator;

private Q_SLOTS:
    void init()
    {
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(page("qrc:/home.qml"));
    }
    void cleanup() { navigator.reset(); }

    void endsWithItsRoute()
    {
        QObject owner;
        OwnPageRoute own;
        int ended = 0;
        Route *details = navigator->push(page("qrc:/details.qml"));
        QVERIFY(own.set(details, &owner, [&] { ++ended; }));
        QCOMPARE(own.get(), details);
        QVERIFY(!own.set(details, &owner, [&] { ++ended; }));
        // Another page above it is not its end.
        navigator->push(page("qrc:/information.qml"));
        navigator->pop();
        QCOMPARE(ended, 0);
        navigator->pop();
        QCOMPARE(ended, 1);

        // A route that has gone already ends the controller at once.
        OwnPageRoute late;
        int lateEnded = 0;
        QVERIFY(late.set(details, &owner, [&] { ++lateEnded; }));
        QCOMPARE(lateEnded, 1);
    }

    void releasedOrOwnerGoneHearsNothing()
    {
        int ended = 0;
        OwnPageRoute released;
        QObject owner;
        QVERIFY(released.set(navigator->push(page("qrc:/details.qml")), &owner, [&] { ++ended; }));
        released.release();
        navigator->pop();
        QCOMPARE(ended, 0);

        OwnPageRoute own;
        auto gone = std::make_unique<QObject>();
        QVERIFY(own.set(navigator->push(page("qrc:/details.qml")), gone.get(), [&] { ++ended; }));
        gone.reset();
        navigator->pop();
        QCOMPARE(ended, 0);

        // Another route in its place: only the new one counts.
        OwnPageRoute moved;
        Route *first = navigator->push(page("qrc:/details.qml"));
        QVERIFY(moved.set(first, &owner, [&] { ++ended; }));
        Route *second = navigator->push(page("qrc:/information.qml"));
        QVERIFY(moved.set(second, &owner, [&] { ++ended; }));
        navigator->removeRoute(first);
        QCOMPARE(ended, 0);
        navigator->pop();
        QCOMPARE(ended, 1);
        QVERIFY(moved.set(nullptr, &owner, [&] { ++ended; }));
        QCOMPARE(moved.get(), nullptr);
    }
};

QTEST_MAIN(TestOwnPageRoute)
#include "tst_own_page_route.moc"
