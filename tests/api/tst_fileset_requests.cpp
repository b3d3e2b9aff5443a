// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/fileset_requests.h"

using namespace kiosk;

class TestFilesetRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneRequestPerRevision()
    {
        const QDateTime fixed(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
        FilesetRequests requests([&] { return fixed; });
        QVERIFY(!requests.existingRequest(7));
        const auto first = requests.request(7);
        QCOMPARE(first->status(), FilesetStatus::uninitialized);
        QVERIFY(!first->reportStatus());
        QCOMPARE(requests.request(7), first);
        QCOMPARE(requests.existingRequest(7), first);
        QVERIFY(requests.request(8) != first);

        first->requestInstallation();
        QCOMPARE(*requests.request(7)->requestTime(), fixed);
    }
};

QTEST_GUILESS_MAIN(TestFilesetRequests)
#include "tst_fileset_requests.moc"
