// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/actions/fileset_actions_state.h"
#include "fileset_requests/actions/uninstall_confirmation.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "services/service_registry.h"
#include "support/fake_open_url_service.h"
#include "support/fake_server_api.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

Q_DECLARE_METATYPE(std::optional<kiosk::FilesetInstallability>)

namespace {

using Inst = std::optional<FilesetInstallability>;

struct FilesetSpec {
    qint64 id = 1;
    QString title = QStringLiteral("Editor");
    FilesetStatus status = FilesetStatus::notInstalled;
    Inst installability = FilesetInstallability::installable;
    Inst uninstallability = FilesetInstallability::uninstallable;
    bool isVpp = false;
    std::optional<QString> storeUrl;
};

// A fileset with its own tracker, which reports `status` as the daemon's first word.
FilesetValue filesetOf(const FilesetSpec &spec)
{
    FilesetModel model;
    model.filesetRevisionId = spec.id;
    model.title = spec.title;
    model.statusModel = std::make_shared<FilesetRequest>();
    model.statusModel->updateStatus(spec.status, std::nullopt);
    model.installability = spec.installability;
    model.uninstallability = spec.uninstallability;
    model.isVpp = spec.isVpp;
    model.itunesStoreUrl = spec.storeUrl;
    return FilesetValue(std::move(model));
}

QStringList menuLabels(const FilesetActionsState &state)
{
    QStringList labels;
    for (const QVariant &entry : state.splitActionEntries())
        labels << entry.toMap().value(QStringLiteral("label")).value<Wording>().toString();
    return labels;
}

SnackBarQueue &snackBars()
{
    return *SnackBarQueue::instance();
}

} // namespace

class TestFilesetActionsState : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<test::FakeOpenUrlService> urls;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<Navigator> navigator;

    void setConnected(bool connected)
    {
        api->setControllerState(FakeServerApi::stateWith(connected, true));
        api->setSocketConnected(true);
    }

    std::unique_ptr<FilesetActionsState> stateFor(const FilesetValue &fileset, bool showSplitActions = true)
    {
        auto state = std::make_unique<FilesetActionsState>(api.get(), navigator.get());
        state->setShowSplitActions(showSplitActions);
        state->setFileset(fileset);
        return state;
    }

    Route *topDialog() const
    {
        Route *route = navigator->currentRoute();
        return route && route->isModal() ? route : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void init()
    {
        api = std::make_unique<FakeServerApi>();
        setConnected(true);
        urls = std::make_unique<test::FakeOpenUrlService>();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        registry->registerInstance<OpenUrlService>(urls.get());
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        snackBars().clear();
    }
    void cleanup()
    {
        snackBars().clear();
        navigator.reset();
        registry.reset();
        urls.reset();
        api.reset();
    }

    // ---- What the group shows ---------------------------------------------------------------

    void actionTable_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<Inst>("installability");
        QTest::addColumn<Inst>("uninstallability");
        QTest::addColumn<bool>("vpp");
        QTest::addColumn<bool>("storeLink");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<QStringList>("menu");

        using S = FilesetStatus;
        using I = FilesetInstallability;
        const Inst inst(I::installable);
        const Inst uninst(I::uninstallable);
        const QString download = QStringLiteral("qrc:/assets/icons/download.svg");
        const QString trash = QStringLiteral("qrc:/assets/icons/trash-can.svg");
        const QStringList none;
        const QStringList reinstall{QStringLiteral("Reinstall")};
        const QStringList appStore{QStringLiteral("Go to App Store")};

        QTest::newRow("not installed") << S::notInstalled << true << inst << uninst << false << false << true
                                       << "action" << "Install" << true << download << false << none;
        QTest::newRow("needs MDM: disabled, light") << S::notInstalled << true << Inst(I::deviceRequiresMDMEnrolment)
                                                    << uninst << false << false << true << "action" << "Install"
                                                    << false << download << true << none;
        QTest::newRow("needs MDM, link down: enabled") << S::notInstalled << false << Inst(I::deviceRequiresMDMEnrolment)
                                                       << uninst << false << false << true << "action" << "Install"
                                                       << true << download << false << none;
        QTest::newRow("installability unknown") << S::notInstalled << true << Inst() << uninst << false << false
                                                << true << "action" << "Install" << false << download << false << none;
        QTest::newRow("installed, list") << S::installed << true << inst << uninst << false << false << true
                                         << "action" << "Uninstall" << true << "" << true << reinstall;
        QTest::newRow("installed, details") << S::installed << true << inst << uninst << false << false << false
                                            << "action" << "Uninstall" << true << trash << true << none;
        QTest::newRow("not uninstallable") << S::installed << true << inst << Inst(I::notUninstallable) << false
                                           << false << true << "action" << "Uninstall" << false << "" << true
                                           << reinstall;
        QTest::newRow("not uninstallable, link down") << S::installed << false << inst << Inst(I::notUninstallable)
                                                      << false << false << true << "action" << "Uninstall" << true
                                                      << "" << true << reinstall;
        QTest::newRow("dependent installed") << S::installed << true << inst << Inst(I::dependentIsInstalled) << false
                                             << false << false << "action" << "Uninstall" << false << trash << true
                                             << none;
        QTest::newRow("VPP installed with link") << S::installed << true << inst << uninst << true << true << true
                                                 << "action" << "Uninstall" << true << "" << true << appStore;
        QTest::newRow("VPP installed without link") << S::installed << true << inst << uninst << true << false
                                                    << true << "action" << "Uninstall" << true << trash << true << none;
        QTest::newRow("VPP not installed without link") << S::notInstalled << true << inst << uninst << true << false
                                                        << true << "action" << "Install" << true << download << false
                                                        << none;
        QTest::newRow("uninstall failed") << S::uninstallationError << true << inst << uninst << false << false
                                          << true << "action" << "Uninstall" << true << "" << true << reinstall;
        QTest::newRow("install failed") << S::installationError << true << inst << uninst << false << false << true
                                        << "action" << "Install" << true << download << false << reinstall;
        QTest::newRow("VPP licences missing") << S::appStoreNotEnoughLicenses << true << inst << uninst << true << true
                                              << true << "action" << "Install" << true << download << false << appStore;
        QTest::newRow("timeout") << S::timeout << true << inst << uninst << false << false << true << "action"
                                 << "Install" << true << download << false << none;
        QTest::newRow("pending installation") << S::pendingInstallation << true << inst << uninst << false << false
                                              << true << "action" << "Requested" << false << "" << true << none;
        QTest::newRow("pending VPP installation") << S::pendingInstallation << true << inst << uninst << true << true
                                                  << true << "action" << "Requested" << false << "" << true << appStore;
        QTest::newRow("pending uninstallation") << S::pendingUninstallation << true << inst << uninst << true << true
                                                << true << "action" << "Uninstalling..." << false << "" << false
                                                << none;
        QTest::newRow("request being sent") << S::installationRequestSent << true << inst << uninst << false << false
                                            << true << "requesting" << "Requesting..." << false << "" << false << none;
        QTest::newRow("uninstall being sent") << S::uninstallationRequestSent << false << inst << uninst << false
                                              << false << true << "requesting" << "Requesting..." << false << ""
                                              << false << none;
        QTest::newRow("status unknown") << S::uninitialized << true << inst << uninst << false << false << true
                                        << "none" << "" << false << "" << false << none;
    }
    void actionTable()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(bool, connected);
        QFETCH(Inst, installability);
        QFETCH(Inst, uninstallability);
        QFETCH(bool, vpp);
        QFETCH(bool, storeLink);
        QFETCH(bool, split);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(bool, enabled);
        QFETCH(QString, icon);
        QFETCH(bool, secondary);
        QFETCH(QStringList, menu);

        setConnected(connected);
        FilesetSpec spec;
        spec.status = status;
        spec.installability = installability;
        spec.uninstallability = uninstallability;
        spec.isVpp = vpp;
        if (storeLink)
            spec.storeUrl = QStringLiteral("https://apps.example/app/42");
        const auto state = stateFor(filesetOf(spec), split);
        QCOMPARE(state->kindName(), kind);
        QCOMPARE(state->label().toString(), label);
        QCOMPARE(state->isEnabled(), enabled);
        QCOMPARE(state->iconSource(), icon);
        QCOMPARE(state->isSecondary(), secondary);
        QCOMPARE(menuLabels(*state), menu);
        // Uninstall is the outlined button; an enabled Install tints its icon for the primary colour.
        QCOMPARE(state->isOutlined(), label == u"Uninstall");
        QCOMPARE(state->iconOnPrimary(), label == u"Install" && enabled);
    }

    void linkComingBack_updatesWhatIsShown()
    {
        setConnected(false);
        FilesetSpec spec;
        spec.installability = FilesetInstallability::deviceRequiresMDMEnrolment;
        const auto state = stateFor(filesetOf(spec));
        QVERIFY(state->isEnabled());
        setConnected(true);
        api->sendUpdate(ServerUpdate::appList);
        QTRY_VERIFY(!state->isEnabled());
        QVERIFY(state->isSecondary());
    }

    // ---- Install and reinstall --------------------------------------------------------------

    void install_showsRequestingThenRequested()
    {
        const auto state = stateFor(filesetOf({}));
        api->holdCommands();
        state->press();
        QCOMPARE(api->installCalls, 1);
        QCOMPARE(api->requestedFilesets, QList<qint64>{1});
        QCOMPARE(state->status(), FilesetStatus::installationRequestSent);
        QCOMPARE(state->kindName(), QStringLiteral("requesting"));
        // In flight, the group offers nothing to press again.
        state->press();
        QCOMPARE(api->installCalls, 1);

        api->releaseCommands();
        QTRY_COMPARE(state->status(), FilesetStatus::pendingInstallation);
        QCOMPARE(state->label().toString(), QStringLiteral("Requested"));
        QVERIFY(!snackBars().isError());
        QCOMPARE(snackBars().text(), QStringLiteral("Installation successfully requested"));
    }

    void installFailure_data()
    {
        QTest::addColumn<bool>("reinstall");
        QTest::newRow("install") << false;
        QTest::newRow("reinstall") << true;
    }
    void installFailure()
    {
        QFETCH(bool, reinstall);
        FilesetSpec spec;
        spec.status = reinstall ? FilesetStatus::installed : FilesetStatus::notInstalled;
        const auto state = stateFor(filesetOf(spec));
        api->setCommandError(std::make_exception_ptr(ServerApiException(QStringLiteral("fileset (id:1) not found"))));
        if (reinstall)
            state->chooseSplitAction(0);
        else
            state->press();
        QCOMPARE(reinstall ? api->reinstallCalls : api->installCalls, 1);
        // A failed reinstall shows Install, too, until the daemon speaks again.
        QTRY_COMPARE(state->status(), FilesetStatus::notInstalled);
        QCOMPARE(state->label().toString(), QStringLiteral("Install"));
        QVERIFY(snackBars().isError());
        QCOMPARE(snackBars().text(),
                 QStringLiteral("Installation of Editor failed. Please try again later or contact your Administrator"));

        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(state->status(), spec.status);
    }

    void reinstall_fromTheMenu()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec));
        QCOMPARE(menuLabels(*state), QStringList{QStringLiteral("Reinstall")});
        state->chooseSplitAction(0);
        QCOMPARE(api->reinstallCalls, 1);
        QCOMPARE(api->installCalls, 0);
        QTRY_COMPARE(state->status(), FilesetStatus::pendingInstallation);
        QCOMPARE(snackBars().text(), QStringLiteral("Installation successfully requested"));
        // An index outside the menu does nothing.
        state->chooseSplitAction(3);
        QCOMPARE(api->reinstallCalls, 1);
    }

    void deviceLocked_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("uninstall");
        QTest::newRow("locked, install") << false << false;
        QTest::newRow("missing, install") << true << false;
        QTest::newRow("locked, uninstall") << false << true;
    }
    void deviceLocked()
    {
        QFETCH(bool, missing);
        QFETCH(bool, uninstall);
        FilesetSpec spec;
        spec.status = uninstall ? FilesetStatus::installed : FilesetStatus::notInstalled;
        const auto state = stateFor(filesetOf(spec));
        QSignalSpy locked(state.get(), &FilesetActionsState::deviceLocked);
        if (missing)
            api->setCommandError(std::make_exception_ptr(ServerApiDeviceMissingException()));
        else
            api->setCommandError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        state->press();
        if (uninstall)
            navigator->removeRoute(topDialog(), true);
        QTRY_COMPARE(locked.size(), 1);
        QCOMPARE(state->status(), uninstall ? FilesetStatus::uninstallationRequestSent
                                            : FilesetStatus::installationRequestSent);
        QVERIFY(!snackBars().isShowing());
        // The parent's next fileset ends it.
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(state->status(), spec.status);
    }

    // ---- Uninstall ----------------------------------------------------------------------------

    void uninstall_afterConfirmation()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec), false);
        state->press();
        Route *dialog = topDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->nameText(), QString::fromLatin1(uninstallConfirmationRoute));
        QCOMPARE(dialog->source(), uninstallConfirmationDialogUrl());
        QVERIFY(dialog->isDismissible());
        QCOMPARE(dialog->properties().value(QStringLiteral("title")).toString(), QStringLiteral("Editor"));
        QCOMPARE(api->uninstallCalls, 0);

        navigator->removeRoute(dialog, true);
        QTRY_COMPARE(api->uninstallCalls, 1);
        QTRY_COMPARE(state->status(), FilesetStatus::pendingUninstallation);
        QCOMPARE(state->label().toString(), QStringLiteral("Uninstalling..."));
        QCOMPARE(snackBars().text(), QStringLiteral("Uninstallation successfully requested"));
    }

    void confirmationNotGiven_sendsNothing_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::newRow("cancelled") << QVariant(false);
        QTest::newRow("dismissed by a click outside") << QVariant();
    }
    void confirmationNotGiven_sendsNothing()
    {
        QFETCH(QVariant, result);
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec));
        state->press();
        QVERIFY(topDialog());
        navigator->removeRoute(topDialog(), result);
        // Give a wrongly started uninstall every chance to show.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(api->uninstallCalls, 0);
        QCOMPARE(state->status(), FilesetStatus::installed);
        QVERIFY(!snackBars().isShowing());
    }

    void confirmationTakenAway_sendsNothing()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec));
        state->press();
        QVERIFY(topDialog());
        // The home screen's redirect takes every dialog away.
        navigator->redirectToHomeScreen();
        QCoreApplication::processEvents();
        QCOMPARE(api->uninstallCalls, 0);
    }

    void uninstallFailure_showsUninstallAgain()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec));
        api->setCommandError(std::make_exception_ptr(ServerApiException(QStringLiteral("fileset (id:1) not found"))));
        state->press();
        navigator->removeRoute(topDialog(), true);
        QTRY_COMPARE(api->uninstallCalls, 1);
        QTRY_VERIFY(snackBars().isError());
        QCOMPARE(state->status(), FilesetStatus::installed);
        QCOMPARE(snackBars().text(),
                 QStringLiteral("Uninstallation of Editor failed. Please try again later or contact your Administrator"));
    }

    void linkDown_opensConnectionErrorInsteadOfConfirmation()
    {
        setConnected(false);
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        spec.uninstallability = FilesetInstallability::notUninstallable;
        const auto state = stateFor(filesetOf(spec));
        QVERIFY(state->isEnabled());
        state->press();
        QVERIFY(topDialog());
        QCOMPARE(topDialog()->source(), connectionErrorModalUrl());
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(api->uninstallCalls, 0);
    }

    // ---- Lifetimes ------------------------------------------------------------------------------

    // Outcomes after the group is gone change nothing and show nothing; the fileset's
    // request object, which outlives the group, does not keep "Requesting...".
    void groupGoneInFlight_showsNothing()
    {
        const FilesetValue fileset = filesetOf({});
        FilesetRequest &request = *fileset.model().statusModel;
        auto state = stateFor(fileset);
        api->holdCommands();
        state->press();
        QCOMPARE(request.localStatus(), std::optional(FilesetStatus::installationRequestSent));
        QVERIFY(request.isSending());
        state.reset();
        api->releaseCommands();
        QTRY_VERIFY(!request.localStatus());
        QCOMPARE(request.shownStatus(), FilesetStatus::notInstalled);
        QCoreApplication::processEvents();
        QVERIFY(!snackBars().isShowing());
    }

    // The card and the details screen show the same fileset: a request sent from one shows
    // on the other, which cannot send it a second time meanwhile.
    void localStatus_sharedByEveryGroupOfTheFileset()
    {
        const FilesetValue fileset = filesetOf({});
        const auto card = stateFor(fileset);
        const auto details = stateFor(fileset, false);
        api->holdCommands();
        card->press();
        QCOMPARE(details->status(), FilesetStatus::installationRequestSent);
        QCOMPARE(details->kindName(), QStringLiteral("requesting"));
        QVERIFY(!details->isEnabled());
        details->press();
        api->releaseCommands();
        QTRY_COMPARE(details->status(), FilesetStatus::pendingInstallation);
        QCOMPARE(api->installCalls, 1);
        QCOMPARE(card->label().toString(), details->label().toString());
    }

    // The list's cards come and go (re-sorting, scrolling); the local status stays with the
    // fileset's revision id until the daemon speaks again.
    void localStatus_staysWithItsFileset()
    {
        FilesetSpec first;
        FilesetSpec second;
        second.id = 2;
        second.title = QStringLiteral("Browser");
        const FilesetValue one = filesetOf(first);
        const FilesetValue two = filesetOf(second);

        auto card = stateFor(one);
        card->press();
        QTRY_COMPARE(card->status(), FilesetStatus::pendingInstallation);

        // Re-sorted: the card now shows the other fileset, which has no local status.
        card->setFileset(two);
        QCOMPARE(card->status(), FilesetStatus::notInstalled);
        // And a new card for the first fileset finds its status again.
        auto again = stateFor(one);
        QCOMPARE(again->status(), FilesetStatus::pendingInstallation);
        QCOMPARE(again->label().toString(), QStringLiteral("Requested"));

        // The fileset's tracker changes: its own status shows again.
        one.model().statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
        QCOMPARE(again->status(), FilesetStatus::installed);
        QVERIFY(!one.model().statusModel->localStatus());
    }

    // ---- Progress -------------------------------------------------------------------------------

    void progress_shownOnlyWhileRequestedWithAProgress()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::pendingInstallation;
        const FilesetValue fileset = filesetOf(spec);
        const auto state = stateFor(fileset);
        QVERIFY(!state->showProgress());
        QSignalSpy changed(state.get(), &FilesetActionsState::viewChanged);
        fileset.model().statusModel->setProgress(0.3);
        QVERIFY(!changed.isEmpty());
        QVERIFY(state->showProgress());
        QCOMPARE(state->progress(), 0.3);
        QCOMPARE(state->progressText().toString(), QStringLiteral("Downloading 30\u00a0%"));
        QCOMPARE(state->label().toString(), QStringLiteral("Requested"));
        fileset.model().statusModel->setProgress(std::nullopt);
        QVERIFY(!state->showProgress());

        // A progress without a running installation shows no bar.
        spec.status = FilesetStatus::installed;
        const FilesetValue installed = filesetOf(spec);
        installed.model().statusModel->setProgress(0.5);
        QVERIFY(!stateFor(installed)->showProgress());
    }

    void progressText_inThreeLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("progress"); // negative: none
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("text");
        const int pending = int(FilesetStatus::pendingInstallation);
        const int downloading = int(FilesetActivity::downloading), installing = int(FilesetActivity::installing),
                  waiting = int(FilesetActivity::waiting), none = int(FilesetActivity::none);
        QTest::newRow("en, rounded down") << "en" << pending << 0.309 << downloading << QStringLiteral("Downloading 30\u00a0%");
        QTest::newRow("en, not yet all") << "en" << pending << 0.999 << downloading << QStringLiteral("Downloading 99\u00a0%");
        QTest::newRow("de") << "de" << pending << 0.3 << downloading << QStringLiteral("Wird heruntergeladen 30\u00a0%");
        QTest::newRow("fr") << "fr" << pending << 0.3 << downloading << QStringLiteral("Téléchargement 30\u00a0%");
        QTest::newRow("en, installing") << "en" << pending << -1.0 << installing << QStringLiteral("Installing…");
        QTest::newRow("de, installing") << "de" << pending << -1.0 << installing << QStringLiteral("Wird installiert…");
        QTest::newRow("fr, installing") << "fr" << pending << -1.0 << installing << QStringLiteral("Installation…");
        QTest::newRow("en, waiting") << "en" << pending << -1.0 << waiting << QStringLiteral("Waiting…");
        QTest::newRow("de, waiting") << "de" << pending << -1.0 << waiting << QStringLiteral("Warten…");
        QTest::newRow("fr, waiting") << "fr" << pending << -1.0 << waiting << QStringLiteral("En attente…");
        QTest::newRow("downloading without a figure") << "en" << pending << -1.0 << downloading << "";
        QTest::newRow("nothing reported") << "en" << pending << -1.0 << none << "";
        QTest::newRow("installed: nothing") << "en" << int(FilesetStatus::installed) << -1.0 << installing << "";
    }
    void progressText_inThreeLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(double, progress);
        QFETCH(int, activity);
        QFETCH(QString, text);
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        FilesetSpec spec;
        spec.status = FilesetStatus(status);
        const FilesetValue fileset = filesetOf(spec);
        const auto state = stateFor(fileset);
        QSignalSpy changed(state.get(), &FilesetActionsState::viewChanged);
        fileset.model().statusModel->setActivity(FilesetActivity(activity));
        if (progress >= 0)
            fileset.model().statusModel->setProgress(progress);
        const QString shown = state->progressText().toString();
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        QCOMPARE(shown, text);
        // The bar stays for the download only.
        QCOMPARE(state->showProgress(), progress >= 0 && status == int(FilesetStatus::pendingInstallation));
        if (activity != int(FilesetActivity::none))
            QVERIFY(!changed.isEmpty());
    }

    // ---- The details screen's own buttons ------------------------------------------------------

    void detailsReinstall_sendsOnlyTheRequest()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        const auto state = stateFor(filesetOf(spec), false);
        QVERIFY(state->showReinstallButton());
        QVERIFY(!state->showAppStoreButton());
        state->pressReinstall();
        QCOMPARE(api->reinstallCalls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(state->status(), FilesetStatus::installed);
        QVERIFY(!snackBars().isShowing());

        api->setCommandError(std::make_exception_ptr(ServerApiException(QStringLiteral("gone"))));
        state->pressReinstall();
        QCOMPARE(api->reinstallCalls, 2);
        QCoreApplication::processEvents();
        QVERIFY(!snackBars().isShowing());
    }

    void detailsButtons_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<bool>("vpp");
        QTest::addColumn<bool>("storeLink");
        QTest::addColumn<bool>("reinstall");
        QTest::addColumn<bool>("appStore");
        QTest::newRow("installed") << FilesetStatus::installed << false << false << true << false;
        QTest::newRow("install error") << FilesetStatus::appStoreFatalError << false << false << true << false;
        QTest::newRow("uninstall error") << FilesetStatus::uninstallationError << false << false << true << false;
        QTest::newRow("not installed") << FilesetStatus::notInstalled << false << false << false << false;
        QTest::newRow("VPP installed with link") << FilesetStatus::installed << true << true << false << true;
        QTest::newRow("VPP without link") << FilesetStatus::installed << true << false << false << false;
    }
    void detailsButtons()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(bool, vpp);
        QFETCH(bool, storeLink);
        QFETCH(bool, reinstall);
        QFETCH(bool, appStore);
        FilesetSpec spec;
        spec.status = status;
        spec.isVpp = vpp;
        if (storeLink)
            spec.storeUrl = QStringLiteral("https://apps.example/app/7");
        const auto state = stateFor(filesetOf(spec), false);
        QCOMPARE(state->showReinstallButton(), reinstall);
        QCOMPARE(state->showAppStoreButton(), appStore);
    }

    void goToAppStore_opensTheLink()
    {
        FilesetSpec spec;
        spec.status = FilesetStatus::installed;
        spec.isVpp = true;
        spec.storeUrl = QStringLiteral("https://apps.example/app/7");
        const auto state = stateFor(filesetOf(spec));
        state->chooseSplitAction(0);
        QTRY_COMPARE(urls->opened, QStringList{*spec.storeUrl});
        state->pressGoToAppStore();
        QTRY_COMPARE(urls->opened.size(), 2);

        // Through the connection check like every other action.
        setConnected(false);
        state->pressGoToAppStore();
        QCOMPARE(topDialog()->source(), connectionErrorModalUrl());
        QCoreApplication::processEvents();
        QCOMPARE(urls->opened.size(), 2);
    }
};

QTEST_MAIN(TestFilesetActionsState)
#include "tst_fileset_actions_state.moc"
