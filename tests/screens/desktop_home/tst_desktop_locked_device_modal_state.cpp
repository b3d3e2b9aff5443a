// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/locked_device_modal/desktop_locked_device_modal_state.h"

#include "l10n/translate.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "services/url_launcher_service.h"
#include "support/fake_server_api.h"

#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

// For tests that expect nothing to happen and so have no condition to wait for. It runs several
// rounds because handling one event may queue the next.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Makes a new language object that the caller owns. A name other than "de" or "fr" gives English.
std::unique_ptr<TranslateLanguage> language(const QString &name)
{
    if (name == u"de")
        return std::make_unique<TranslateDe>();
    if (name == u"fr")
        return std::make_unique<TranslateFr>();
    return std::make_unique<TranslateEn>();
}

// Mind the order: the footnote comes before the phone here, while the table below has the phone
// column first. The texts are read as UTF-8.
OrganizationInformationModel organization(const char *message, const char *footnote, const char *phone)
{
    return {QString::fromUtf8(message), QString::fromUtf8(footnote), QString::fromUtf8(phone)};
}

} // namespace

class TestDesktopLockedDeviceModalState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once for the whole class, not before each test, so a test that changes the language has
    // to set it back.
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    // Feeds notice() row by row; the values of a row must follow the order of the columns added
    // here.
    void notice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<OrganizationInformationModel>("organization");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("footnote");
        // Default-made, so it stands for an organization that has given no texts.
        const OrganizationInformationModel none;
        const OrganizationInformationModel full = organization("Call us to return it.", "A reward is offered.", "+49 30 5550 1234");

        QTest::newRow("locked, en") << "en" << false << none << "Device Locked"
                                    << "This device is currently locked. Self-service Kiosk is not available."
                                    << "" << "Please contact your administrator.";
        QTest::newRow("locked, de") << "de" << false << none << "Gerät gesperrt"
                                    << "Dieses Gerät ist derzeit gesperrt. Der Selbstbedienungskiosk ist derzeit nicht erreichbar."
                                    << "" << "Bitte kontaktieren Sie Ihren Administrator.";
        QTest::newRow("locked, fr") << "fr" << false << none << "Appareil verrouillé"
                                    << "Cet appareil est verrouillé. Les applications en self-service ne sont pas disponibles."
                                    << "" << "Veuillez contacter votre administrateur.";
        // The locked notice shows none of the organization's texts.
        QTest::newRow("locked, organization texts at hand") << "en" << false << full << "Device Locked"
                                    << "This device is currently locked. Self-service Kiosk is not available."
                                    << "" << "Please contact your administrator.";

        // Without a message the sentence about the administrator is part of the main text and the
        // footnote stays empty; on the locked notice that sentence is the footnote.
        QTest::newRow("missing, no texts, en") << "en" << true << none << "Device Missing"
                                    << "This device has been reported missing. Self-service Kiosk is not available. "
                                       "Please contact your administrator."
                                    << "" << "";
        QTest::newRow("missing, no texts, de") << "de" << true << none << "Gerät vermisst"
                                    << "Dieses Gerät wurde als vermisst gemeldet. Der Selbstbedienungskiosk ist derzeit "
                                       "nicht erreichbar. Bitte kontaktieren Sie Ihren Administrator."
                                    << "" << "";
        // The first French sentence has no full stop; one blank follows it all the same.
        QTest::newRow("missing, no texts, fr") << "fr" << true << none << "Appareil recherché"
                                    << "Cet appareil est signalé perdu Les applications en self-service ne sont pas "
                                       "disponibles. Veuillez contacter votre administrateur."
                                    << "" << "";
        QTest::newRow("missing, all texts, en") << "en" << true << full << "Device Missing" << "Call us to return it."
                                                << "+49 30 5550 1234" << "A reward is offered.";
        // The title follows the language, while the organization's own texts are passed on
        // unchanged.
        QTest::newRow("missing, all texts, fr") << "fr" << true << full << "Appareil recherché"
                                                << "Call us to return it." << "+49 30 5550 1234" << "A reward is offered.";
        // Once there is a message, an empty footnote stays empty; no built-in sentence takes its
        // place.
        QTest::newRow("missing, phone but no footnote") << "en" << true << organization("Call us.", "", "0800 123")
                                                        << "Device Missing" << "Call us." << "0800 123" << "";
        // The texts are judged one by one: the built-in main text stands in for the absent
        // message, and the given phone and footnote are still shown.
        QTest::newRow("missing, footnote and phone but no message, de")
            << "de" << true << organization("", "Belohnung.", "0800 123") << "Gerät vermisst"
            << "Dieses Gerät wurde als vermisst gemeldet. Der Selbstbedienungskiosk ist derzeit nicht erreichbar. "
               "Bitte kontaktieren Sie Ihren Administrator."
            << "0800 123" << "Belohnung.";
    }
    void notice()
    {
        QFETCH(QString, language);
        QFETCH(bool, missing);
        QFETCH(OrganizationInformationModel, organization);
        QFETCH(QString, title);
        QFETCH(QString, mainText);
        QFETCH(QString, phone);
        QFETCH(QString, footnote);
        // The fetched variable hides the helper of the same name, hence the leading colons. The
        // language object is gone after this statement, so the notice must hold texts of its own.
        const LockedDeviceNotice notice = lockedDeviceNotice(missing, organization, *::language(language));
        QCOMPARE(notice.title, title);
        QCOMPARE(notice.mainText, mainText);
        QCOMPARE(notice.phone, phone);
        QCOMPARE(notice.footnote, footnote);
        // The icon depends on the kind of notice alone, not on the language or the organization's
        // texts.
        QCOMPARE(notice.iconSource, missing ? QStringLiteral("qrc:/assets/icons/query.svg")
                                            : QStringLiteral("qrc:/assets/icons/locked.svg"));
    }

    void theMissingNoticeFetchesTheOrganizationTexts()
    {
        FakeServerApi api;
        api.organizationInformation.hold();
        DesktopLockedDeviceModalState state(&api, true);
        QSignalSpy changed(&state, &DesktopLockedDeviceModalState::contentChanged);
        state.start();
        state.start();
        QCOMPARE(api.organizationInformation.callCount(), 1);
        // Built-in texts while it is on its way.
        QCOMPARE(state.mainText().toString(), QStringLiteral("This device has been reported missing. Self-service Kiosk is not "
                                                  "available. Please contact your administrator."));
        QVERIFY(state.phone().isEmpty());
        QVERIFY(state.footnote().toString().isEmpty());

        api.organizationInformation.completeNext(organization("Return it, please.", "Reward.", "+49 30 5550 1234"));
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(state.mainText().toString(), QStringLiteral("Return it, please."));
        QCOMPARE(state.phone(), QStringLiteral("+49 30 5550 1234"));
        QCOMPARE(state.footnote().toString(), QStringLiteral("Reward."));
    }

    void aFailedFetchKeepsTheBuiltInTexts_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << "server";
        QTest::newRow("timeout") << "timeout";
        QTest::newRow("locked answer") << "locked";
        QTest::newRow("server URL not known") << "unknown";
    }
    void aFailedFetchKeepsTheBuiltInTexts()
    {
        QFETCH(QString, failure);
        FakeServerApi api;
        if (failure == u"server")
            api.organizationInformation.failWith(ServerApiException(QStringLiteral("Internal Server Error")));
        else if (failure == u"timeout")
            api.organizationInformation.failWith(ServerApiTimeoutException());
        else if (failure == u"locked")
            api.organizationInformation.failWith(ServerApiDeviceLockedException());
        else
            api.organizationInformation.failWith(ServerApiException(QStringLiteral("Server URL not known")));
        DesktopLockedDeviceModalState state(&api, true);
        QSignalSpy changed(&state, &DesktopLockedDeviceModalState::contentChanged);
        state.start();
        settle();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state.organizationInformation(), OrganizationInformationModel{});
        QCOMPARE(state.title().toString(), QStringLiteral("Device Missing"));
        // No retry while the notice stays open, whatever happens meanwhile.
        api.organizationInformation.answerWith(organization("Later.", "", ""));
        settle();
        QCOMPARE(api.organizationInformation.callCount(), 1);
        QVERIFY(state.phone().isEmpty());
    }

    void theLockedNoticeNeverFetches()
    {
        FakeServerApi api;
        api.organizationInformation.answerWith(organization("Text.", "Note.", "123"));
        DesktopLockedDeviceModalState state(&api, false);
        state.start();
        settle();
        QCOMPARE(api.organizationInformation.callCount(), 0);
        QCOMPARE(state.footnote().toString(), QStringLiteral("Please contact your administrator."));
    }

    void aLateAnswerReachesNobody()
    {
        FakeServerApi api;
        api.organizationInformation.hold();
        // On the heap so that it can be destroyed while its call is still open.
        auto state = std::make_unique<DesktopLockedDeviceModalState>(&api, true);
        state->start();
        state.reset();
        api.organizationInformation.completeNext(organization("Late.", "", ""));
        // Lets the late answer through; the test passes if it does no harm to the destroyed state.
        settle();
        QCOMPARE(api.organizationInformation.callCount(), 1);
    }

    void thePhoneOpensAsATelLink()
    {
        // Declared before the registry because the launcher's function refers to it; it is
        // therefore destroyed later.
        QList<QUrl> opened;
        ServiceRegistry registry;
        // Puts a launcher in the registry that notes the address and reports success, so no real
        // dialer opens.
        registry.registerOwned<OpenUrlService>(std::make_unique<UrlLauncherService>([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        }));
        FakeServerApi api;
        api.organizationInformation.answerWith(organization("Call us.", "", "+49 30 5550 1234"));
        DesktopLockedDeviceModalState state(&api, true);
        state.start();
        // The number comes with the fetched texts, so the link cannot be opened before they have
        // arrived.
        QTRY_VERIFY(!state.phone().isEmpty());
        state.openPhone();
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("tel"));
        // path returns the decoded form, so the blanks in the number compare as blanks.
        QCOMPARE(opened.first().path(), QStringLiteral("+49 30 5550 1234"));
    }
};

// The state needs an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestDesktopLockedDeviceModalState)
#include "tst_desktop_locked_device_modal_state.moc"
