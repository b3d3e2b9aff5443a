// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "services/service_registry.h"
#include "l10n/translate.h"
#include "l10n/translate_language.h"
#include "services/error_message_presenter.h"
#include "services/package_info_plus_service.h"
#include "services/url_launcher_service.h"
#include "support/task_observer.h"
#include "utils/async/completer.h"
#include "ui/open_url.h"

#include <stdexcept>

using namespace kiosk;
using kiosk::test::observe;

namespace {

// Keeps the messages for comparison instead of showing them.
class RecordingPresenter : public ErrorMessagePresenter {
public:
    void showErrorMessage(const QString &text) override { messages.append(text); }
    QStringList messages;
};

// Fails (or succeeds) only when the test says so, so the asker can go away meanwhile.
class GatedOpenUrlService : public OpenUrlService {
public:
    QCoro::Task<void> openUrl(QString url) override
    {
        // Noted before the first suspension, so a test can see the request while the gate is still
        // shut.
        urls.append(url);
        co_await gate.awaitable();
        // Read only after the gate opens, so the test may still choose the outcome while the call
        // is waiting.
        if (failure)
            std::rethrow_exception(failure);
    }
    QStringList urls;
    // May be completed before the call; openUrl then passes straight through.
    Completer<void> gate;
    // Null means that opening succeeds.
    std::exception_ptr failure;
};

} // namespace

class TestPlatformServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row too, so a row that switches to German or French does not leak into
    // the next.
    void init() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void invalidAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("words") << "not a url";
        QTest::newRow("blank in host") << "http://exa mple.com/";
        // Parses as a relative address, so the missing scheme has to be checked separately.
        QTest::newRow("no scheme") << "example.com/path";
        // Ports end at 65535.
        QTest::newRow("bad port") << "http://example.com:99999999/";
        QTest::newRow("percent without hex") << "https://example.com/%zz";
    }
    void invalidAddresses()
    {
        QFETCH(QString, url);
        QStringList opened;
        // The opener would accept anything, so a failure can only come from the check before it.
        UrlLauncherService service([&](const QUrl &u) {
            opened.append(u.toString());
            return true;
        });
        auto outcome = observe(service.openUrl(url));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<InvalidUrlException>());
        QVERIFY(opened.isEmpty());
    }

    // Well-formed addresses, sorted by scheme: allowed ones reach the opener once, the others not
    // at all.
    void handedToTheSystem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.com/a?b=c#d" << true;
        // Schemes do not depend on case; QUrl turns this one into "http", and the comparison below
        // goes through QUrl as well.
        QTest::newRow("http upper-case scheme") << "HTTP://example.com/" << true;
        QTest::newRow("mailto") << "mailto:help@example.com" << true;
        QTest::newRow("tel") << "tel:+49%20123%20456" << true;
        QTest::newRow("app store") << "itms-apps://apps.example.com/app/id1" << true;
        // Links from outside must not reach local files or programs.
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "x-launch://run?cmd=rm" << false;
    }
    void handedToTheSystem()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QList<QUrl> opened;
        UrlLauncherService service([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        auto outcome = observe(service.openUrl(url));
        QTRY_VERIFY(outcome->finished);
        if (allowed) {
            QVERIFY(!outcome->error);
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.first(), QUrl(url));
        } else {
            // A different exception than for malformed text: the address is valid but may not be
            // opened.
            QVERIFY(outcome->failedWith<CannotOpenUrlException>());
            QVERIFY(opened.isEmpty());
        }
    }

    // The opener can fail by returning false or by throwing. Callers must see the same exception
    // type in both cases.
    void systemFailureIsCannotOpen()
    {
        UrlLauncherService refusing([](const QUrl &) { return false; });
        auto refused = observe(refusing.openUrl(QStringLiteral("https://example.com/")));
        // The bool is spelled out because a lambda that only throws would be deduced as void.
        UrlLauncherService throwing([](const QUrl &) -> bool { throw std::runtime_error("no handler"); });
        auto thrown = observe(throwing.openUrl(QStringLiteral("https://example.com/")));
        QTRY_VERIFY(refused->finished && thrown->finished);
        QVERIFY(refused->failedWith<CannotOpenUrlException>());
        QVERIFY(thrown->failedWith<CannotOpenUrlException>());
        try {
            std::rethrow_exception(thrown->error);
        } catch (const CannotOpenUrlException &error) {
            QCOMPARE(error.url(), QStringLiteral("https://example.com/"));
            // The cause's own text is kept in the message and not lost in the conversion.
            QVERIFY(error.toString().contains(QStringLiteral("no handler")));
        }
    }

    void openUrlShowsTheErrorSnackBar_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The translated phrase followed by the address as it was given.
        QTest::newRow("en") << "en" << "Could not launch not a url";
        QTest::newRow("de") << "de" << "Konnte nicht gestartet werden not a url";
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Impossible de démarrer not a url");
    }
    void openUrlShowsTheErrorSnackBar()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // English needs no branch, since init() has set it already.
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        ServiceRegistry registry;
        // The opener always succeeds, so the error shown must come from the address check.
        registry.registerLazy<OpenUrlService>([] { return std::make_unique<UrlLauncherService>([](const QUrl &) { return true; }); });
        auto presenter = std::make_unique<RecordingPresenter>();
        // Taken before the move hands the presenter to the registry; valid as long as the registry
        // lives.
        RecordingPresenter *messages = presenter.get();
        registry.registerOwned<ErrorMessagePresenter>(std::move(presenter));
        QObject screen;
        auto outcome = observe(openUrl(&screen, QStringLiteral("not a url")));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error); // the failure is shown, not passed on
        QCOMPARE(messages->messages, QStringList{expected});
    }

    // The asker is destroyed while the link service is still at work. The late failure then has
    // nowhere to be shown and must be dropped quietly, without touching the dead object.
    void openUrlAfterTheAskerIsGoneShowsNothing()
    {
        ServiceRegistry registry;
        auto gated = std::make_unique<GatedOpenUrlService>();
        GatedOpenUrlService *service = gated.get();
        registry.registerOwned<OpenUrlService>(std::move(gated));
        auto presenter = std::make_unique<RecordingPresenter>();
        RecordingPresenter *messages = presenter.get();
        registry.registerOwned<ErrorMessagePresenter>(std::move(presenter));

        auto screen = std::make_unique<QObject>();
        auto outcome = observe(openUrl(screen.get(), QStringLiteral("https://example.com/x")));
        // Checked without waiting: openUrl has run up to the closed gate by the time it returns.
        QCOMPARE(service->urls, QStringList{"https://example.com/x"});
        screen.reset();
        // Must be set before the gate opens, as the waiting coroutine reads it when it resumes.
        service->failure = std::make_exception_ptr(CannotOpenUrlException(QStringLiteral("https://example.com/x"), QStringLiteral("no")));
        service->gate.complete();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error);
        QVERIFY(messages->messages.isEmpty());
    }

    void openUrlPassesOtherFailuresOn()
    {
        ServiceRegistry registry;
        auto gated = std::make_unique<GatedOpenUrlService>();
        // A type that openUrl does not know as a failure to open a link, so it has to reach the
        // caller and not the user.
        gated->failure = std::make_exception_ptr(std::runtime_error("broken"));
        gated->gate.complete();
        registry.registerOwned<OpenUrlService>(std::move(gated));
        auto presenter = std::make_unique<RecordingPresenter>();
        RecordingPresenter *messages = presenter.get();
        registry.registerOwned<ErrorMessagePresenter>(std::move(presenter));
        QObject screen;
        auto outcome = observe(openUrl(&screen, QStringLiteral("https://example.com/")));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<std::runtime_error>());
        QVERIFY(messages->messages.isEmpty());
    }

    void versionInfo_data()
    {
        QTest::addColumn<QString>("applicationVersion");
        QTest::addColumn<QString>("expectedVersion");
        QTest::newRow("from the application") << "2.5.1" << "2.5.1";
        QTest::newRow("odd text kept") << "7.0-beta+abc" << "7.0-beta+abc";
        // An empty application version falls back to the one fixed at build time.
        QTest::newRow("none: the built version") << "" << PackageInfoPlusService::builtVersion();
    }
    void versionInfo()
    {
        QFETCH(QString, applicationVersion);
        QFETCH(QString, expectedVersion);
        // The version belongs to the whole process. It is put back before the result checks,
        // because a failing check leaves the function at once.
        const QString before = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(applicationVersion);
        PackageInfoPlusService service;
        auto outcome = observe(service.getVersionInfo());
        QTRY_VERIFY(outcome->finished);
        QCoreApplication::setApplicationVersion(before);
        QVERIFY(outcome->value);
        QCOMPARE(outcome->value->version, expectedVersion);
        // Whatever the platform reports, the build number is the one fixed at build time.
        QCOMPARE(outcome->value->buildNumber, QStringLiteral("8537c83d"));
    }

    void builtVersionIsTheProjectVersion()
    {
        QVERIFY(!PackageInfoPlusService::builtVersion().isEmpty());
        // Exactly three groups of digits: "2.5.1" fits, "7.0-beta+abc" does not.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(PackageInfoPlusService::builtVersion()).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platform_services.moc"
