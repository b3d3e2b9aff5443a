// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/is_phone.h"

#include "support/task_observer.h"

#include <QWindow>
#include <QtTest>

using namespace kiosk;

class TestIsPhone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void asyncWaitsForAViewWithASize_data()
    {
        QTest::addColumn<QSize>("size");
        // Each side is also zero on its own, so testing just one of them would fail a row.
        QTest::newRow("no size") << QSize(0, 0);
        QTest::newRow("no height") << QSize(300, 0);
        QTest::newRow("no width") << QSize(0, 200);
    }
    void asyncWaitsForAViewWithASize()
    {
        QFETCH(QSize, size);
        QWindow view;
        view.resize(size);
        auto outcome = test::observe(getIsPhoneAsync(&view));
        QVERIFY(!outcome->finished);
        view.resize(300, 200);
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value, std::optional<bool>(false));
    }

    void asyncAnswersAtOnceForASizedView()
    {
        QWindow view;
        view.resize(300, 200);
        auto outcome = test::observe(getIsPhoneAsync(&view));
        // The event loop has not turned since the call, so the task must finish without
        // suspending.
        QVERIFY(outcome->finished);
        QCOMPARE(outcome->value, std::optional<bool>(false));
    }

    void viewGoneEndsTheWait()
    {
        auto view = std::make_unique<QWindow>();
        view->resize(0, 0);
        auto outcome = test::observe(getIsPhoneAsync(view.get()));
        // No resize can come any more, so the destruction itself has to end the wait.
        view.reset();
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value, std::optional<bool>(false));
    }
};

QTEST_MAIN(TestIsPhone)
#include "tst_is_phone.moc"
