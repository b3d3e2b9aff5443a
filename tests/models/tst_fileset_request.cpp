// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "models/fileset_request.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

using namespace kiosk;

namespace {

FilesetStatus statusFromName(const QString &name)
{
    for (int i = 0; i <= int(FilesetStatus::appStoreAssetNotDeviceAssignable); ++i) {
        if (filesetStatusName(FilesetStatus(i)) == name)
            return FilesetStatus(i);
    }
    qFatal("unknown status %s", qPrintable(name));
}

// Steps: "install", "uninstall", "reset", "clear", "report:<status>[:<error message>]", and
// for the local status "send:<status>" (being sent), "local:<status>" (sent), "drop" and
// "end" (the next catalog update).
void run(FilesetRequest &model, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList parts = step.split(u':');
        if (parts[0] == u"install")
            model.requestInstallation();
        else if (parts[0] == u"uninstall")
            model.requestUninstallation();
        else if (parts[0] == u"reset")
            model.resetPendingOperation();
        else if (parts[0] == u"clear")
            model.clearReportStatus();
        else if (parts[0] == u"send" || parts[0] == u"local")
            model.setLocalStatus(statusFromName(parts[1]), parts[0] == u"send");
        else if (parts[0] == u"drop")
            model.dropLocalStatus();
        else if (parts[0] == u"end")
            model.endLocalStatus();
        else if (parts[0] == u"report")
            model.updateStatus(statusFromName(parts[1]),
                               parts.size() > 2 ? std::optional<QString>(parts[2]) : std::nullopt);
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

const QString none = QStringLiteral("<none>");

} // namespace

class TestFilesetRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stateMachine_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("reportStatus");
        QTest::addColumn<bool>("requestPending");
        QTest::addColumn<QString>("errorMessage");

        QTest::newRow("made") << QStringList{} << "uninitialized" << false << false << none;

        // The first report is taken as it is, whatever it is, and finishes nothing.
        QTest::newRow("first report pending")
            << QStringList{"report:pendingInstallation"} << "pendingInstallation" << false << false << none;
        QTest::newRow("first report error keeps message")
            << QStringList{"report:installationError:Disk full"} << "installationError" << false << false
            << "Disk full";
        QTest::newRow("first report pending, still pending")
            << QStringList{"report:pendingInstallation", "report:pendingInstallation"} << "pendingInstallation"
            << false << false << none;
        QTest::newRow("first report pending, then installed is reported")
            << QStringList{"report:pendingInstallation", "report:installed"} << "installed" << true << false << none;

        // An installation the kiosk did not ask for shows no progress.
        QTest::newRow("progress without request ignored")
            << QStringList{"report:notInstalled", "report:pendingInstallation"} << "notInstalled" << false << false
            << none;
        QTest::newRow("uninstall progress without request ignored")
            << QStringList{"report:installed", "report:pendingUninstallation"} << "installed" << false << false
            << none;
        QTest::newRow("final change without request is not reported")
            << QStringList{"report:notInstalled", "report:installed"} << "installed" << false << false << none;
        QTest::newRow("error without request is not reported")
            << QStringList{"report:notInstalled", "report:appStoreNoVppToken:No token"} << "appStoreNoVppToken"
            << false << false << "No token";

        // Install requested, then the daemon catches up.
        QTest::newRow("install requested")
            << QStringList{"report:notInstalled", "install"} << "pendingInstallation" << false << true << none;
        QTest::newRow("install, daemon still not installed")
            << QStringList{"report:notInstalled", "install", "report:notInstalled"} << "pendingInstallation" << false
            << true << none;
        QTest::newRow("install, downloading")
            << QStringList{"report:notInstalled", "install", "report:notInstalled", "report:pendingInstallation"}
            << "pendingInstallation" << false << true << none;
        QTest::newRow("install, downloading, installed")
            << QStringList{"report:notInstalled", "install", "report:notInstalled", "report:pendingInstallation",
                           "report:installed"}
            << "installed" << true << false << none;
        QTest::newRow("install finished and reported")
            << QStringList{"report:notInstalled", "install", "report:installed", "clear"} << "installed" << false
            << false << none;
        QTest::newRow("install fails with message")
            << QStringList{"report:notInstalled", "install", "report:installationError:Disk full"}
            << "installationError" << true << false << "Disk full";
        QTest::newRow("repeated error keeps first message")
            << QStringList{"report:notInstalled", "install", "report:installationError:Disk full",
                           "report:installationError:Other"}
            << "installationError" << true << false << "Disk full";
        QTest::newRow("retry after error clears message")
            << QStringList{"report:notInstalled", "install", "report:installationError:Disk full", "install"}
            << "pendingInstallation" << true << true << none;
        QTest::newRow("retry after error succeeds")
            << QStringList{"report:installationError:Disk full", "install", "report:installed"} << "installed"
            << true << false << none;
        // A reinstall starts from "not installed", so the daemon's "installed" ends it at once.
        QTest::newRow("reinstall ends at installed")
            << QStringList{"report:installed", "install", "report:installed"} << "installed" << true << false
            << none;

        // Uninstall.
        QTest::newRow("uninstall, daemon still installed")
            << QStringList{"report:installed", "uninstall", "report:installed"} << "pendingUninstallation" << false
            << true << none;
        QTest::newRow("uninstall, uninstalling")
            << QStringList{"report:installed", "uninstall", "report:pendingUninstallation"}
            << "pendingUninstallation" << false << true << none;
        QTest::newRow("uninstall finished")
            << QStringList{"report:installed", "uninstall", "report:installed", "report:notInstalled"}
            << "notInstalled" << true << false << none;
        QTest::newRow("uninstall fails")
            << QStringList{"report:installed", "uninstall", "report:appStoreFatalError:Gone"}
            << "appStoreFatalError" << true << false << "Gone";

        // The daemon cannot be reached.
        QTest::newRow("reset pending install")
            << QStringList{"report:notInstalled", "install", "reset"} << "notInstalled" << false << false << none;
        QTest::newRow("reset pending uninstall")
            << QStringList{"report:installed", "uninstall", "reset"} << "installed" << false << false << none;
        QTest::newRow("reset without request keeps pending")
            << QStringList{"report:pendingInstallation", "reset"} << "pendingInstallation" << false << false << none;
        QTest::newRow("reset after finish changes nothing")
            << QStringList{"report:notInstalled", "install", "report:installed", "reset"} << "installed" << true
            << false << none;

        // Nothing produces timeout today, but once shown it holds until a request is made.
        QTest::newRow("timeout holds without request")
            << QStringList{"report:timeout", "report:installed"} << "timeout" << false << false << none;
        QTest::newRow("timeout then install request")
            << QStringList{"report:timeout", "install", "report:installed"} << "installed" << true << false << none;
    }
    void stateMachine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(bool, reportStatus);
        QFETCH(bool, requestPending);
        QFETCH(QString, errorMessage);

        FilesetRequest model;
        run(model, steps);
        QCOMPARE(filesetStatusName(model.status()), status);
        QCOMPARE(model.reportStatus(), reportStatus);
        QCOMPARE(model.requestTime().has_value(), requestPending);
        QCOMPARE(model.errorMessage().value_or(none), errorMessage);
    }

    void requestRecordsClockTimeAndBeforeStatus()
    {
        const QDateTime local(QDate(2024, 3, 1), QTime(12, 30), QTimeZone(3600));
        FilesetRequest model([&] { return local; });
        model.updateStatus(FilesetStatus::notInstalled, std::nullopt);

        model.requestInstallation();
        QVERIFY(model.requestTime());
        QCOMPARE(model.requestTime()->timeSpec(), Qt::UTC);
        QCOMPARE(*model.requestTime(), local);
        QCOMPARE(model.statusBeforeRequest(), FilesetStatus::notInstalled);

        model.updateStatus(FilesetStatus::installed, std::nullopt);
        model.requestUninstallation();
        QCOMPARE(model.statusBeforeRequest(), FilesetStatus::installed);
    }

    void changedOnlyWhenSomethingChanged()
    {
        FilesetRequest model;
        QSignalSpy spy(&model, &FilesetRequest::changed);
        model.updateStatus(FilesetStatus::notInstalled, std::nullopt);
        QCOMPARE(spy.count(), 1);
        model.updateStatus(FilesetStatus::pendingInstallation, std::nullopt); // ignored: no request
        model.resetPendingOperation();
        model.clearReportStatus();
        QCOMPARE(spy.count(), 1);
        model.requestInstallation();
        QCOMPARE(spy.count(), 2);
    }

    // What an action group shows between the press and the daemon's next word.
    void localStatus_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sending");

        QTest::newRow("none: the tracked status")
            << QStringList{"report:notInstalled"} << "notInstalled" << false;
        QTest::newRow("being sent")
            << QStringList{"report:notInstalled", "send:installationRequestSent"} << "installationRequestSent" << true;
        // The request went out while being sent: the tracker changes, the local status stays.
        QTest::newRow("kept while sending over a tracker change")
            << QStringList{"report:notInstalled", "send:installationRequestSent", "install"}
            << "installationRequestSent" << true;
        QTest::newRow("kept while sending over a catalog update")
            << QStringList{"report:notInstalled", "send:installationRequestSent", "end"} << "installationRequestSent"
            << true;
        QTest::newRow("sent: shown until the daemon speaks")
            << QStringList{"report:notInstalled", "send:installationRequestSent", "install",
                           "local:pendingInstallation"}
            << "pendingInstallation" << false;
        QTest::newRow("sent, then the tracker changes")
            << QStringList{"report:notInstalled", "send:installationRequestSent", "install",
                           "local:pendingInstallation", "report:installed"}
            << "installed" << false;
        QTest::newRow("sent, then a catalog update")
            << QStringList{"report:notInstalled", "send:installationRequestSent", "local:pendingInstallation", "end"}
            << "notInstalled" << false;
        // A report that leaves the tracker as it was is no word on the fileset.
        QTest::newRow("locked device, then an unchanged report")
            << QStringList{"report:installed", "send:uninstallationRequestSent", "local:uninstallationRequestSent",
                           "report:installed"}
            << "uninstallationRequestSent" << false;
        QTest::newRow("locked device, then a catalog update")
            << QStringList{"report:installed", "send:uninstallationRequestSent", "local:uninstallationRequestSent",
                           "end"}
            << "installed" << false;
        QTest::newRow("dropped while sending")
            << QStringList{"report:installed", "send:uninstallationRequestSent", "drop"} << "installed" << false;
    }
    void localStatus()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, sending);

        FilesetRequest model;
        run(model, steps);
        QCOMPARE(model.shownStatusName(), shown);
        QCOMPARE(model.isSending(), sending);
        QCOMPARE(model.property("shownStatusName").toString(), shown);
    }

    // A local status changes what is shown, so it notifies like the tracked status; the
    // tracked status itself is untouched by it.
    void localStatusNotifiesWithoutTouchingTheTracker()
    {
        FilesetRequest model;
        model.updateStatus(FilesetStatus::notInstalled, std::nullopt);
        QSignalSpy spy(&model, &FilesetRequest::changed);
        model.setLocalStatus(FilesetStatus::installationRequestSent, true);
        model.setLocalStatus(FilesetStatus::installationRequestSent, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model.status(), FilesetStatus::notInstalled);
        QVERIFY(!model.requestTime());
        model.endLocalStatus(); // still sending: nothing
        QCOMPARE(spy.count(), 1);
        model.setLocalStatus(FilesetStatus::notInstalled, false);
        model.endLocalStatus();
        QCOMPARE(spy.count(), 3);
        QVERIFY(!model.localStatus());
        model.dropLocalStatus();
        QCOMPARE(spy.count(), 3);
    }

    // A view binds to the object itself: each property notifies when what it reads changes.
    void qmlBindingsFollowTheObject()
    {
        FilesetRequest request;
        request.updateStatus(FilesetStatus::notInstalled, std::nullopt);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("request"), &request);
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property string shown: request.shownStatusName\n"
                          "    property string tracked: request.statusName\n"
                          "    property bool sending: request.sending\n"
                          "    property string reason: request.errorMessage\n"
                          "    property bool report: request.reportStatus\n"
                          "    property string bar: request.hasProgress + ' ' + request.progress + ' ' + request.activity\n"
                          "}\n",
                          QUrl());
        const std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        const auto read = [&view](const char *name) { return view->property(name).toString(); };
        QCOMPARE(read("shown"), QStringLiteral("notInstalled"));
        QCOMPARE(read("bar"), QStringLiteral("false 0 none"));

        request.setLocalStatus(FilesetStatus::installationRequestSent, true);
        QCOMPARE(read("shown"), QStringLiteral("installationRequestSent"));
        QCOMPARE(view->property("sending").toBool(), true);
        request.requestInstallation();
        request.setLocalStatus(FilesetStatus::pendingInstallation, false);
        request.setProgress(0.25);
        request.setActivity(FilesetActivity::downloading);
        QCOMPARE(read("bar"), QStringLiteral("true 0.25 downloading"));
        QCOMPARE(view->property("sending").toBool(), false);

        request.updateStatus(FilesetStatus::installationError, QStringLiteral("Disk full"));
        QCOMPARE(read("shown"), QStringLiteral("installationError"));
        QCOMPARE(read("tracked"), QStringLiteral("installationError"));
        QCOMPARE(read("reason"), QStringLiteral("Disk full"));
        QCOMPARE(view->property("report").toBool(), true);
        request.clearReportStatus();
        QCOMPARE(view->property("report").toBool(), false);
    }

    void errorLists_data()
    {
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<bool>("isInstallError");
        QTest::newRow("installationError") << FilesetStatus::installationError << true << true;
        QTest::newRow("invalid") << FilesetStatus::invalid << true << true;
        QTest::newRow("appStoreVppUserIsRetired") << FilesetStatus::appStoreVppUserIsRetired << true << true;
        QTest::newRow("uninstallationError") << FilesetStatus::uninstallationError << true << false;
        QTest::newRow("timeout") << FilesetStatus::timeout << true << false;
        QTest::newRow("installed") << FilesetStatus::installed << false << false;
        QTest::newRow("pendingInstallation") << FilesetStatus::pendingInstallation << false << false;
    }
    void errorLists()
    {
        QFETCH(FilesetStatus, status);
        QFETCH(bool, isError);
        QFETCH(bool, isInstallError);
        FilesetRequest model;
        model.updateStatus(status, std::nullopt);
        QCOMPARE(model.isError(), isError);
        QCOMPARE(model.isInstallError(), isInstallError);
    }

    void errorListOrder()
    {
        QCOMPARE(installErrorStatuses().size(), 10);
        QCOMPARE(installErrorStatuses().first(), FilesetStatus::invalid);
        QCOMPARE(installErrorStatuses().last(), FilesetStatus::installationError);
        QCOMPARE(allErrorStatuses().mid(0, 10), installErrorStatuses());
        QCOMPARE(allErrorStatuses().mid(10),
                 (QList<FilesetStatus>{FilesetStatus::uninstallationError, FilesetStatus::timeout}));
    }
};

QTEST_GUILESS_MAIN(TestFilesetRequest)
#include "tst_fileset_request.moc"
