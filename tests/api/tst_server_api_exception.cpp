// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/server_api_exception.h"

#include <functional>

using namespace kiosk;

// Makes the function type known to Qt's meta-type system, so that a table column can hold it and
// QFETCH can read it back. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::function<void()>)

class TestServerApiException : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every member prints as the root does; the type name and the classes that catch it
    // tell the members apart.
    void family_data()
    {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("printable");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("caughtAsLocked");

        QTest::newRow("root without detail") << std::function<void()>([] { throw ServerApiException(); })
                                             << "ServerApiException" << "ServerApiException" << false;
        QTest::newRow("root with detail")
            << std::function<void()>([] { throw ServerApiException(QStringLiteral("Server URL not known")); })
            << "ServerApiException: Server URL not known" << "ServerApiException" << false;
        // A null string still counts as a given detail, so the colon and the space are printed
        // with nothing behind them.
        QTest::newRow("empty detail is still a detail")
            << std::function<void()>([] { throw ServerApiException(QString()); })
            << "ServerApiException: " << "ServerApiException" << false;
        // This member brings its own detail, "Timeout". The printed prefix stays the root's name,
        // so only typeName() tells it from a root exception with the same text.
        QTest::newRow("timeout") << std::function<void()>([] { throw ServerApiTimeoutException(); })
                                 << "ServerApiException: Timeout" << "ServerApiTimeoutException" << false;
        QTest::newRow("not found") << std::function<void()>([] { throw ServerApiNotFoundException(); })
                                   << "ServerApiException" << "ServerApiNotFoundException" << false;
        QTest::newRow("cancelled") << std::function<void()>([] { throw ServerApiCancelledException(); })
                                   << "ServerApiException" << "ServerApiCancelledException" << false;
        QTest::newRow("locked") << std::function<void()>([] { throw ServerApiDeviceLockedException(); })
                                << "ServerApiException" << "ServerApiDeviceLockedException" << true;
        QTest::newRow("missing extends locked") << std::function<void()>([] { throw ServerApiDeviceMissingException(); })
                                                << "ServerApiException" << "ServerApiDeviceMissingException" << true;
        QTest::newRow("bad format") << std::function<void()>([] { throw ServerApiBadFormatException(); })
                                    << "ServerApiException" << "ServerApiBadFormatException" << false;
    }
    void family()
    {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, printable);
        QFETCH(QString, typeName);
        QFETCH(bool, caughtAsLocked);

        bool locked = false;
        try {
            try {
                raise();
            } catch (const ServerApiDeviceLockedException &) {
                locked = true;
                // A bare throw passes on the same object, not a copy cut down to the caught class,
                // so the outer handler still sees the missing exception's own type name.
                throw;
            }
        } catch (const ServerApiException &e) {
            QCOMPARE(e.toString(), printable);
            QCOMPARE(e.typeName(), typeName);
            QCOMPARE(QString::fromUtf8(e.what()), printable);
            // Caught through the program's base error as the log sees it.
            const Error &asError = e;
            QCOMPARE(asError.typeName(), typeName);
        }
        QCOMPARE(locked, caughtAsLocked);
    }

    void carriesItsCause()
    {
        const auto cause = std::make_exception_ptr(std::runtime_error("socket closed"));
        const ServerApiException e(QStringLiteral("Failed"), cause);
        // Two exception pointers are equal when they refer to the same exception object, so this
        // shows that the cause itself is kept.
        QCOMPARE(e.cause(), cause);
        QVERIFY(!ServerApiCancelledException().cause());
    }
};

QTEST_GUILESS_MAIN(TestServerApiException)
#include "tst_server_api_exception.moc"
