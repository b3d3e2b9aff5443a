// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/pass_kept_hash.h"

using namespace kiosk;

class TestPassKeptHash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A pass keeps what it keeps or puts; an entry only looked at, or not named, goes.
    void aPassKeepsWhatItNames()
    {
        PassKeptHash<int, QString> hash;
        hash.beginPass(3);
        hash.put(1, QStringLiteral("one"));
        hash.put(2, QStringLiteral("two"));
        hash.put(3, QStringLiteral("three"));
        hash.endPass();
        QCOMPARE(hash.size(), 3);

        hash.beginPass(3);
        QString *kept = hash.keep(1);
        QVERIFY(kept);
        *kept = QStringLiteral("one, changed");
        QVERIFY(hash.find(2)); // looked at only
        hash.put(3, QStringLiteral("three, again"));
        hash.put(4, QStringLiteral("four"));
        QVERIFY(!hash.keep(5));
        hash.endPass();

        QCOMPARE(hash.size(), 3);
        QCOMPARE(*hash.find(1), QStringLiteral("one, changed"));
        QVERIFY(!hash.find(2));
        QCOMPARE(*hash.find(3), QStringLiteral("three, again"));
        QCOMPARE(*hash.find(4), QStringLiteral("four"));
        QVERIFY(!hash.find(5));

        // A pass that names nothing empties it.
        hash.beginPass(0);
        hash.endPass();
        QCOMPARE(hash.size(), 0);
    }
};

QTEST_APPLESS_MAIN(TestPassKeptHash)
#include "tst_pass_kept_hash.moc"
