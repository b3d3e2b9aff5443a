// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_language.h"
#include "support/fake_server_api.h"
#include "fileset_requests/reporting/fileset_handle.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QtTest>

#include <memory>

using namespace kiosk;
using namespace std::chrono_literals;
using test::FakeServerApi;

namespace {

struct Shown {
    QString text;
    SnackBarType type;
};

// Every message the queue holds, the shown one first, taking them away.
QList<Shown> drain(SnackBarQueue &queue)
{
    QList<Shown> all;
    while (queue.isShowing()) {
        all.append({queue.current().text, queue.current().type});
        queue.closeCurrent();
    }
    return all;
}

enum class Request { install, uninstall };

// A fileset whose tracker has seen the request finish in `outcome`.
FilesetModel finished(const QString &title, Request request, FilesetStatus outcome,
                      std::optional<QString> error = std::nullopt, FilesetType type = FilesetType::app)
{
    FilesetModel fileset;
    fileset.filesetRevisionId = 1402;
    fileset.title = title;
    fileset.type = type;
    fileset.statusModel = std::make_shared<FilesetRequest>();
    FilesetRequest &tracker = *fileset.statusModel;
    if (request == Request::install) {
        tracker.updateStatus(FilesetStatus::notInstalled, std::nullopt);
        tracker.requestInstallation();
    } else {
        tracker.updateStatus(FilesetStatus::installed, std::nullopt);
        tracker.requestUninstallation();
    }
    tracker.updateStatus(outcome, error);
    return fileset;
}

} // namespace

Q_DECLARE_METATYPE(Request)

// reportFilesetStatus against its own navigator and message queue.
class TestReportFilesetStatus : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<SnackBarQueue> snackBars;
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<TranslateEn> english;
    std::unique_ptr<ResultReporter> reporter;

    static std::chrono::milliseconds longDuration(SnackBarType) { return 60000ms; }

    QList<Route *> dialogRoutes() const
    {
        QList<Route *> found;
        for (Route *route : navigator->routes()) {
            if (route->isModal())
                found.append(route);
        }
        return found;
    }

private Q_SLOTS:
    void init()
    {
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        snackBars = std::make_unique<SnackBarQueue>(nullptr, &longDuration);
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        english = std::make_unique<TranslateEn>();
        reporter = std::make_unique<ResultReporter>(*navigator, *snackBars, [this] { return api.get(); }, english.get());
    }
    void cleanup()
    {
        reporter.reset();
        navigator.reset();
        snackBars.reset();
        api.reset();
    }

    void nothingWithoutAReport()
    {
        FilesetModel fileset = finished(QStringLiteral("Zoom"), Request::install, FilesetStatus::installed);
        fileset.statusModel->clearReportStatus();
        QSignalSpy changes(fileset.statusModel.get(), &FilesetRequest::changed);
        reporter->reportFilesetStatus(fileset);
        QVERIFY(!snackBars->isShowing());
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(changes.size(), 0);

        // A fileset without a tracker is no report either.
        fileset.statusModel.reset();
        reporter->reportFilesetStatus(fileset);
        QVERIFY(!snackBars->isShowing());
    }

    void messages_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<FilesetStatus>("outcome");
        QTest::addColumn<FilesetType>("type");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<SnackBarType>("kind");
        QTest::newRow("installed") << Request::install << FilesetStatus::installed << FilesetType::app << QString()
                                   << QStringLiteral("Zoom successfully installed") << SnackBarType::success;
        QTest::newRow("update installed") << Request::install << FilesetStatus::installed << FilesetType::update
                                          << QString() << QStringLiteral("Zoom successfully scheduled for installation")
                                          << SnackBarType::success;
        QTest::newRow("uninstalled") << Request::uninstall << FilesetStatus::notInstalled << FilesetType::app
                                     << QString() << QStringLiteral("Zoom successfully uninstalled") << SnackBarType::success;
        QTest::newRow("installation error with detail")
            << Request::install << FilesetStatus::installationError << FilesetType::app << QStringLiteral("disk full")
            << QStringLiteral("Installation of Zoom failed: disk full. Please try again later or contact your Administrator")
            << SnackBarType::error;
        QTest::newRow("installation error without detail")
            << Request::install << FilesetStatus::installationError << FilesetType::app << QString()
            << QStringLiteral("Installation of Zoom failed: . Please try again later or contact your Administrator")
            << SnackBarType::error;
        QTest::newRow("uninstallation error")
            << Request::uninstall << FilesetStatus::uninstallationError << FilesetType::app << QStringLiteral("in use")
            << QStringLiteral("Uninstallation of Zoom failed: in use. Please try again later or contact your Administrator")
            << SnackBarType::error;
        QTest::newRow("timeout: the timeout text, not the tracker's message")
            << Request::install << FilesetStatus::timeout << FilesetType::app << QStringLiteral("daemon said so")
            << QStringLiteral("Installation of Zoom failed: Installation timeout expired. Please try again later or contact your Administrator")
            << SnackBarType::error;
    }
    void messages()
    {
        QFETCH(Request, request);
        QFETCH(FilesetStatus, outcome);
        QFETCH(FilesetType, type);
        QFETCH(QString, error);
        QFETCH(QString, text);
        QFETCH(SnackBarType, kind);
        const FilesetModel fileset = finished(QStringLiteral("Zoom"), request, outcome,
                                              error.isNull() ? std::nullopt : std::optional<QString>(error), type);
        QVERIFY(fileset.statusModel->reportStatus());
        reporter->reportFilesetStatus(fileset);
        QVERIFY(!fileset.statusModel->reportStatus());
        QCOMPARE(navigator->depth(), 1);
        const QList<Shown> shown = drain(*snackBars);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, text);
        QCOMPARE(shown.first().type, kind);

        // Told once: a second call shows nothing.
        reporter->reportFilesetStatus(fileset);
        QVERIFY(!snackBars->isShowing());
    }

    void dialogs_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<FilesetStatus>("outcome");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("retry");
        const QString failed = QStringLiteral("InstallationFailedModal.qml");
        const QString vpp = QStringLiteral("VppLicenseNeededModal.qml");
        using S = FilesetStatus;
        for (S status : {S::appStoreFatalError, S::appStoreNotEnoughLicenses, S::appStoreNoVppToken,
                         S::appStoreAssetNotDeviceAssignable, S::mdmEnrollmentMissing, S::invalid})
            QTest::newRow(qPrintable(filesetStatusName(status))) << Request::install << status << failed << true;
        QTest::newRow("failed uninstall: no retry") << Request::uninstall << S::appStoreFatalError << failed << false;
        for (S status : {S::appStoreNoVppUser, S::appStoreVppUserNotAssociated, S::appStoreVppUserIsRetired})
            QTest::newRow(qPrintable(filesetStatusName(status))) << Request::install << status << vpp << false;
    }
    void dialogs()
    {
        QFETCH(Request, request);
        QFETCH(FilesetStatus, outcome);
        QFETCH(QString, view);
        QFETCH(bool, retry);
        const FilesetModel fileset = finished(QStringLiteral("Sketchnote Pro"), request, outcome);
        reporter->reportFilesetStatus(fileset);
        QVERIFY(!fileset.statusModel->reportStatus());
        QVERIFY(!snackBars->isShowing());
        QCOMPARE(dialogRoutes().size(), 1);
        Route *route = dialogRoutes().first();
        QCOMPARE(route->source().fileName(), view);
        QVERIFY(route->isDismissible());
        QVERIFY(route->isDimmed());
        QCOMPARE(reporter->openReportDialogCount(), 1);
        auto *handle = route->properties().value(QStringLiteral("fileset")).value<FilesetHandle *>();
        QVERIFY(handle);
        QCOMPARE(handle->filesetRevisionId(), 1402);
        QCOMPARE(handle->title(), QStringLiteral("Sketchnote Pro"));
        QCOMPARE(handle->status(), outcome);
        auto *retryAction = route->properties().value(QStringLiteral("retryAction")).value<FilesetCallback *>();
        QCOMPARE(retryAction != nullptr, retry);

        // Closing it counts down.
        QVERIFY(navigator->removeRoute(route, false));
        QCOMPARE(reporter->openReportDialogCount(), 0);
        reporter->reportFilesetStatus(fileset);
        QCOMPARE(navigator->depth(), 1);
    }

    void retryRequestsTheInstallationAgain()
    {
        const FilesetModel fileset = finished(QStringLiteral("Lumen Reader"), Request::install,
                                              FilesetStatus::appStoreFatalError);
        reporter->reportFilesetStatus(fileset);
        Route *route = dialogRoutes().value(0);
        QVERIFY(route);
        auto *retryAction = route->properties().value(QStringLiteral("retryAction")).value<FilesetCallback *>();
        auto *handle = route->properties().value(QStringLiteral("fileset")).value<FilesetHandle *>();
        QVERIFY(retryAction && handle);
        retryAction->run(handle);
        QTRY_COMPARE(api->installCalls, 1);
        QCOMPARE(api->requestedFilesets, QList<qint64>{1402});

        // With a link down the connection-error dialog opens instead and nothing is sent.
        api->setSocketConnected(false);
        retryAction->run(handle);
        QCOMPARE(navigator->depth(), 3);
        QCOMPARE(navigator->currentRoute()->source().fileName(), QStringLiteral("ConnectionErrorModal.qml"));
        QCOMPARE(api->installCalls, 1);
    }

    void stackedDialogsDimTheScreenOnce()
    {
        const FilesetModel first = finished(QStringLiteral("Sketchnote Pro"), Request::install,
                                            FilesetStatus::appStoreNoVppUser);
        FilesetModel second = finished(QStringLiteral("Atlas Maps"), Request::install,
                                       FilesetStatus::appStoreVppUserIsRetired);
        second.filesetRevisionId = 1409;
        // One refresh reports both.
        reporter->reportFilesetStatus(first);
        reporter->reportFilesetStatus(second);
        QCOMPARE(dialogRoutes().size(), 2);
        QVERIFY(dialogRoutes().at(0)->isDimmed());
        QVERIFY(!dialogRoutes().at(1)->isDimmed());
        QCOMPARE(reporter->openReportDialogCount(), 2);

        // The first closes; a third one still has a transparent backdrop while the second is open.
        navigator->removeRoute(dialogRoutes().at(0));
        QCOMPARE(reporter->openReportDialogCount(), 1);
        FilesetModel third = finished(QStringLiteral("Nimbus"), Request::install, FilesetStatus::invalid);
        reporter->reportFilesetStatus(third);
        QVERIFY(!dialogRoutes().last()->isDimmed());
        navigator->redirectToHomeScreen();
        QCOMPARE(reporter->openReportDialogCount(), 0);
        FilesetModel fourth = finished(QStringLiteral("Nimbus"), Request::install, FilesetStatus::invalid);
        reporter->reportFilesetStatus(fourth);
        QVERIFY(dialogRoutes().last()->isDimmed());
    }

    // Filesets requested in one request share a dialog per kind of failure; the dialog
    // names them all and its Try Again asks for each. Others keep a dialog each.
    void requestedTogether_oneDialogPerKind()
    {
        const auto failed = [](const QString &title, qint64 id, FilesetStatus outcome) {
            FilesetModel fileset = finished(title, Request::install, outcome);
            fileset.filesetRevisionId = id;
            return fileset;
        };
        const QList<FilesetModel> together{failed(QStringLiteral("Atlas"), 1, FilesetStatus::appStoreFatalError),
                                           failed(QStringLiteral("Lumen"), 2, FilesetStatus::appStoreFatalError),
                                           failed(QStringLiteral("Nimbus"), 3, FilesetStatus::appStoreNoVppUser),
                                           failed(QStringLiteral("Orbit"), 4, FilesetStatus::appStoreFatalError)};
        reporter->requestedTogether({1, 2, 3, 4});
        const FilesetModel alone = failed(QStringLiteral("Sketchnote"), 9, FilesetStatus::appStoreFatalError);
        for (const FilesetModel &fileset : together)
            reporter->reportFilesetStatus(fileset);
        reporter->reportFilesetStatus(alone);

        QCOMPARE(dialogRoutes().size(), 3);
        QCOMPARE(reporter->openReportDialogCount(), 3);
        const auto titleOf = [](Route *route) {
            return route->properties().value(QStringLiteral("fileset")).value<FilesetHandle *>()->title();
        };
        QCOMPARE(titleOf(dialogRoutes().at(0)), QStringLiteral("Atlas, Lumen, Orbit"));
        QCOMPARE(titleOf(dialogRoutes().at(1)), QStringLiteral("Nimbus"));
        QCOMPARE(titleOf(dialogRoutes().at(2)), QStringLiteral("Sketchnote"));
        // Each is reported once.
        for (const FilesetModel &fileset : together)
            QVERIFY(!fileset.statusModel->reportStatus());

        Route *shared = dialogRoutes().at(0);
        auto *retryAction = shared->properties().value(QStringLiteral("retryAction")).value<FilesetCallback *>();
        retryAction->run(shared->properties().value(QStringLiteral("fileset")).value<FilesetHandle *>());
        QTRY_COMPARE(api->installCalls, 3);
        QCOMPARE(api->requestedFilesets, (QList<qint64>{1, 2, 4}));
    }
};

QTEST_GUILESS_MAIN(TestReportFilesetStatus)
#include "tst_report_fileset_status.moc"
