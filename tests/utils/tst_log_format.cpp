// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/error.h"
#include "utils/log_format.h"

#include <QDateTime>

#include <chrono>
#include <stdexcept>

using namespace kiosk;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::system_clock;

namespace {

// Builds the moment from local wall-clock time, so the expected stamps hold in whatever time zone
// the test runs. The second argument is the part below a millisecond: 42 and 517 give .042517.
system_clock::time_point localTime(int ms, int us)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    return system_clock::time_point(milliseconds(local.toMSecsSinceEpoch() + ms) + microseconds(us));
}

// An Error whose parts are chosen by the row. By default the trace is empty and the cause null,
// and neither then adds a line to the entry.
class TestError : public Error {
public:
    TestError(QString name, QString text, QString trace = {}, std::exception_ptr cause = {})
        : m_name(std::move(name)), m_text(std::move(text)), m_trace(std::move(trace)), m_cause(std::move(cause))
    {
    }
    // The name is free text unrelated to the C++ class, so a row can tell whether the formatter
    // asked the error or used the language's type name.
    QString typeName() const override { return m_name; }
    QString toString() const override { return m_text; }
    QString stackTrace() const override { return m_trace; }
    std::exception_ptr cause() const override { return m_cause; }

private:
    QString m_name, m_text, m_trace;
    std::exception_ptr m_cause;
};

// An error whose cause is itself: the entry must still end.
class SelfCaused : public Error {
public:
    QString typeName() const override { return QStringLiteral("SelfCaused"); }
    QString toString() const override { return QStringLiteral("loop"); }
    // Each call makes a new object, so a formatter could not rely on meeting the same address
    // twice to notice the loop.
    std::exception_ptr cause() const override { return std::make_exception_ptr(SelfCaused()); }
};

} // namespace

// Lets the pointer travel through a test column. The macro has to stand outside any namespace and
// before the first use of the type as a column. A shared pointer also keeps the error's real
// class, which a copy into the base type would lose.
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)

class TestLogFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void time_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("us");
        QTest::addColumn<QString>("text");
        // Microseconds appear only when they are not zero, and then as three padded digits: 0 adds
        // nothing, 517 gives .042517 and 5 gives .042005.
        QTest::newRow("milliseconds only") << 42 << 0 << "2024-03-05 14:07:09.042";
        QTest::newRow("with microseconds") << 42 << 517 << "2024-03-05 14:07:09.042517";
        QTest::newRow("small microseconds keep their zeros") << 42 << 5 << "2024-03-05 14:07:09.042005";
        QTest::newRow("whole second") << 0 << 0 << "2024-03-05 14:07:09.000";
    }
    void time()
    {
        QFETCH(int, ms);
        QFETCH(int, us);
        QFETCH(QString, text);
        QCOMPARE(formatLogTime(localTime(ms, us)), text);
    }

    void entry_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::shared_ptr<std::exception>>("error");
        QTest::addColumn<QString>("stackTrace");
        QTest::addColumn<QString>("expected");

        // Must match localTime(42, 0), which the entry test puts into its records.
        const QString head = QStringLiteral("2024-03-05 14:07:09.042 ");
        QTest::newRow("plain") << int(LogLevel::Info) << "Connected to tessd" << std::shared_ptr<std::exception>()
                               << QString() << head + "INFO Kiosk - Connected to tessd";
        QTest::newRow("multi-line message stays as given")
            << int(LogLevel::Fine) << "a\nb" << std::shared_ptr<std::exception>() << QString()
            << head + "FINE Kiosk - a\nb";
        // The error line joins type name and text as they are, so a text that begins with its own
        // type name shows it twice.
        QTest::newRow("program error")
            << int(LogLevel::Warning) << "Failed"
            << std::shared_ptr<std::exception>(std::make_shared<TestError>("ServerApiException", "ServerApiException: Timeout"))
            << QString() << head + "WARNING Kiosk - Failed\n### ServerApiException: ServerApiException: Timeout";
        // An exception outside the Error family has no typeName(), so the readable C++ type name
        // and what() take its place.
        QTest::newRow("foreign error uses the C++ type")
            << int(LogLevel::Severe) << "Oops"
            << std::shared_ptr<std::exception>(std::make_shared<std::runtime_error>("boom")) << QString()
            << head + "SEVERE Kiosk - Oops\n### std::runtime_error: boom";
        QTest::newRow("error with its own stack trace")
            << int(LogLevel::Severe) << "Oops"
            << std::shared_ptr<std::exception>(std::make_shared<TestError>("E", "e", "#0 main\n#1 start"))
            << QString() << head + "SEVERE Kiosk - Oops\n### E: e\n#0 main\n#1 start";
        // A trace in the record replaces the error's own; "#0 own" must not appear at all.
        QTest::newRow("trace given with the record")
            << int(LogLevel::Severe) << "Oops"
            << std::shared_ptr<std::exception>(std::make_shared<TestError>("E", "e", "#0 own")) << "#0 given"
            << head + "SEVERE Kiosk - Oops\n### E: e\n#0 given";
        // With no error there is no "###" line, and the trace follows the message directly.
        QTest::newRow("trace without error") << int(LogLevel::Info) << "here" << std::shared_ptr<std::exception>()
                                             << "#0 here" << head + "INFO Kiosk - here\n#0 here";

        // The chain is built from the innermost error outwards, because a cause must exist before
        // the error that holds it. In the expected text, "#0 read" stands right after the error it
        // belongs to and before the next cause. The std exception carries no cause, so the chain
        // ends there.
        const auto root = std::make_exception_ptr(std::invalid_argument("bad port"));
        const auto middle = std::make_exception_ptr(TestError("ConfigError", "unreadable", "#0 read", root));
        QTest::newRow("chain of causes")
            << int(LogLevel::Severe) << "Start failed"
            << std::shared_ptr<std::exception>(std::make_shared<TestError>("StartError", "no config", QString(), middle))
            << QString()
            << head
                + "SEVERE Kiosk - Start failed\n### StartError: no config\n### Caused by: ConfigError: unreadable\n#0 read"
                  "\n### Caused by: std::invalid_argument: bad port";
    }
    void entry()
    {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(std::shared_ptr<std::exception>, error);
        QFETCH(QString, stackTrace);
        QFETCH(QString, expected);
        // The record gets a null pointer in rows without an error. In the others the fetched
        // shared pointer stays in scope and keeps the error alive while the entry is formatted.
        LogRecord record{LogLevel(level), message, QStringLiteral("Kiosk"), localTime(42, 0), error.get(), stackTrace};
        QCOMPARE(formatLogEntry(record), expected);
    }

    void causeLoopEnds()
    {
        const SelfCaused error;
        LogRecord record{LogLevel::Severe, QStringLiteral("x"), QStringLiteral("Kiosk"), localTime(0, 0), &error, {}};
        const QString entry = formatLogEntry(record);
        // More than one cause line shows that causes are followed, and fewer than 100 line breaks
        // show that the walk stops. The exact limit is left open, so it can change without
        // breaking this test.
        QVERIFY(entry.count(QStringLiteral("### Caused by: SelfCaused: loop")) > 1);
        QVERIFY(entry.count(u'\n') < 100);
    }
};

QTEST_GUILESS_MAIN(TestLogFormat)
#include "tst_log_format.moc"
