// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"
#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "services/service_registry.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "support/qml_scene.h"
#include "fileset_requests/reporting/fileset_handle.h"
#include "fileset_requests/reporting/installation_failure_texts.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/prepare_window.h"

#include "services/package_info_plus_service.h"

#include <QAccessible>
#include <QClipboard>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::QmlScene;

namespace {

QQuickItem *findInTree(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

// Dialogs live in the window's overlay, outside the frame's object tree.
QQuickItem *findItem(QQuickWindow *window, const QString &objectName)
{
    QQuickItem *found = findInTree(window->contentItem(), objectName);
    if (!found)
        qWarning() << "no item" << objectName;
    return found;
}

int openDialogs(QQuickWindow *window)
{
    int count = 0;
    for (QObject *object : window->findChildren<QObject *>(QStringLiteral("modalRoute"))) {
        if (object->property("opened").toBool())
            ++count;
    }
    return count;
}

// The visible buttons of the window's dialogs, by their accessible names, in Tab order.
QStringList dialogButtons(QQuickItem *dialog)
{
    QStringList names;
    QQuickItem *item = dialog;
    QList<QQuickItem *> seen;
    for (int i = 0; i < 20; ++i) {
        item = item->nextItemInFocusChain(true);
        if (!item || seen.contains(item))
            break;
        seen.append(item);
        if (item->inherits("QQuickAbstractButton") && item->isVisible() && dialog->isAncestorOf(item))
            names.append(QmlScene::accessibleName(item));
    }
    return names;
}

FilesetModel failedFileset(FilesetStatus outcome, const QString &title = QStringLiteral("Sketchnote Pro"))
{
    FilesetModel fileset;
    fileset.filesetRevisionId = 1402;
    fileset.title = title;
    fileset.statusModel = std::make_shared<FilesetRequest>();
    fileset.statusModel->updateStatus(FilesetStatus::notInstalled, std::nullopt);
    fileset.statusModel->requestInstallation();
    fileset.statusModel->updateStatus(outcome, std::nullopt);
    return fileset;
}

} // namespace

// The two report dialogs in the real frame, read through what a screen reader sees.
class TestReportDialogs : public QObject {
    Q_OBJECT

    QList<test::FakeTrayIconBackend::Call> trayCalls;
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KioskApp> app;
    QQuickWindow *window = nullptr;

    QQuickItem *openReport(FilesetStatus outcome, const QString &title = QStringLiteral("Sketchnote Pro"))
    {
        const FilesetModel fileset = failedFileset(outcome, title);
        ResultReporter::instance().reportFilesetStatus(fileset);
        if (!QTest::qWaitFor([&] { return openDialogs(window) == 1; }))
            return nullptr;
        QObject *item = Navigator::instance()->currentRoute()->item();
        return qobject_cast<QQuickItem *>(item);
    }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls));
        window = app->window();
        QVERIFY(window);
        prepareMainWindow(*window, getDefaultWindowOptions(app->state().uiSettings(), QSizeF(1280, 800)), false);
        app->run();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        Navigator::instance()->redirectToHomeScreen();
        app.reset();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void notEnoughLicensesOffersOnlyCancel()
    {
        QQuickItem *dialog = openReport(FilesetStatus::appStoreNotEnoughLicenses);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("installationFailedModal"));
        QCOMPARE(QmlScene::accessibleName(dialog), QStringLiteral("Installation failed"));
        QCOMPARE(QmlScene::accessibleRole(dialog), int(QAccessible::Dialog));
        QCOMPARE(QmlScene::accessibleName(findItem(window, QStringLiteral("installationFailedText"))),
                 QStringLiteral("We were unable to process your license for Sketchnote Pro\n\n"
                                "Error: Not enough licenses. Please contact your admin."));
        QCOMPARE(findItem(window, QStringLiteral("installationFailedText"))->property("text").toString(),
                 QStringLiteral("We were unable to process your license for <b>Sketchnote Pro</b><br><br>"
                                "<b>Error:</b> Not enough licenses. Please contact your admin."));
        QCOMPARE(dialogButtons(dialog),
                 (QStringList{QStringLiteral("Close"), QStringLiteral("Copy Details"), QStringLiteral("Cancel")}));
        // The dialog has the focus, on Cancel; Enter presses it and the dialog closes.
        QQuickItem *cancel = findItem(window, QStringLiteral("installationFailedCancel"));
        QTRY_VERIFY(cancel->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(ResultReporter::instance().openReportDialogCount(), 0);
    }

    void fatalErrorTryAgainSendsTheInstallAndCloses()
    {
        QQuickItem *dialog = openReport(FilesetStatus::appStoreFatalError, QStringLiteral("Lumen Reader"));
        QVERIFY(dialog);
        QCOMPARE(dialogButtons(dialog),
                 (QStringList{QStringLiteral("Close"), QStringLiteral("Copy Details"), QStringLiteral("Cancel"),
                              QStringLiteral("Try Again")}));
        QSignalSpy popped(Navigator::instance()->currentRoute(), &Route::popped);
        QMetaObject::invokeMethod(findItem(window, QStringLiteral("installationFailedTryAgain")), "clicked");
        QTRY_COMPARE(api->installCalls, 1);
        QCOMPARE(api->requestedFilesets, QList<qint64>{1402});
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.first().first(), QVariant(true));
    }

    void closeIconAndEscape()
    {
        QVERIFY(openReport(FilesetStatus::invalid));
        QSignalSpy popped(Navigator::instance()->currentRoute(), &Route::popped);
        QMetaObject::invokeMethod(findItem(window, QStringLiteral("installationFailedClose")), "clicked");
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(popped.first().first(), QVariant(false));

        QVERIFY(openReport(FilesetStatus::appStoreNoVppUser));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    void installationErrorHasNoErrorLabel()
    {
        // Reported errors of this kind become messages; the dialog can still show them.
        const FilesetModel fileset = failedFileset(FilesetStatus::installationError);
        auto *handle = new FilesetHandle(fileset, Navigator::instance());
        Navigator::instance()->showDialog(QVariant::fromValue(installationFailedModalUrl()),
                                          {{QStringLiteral("fileset"), QVariant::fromValue(handle)}});
        QTRY_COMPARE(openDialogs(window), 1);
        QCOMPARE(QmlScene::accessibleName(findItem(window, QStringLiteral("installationFailedText"))),
                 QStringLiteral("There was a problem while trying to install Sketchnote Pro\n\n"
                                "Please try again or contact your admin."));
        // Offered, but without a retry action it only closes.
        QMetaObject::invokeMethod(findItem(window, QStringLiteral("installationFailedTryAgain")), "clicked");
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(api->installCalls, 0);
    }

    // Switched while the dialog is shown: its sentence and the "Error:" label follow.
    void aChangeOfLanguageReachesTheShownDialog()
    {
        const FilesetModel fileset = failedFileset(FilesetStatus::invalid);
        auto *handle = new FilesetHandle(fileset, Navigator::instance());
        Navigator::instance()->showDialog(QVariant::fromValue(installationFailedModalUrl()),
                                          {{QStringLiteral("fileset"), QVariant::fromValue(handle)}});
        QTRY_COMPARE(openDialogs(window), 1);
        QQuickItem *text = findItem(window, QStringLiteral("installationFailedText"));
        QVERIFY(QmlScene::accessibleName(text).contains(u"\n\nError: "));
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        const TranslateDe german;
        const std::optional<InstallationFailureTexts> texts = getErrorMessage(FilesetStatus::invalid, {}, {}, german);
        QVERIFY(texts);
        QCOMPARE(QmlScene::accessibleName(text),
                 texts->title + u" Sketchnote Pro\n\nFehler: " + texts->description);
        QVERIFY(text->property("text").toString().contains(u"<b>Fehler:</b>"));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void vppDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Organization invite needed")
                            << QStringLiteral("Sketchnote Pro can be downloaded after you join the relevant organization.\n\n"
                                              "Ask your admin for an invite.")
                            << QStringLiteral("Cancel");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Organisationseinladung erforderlich")
                            << QStringLiteral("Sketchnote Pro kann heruntergeladen werden, nachdem Sie der entsprechenden "
                                              "Organisation beigetreten sind.\n\nBitten Sie Ihren Administrator um eine Einladung.")
                            << QStringLiteral("Abbrechen");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Une invitation est nécessaire")
                            << QStringLiteral("Sketchnote Pro pourra être téléchargé après avoir rejoint le groupe "
                                              "correspondant.\n\nVeuillez demander une invitation à votre administrateur.")
                            << QStringLiteral("Annuler");
    }
    void vppDialog()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, cancel);
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QQuickItem *dialog = openReport(FilesetStatus::appStoreNoVppUser);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("vppLicenseNeededModal"));
        QCOMPARE(QmlScene::accessibleName(dialog), title);
        QCOMPARE(findItem(window, QStringLiteral("vppLicenseNeededTitle"))->property("text").toString(), title);
        QCOMPARE(QmlScene::accessibleName(findItem(window, QStringLiteral("vppLicenseNeededText"))), text);
        QCOMPARE(dialogButtons(dialog).last(), cancel);
        QCOMPARE(dialogButtons(dialog).size(), 3);
        QVERIFY(findItem(window, QStringLiteral("vppLicenseNeededText"))->width() <= 432);
    }

    // What the help desk gets: the failure as plain text, confirmed by a message.
    void copyDetailsPutsThePlainTextOnTheClipboard_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("statusLine");
        QTest::newRow("installation failed") << int(FilesetStatus::appStoreNotEnoughLicenses)
                                             << "installationFailedCopyDetails"
                                             << "Status text: Not enough licenses. Please contact your admin.";
        QTest::newRow("licence") << int(FilesetStatus::appStoreNoVppUser) << "vppLicenseNeededCopyDetails"
                                 << "Status text: can be downloaded after you join the relevant organization.";
    }
    void copyDetailsPutsThePlainTextOnTheClipboard()
    {
        QFETCH(int, outcome);
        QFETCH(QString, button);
        QFETCH(QString, statusLine);
        ControllerState state = FakeServerApi::stateWith(true, true);
        KioskFileset record;
        record.filesetId = 77;
        record.filesetRevisionId = 1402;
        record.errorMessage = QStringLiteral("VPP: no licence left\nfor this app");
        state.fileset = {record};
        api->setControllerState(state);
        DesktopInformationModel information;
        information.version = QStringLiteral("16.18.52");
        api->desktopInformation.answerWith(information);

        QVERIFY(openReport(FilesetStatus(outcome), QStringLiteral("Sketchnote <Pro>")));
        QGuiApplication::clipboard()->clear();
        QMetaObject::invokeMethod(findItem(window, button), "clicked");
        QTRY_COMPARE(SnackBarQueue::instance()->text(), QStringLiteral("Details copied"));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 11); // ten lines, each ended by a line break
        QCOMPARE(lines.at(0), QStringLiteral("Fileset: Sketchnote <Pro>"));
        QCOMPARE(lines.at(1), QStringLiteral("Fileset ID: 77"));
        QCOMPARE(lines.at(2), QStringLiteral("Revision ID: 1402"));
        QCOMPARE(lines.at(3), u"Status: " + filesetStatusName(FilesetStatus(outcome)));
        QCOMPARE(lines.at(4), statusLine);
        // On one line: a break in the daemon's text would fake another field.
        QCOMPARE(lines.at(5), QStringLiteral("Daemon error: VPP: no licence left for this app"));
        QVERIFY(QDateTime::fromString(lines.at(6).mid(6), Qt::ISODate).isValid());
        QVERIFY(lines.at(7).startsWith(u"Kiosk version: " + PackageInfoPlusService::builtVersion() + u" (build "));
        QCOMPARE(lines.at(8), QStringLiteral("Daemon version: 16.18.52"));
        QCOMPARE(lines.at(9), u"Device: " + QSysInfo::machineHostName());
        QCOMPARE(openDialogs(window), 1); // the dialog stays
    }

    void markupInATitleIsShownAsText()
    {
        QVERIFY(openReport(FilesetStatus::appStoreNotEnoughLicenses, QStringLiteral("<i>Tools</i> & more")));
        const QString rich = findItem(window, QStringLiteral("installationFailedText"))->property("text").toString();
        QVERIFY2(rich.contains(u"<b>&lt;i&gt;Tools&lt;/i&gt; &amp; more</b>"), qPrintable(rich));
    }

    // The connection-error dialog opened by a retry takes the keyboard as the report dialogs
    // do: its "OK" has the focus, and Enter closes it.
    void connectionDialogTakesTheKeyboard()
    {
        api->setSocketConnected(false);
        QVERIFY(openReport(FilesetStatus::appStoreFatalError));
        QMetaObject::invokeMethod(findItem(window, QStringLiteral("installationFailedTryAgain")), "clicked");
        QTRY_VERIFY(findItem(window, QStringLiteral("connectionErrorOk")));
        QTRY_COMPARE(openDialogs(window), 1);
        QCOMPARE(api->installCalls, 0);
        QTRY_VERIFY(findItem(window, QStringLiteral("connectionErrorOk"))->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(openDialogs(window), 0);
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    void focusReturnsToWhatOpenedTheDialog()
    {
        // Any control of the home screen will do: its Device Info row.
        QQuickItem *verify = findItem(window, QStringLiteral("deviceInfoRow"));
        QVERIFY(verify);
        verify->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(verify->hasActiveFocus());
        QVERIFY(openReport(FilesetStatus::appStoreNotEnoughLicenses));
        QVERIFY(!verify->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(openDialogs(window), 0);
        QTRY_VERIFY(verify->hasActiveFocus());
    }
};

QTEST_MAIN(TestReportDialogs)
#include "tst_report_dialogs.moc"
