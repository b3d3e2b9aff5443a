// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/install_all_state.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "models/fileset_list_model.h"
#include "services/service_registry.h"
#include "support/fake_server_api.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

Q_DECLARE_METATYPE(std::optional<kiosk::FilesetInstallability>)

namespace {

using Inst = std::optional<FilesetInstallability>;

FilesetModel filesetOf(qint64 id, const QString &title, FilesetStatus status = FilesetStatus::notInstalled,
                       FilesetType type = FilesetType::app, Inst installability = FilesetInstallability::installable)
{
    FilesetModel model;
    model.filesetRevisionId = id;
    model.title = title;
    model.type = type;
    model.statusModel = std::make_shared<FilesetRequest>();
    model.statusModel->updateStatus(status, std::nullopt);
    model.installability = installability;
    model.uninstallability = FilesetInstallability::uninstallable;
    return model;
}

SnackBarQueue &snackBars()
{
    return *SnackBarQueue::instance();
}

} // namespace

class TestInstallAllState : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<FilesetListModel> list;
    // The filesets the list was last given, for their request objects.
    QList<FilesetModel> shown;

    void setConnected(bool connected)
    {
        api->setControllerState(FakeServerApi::stateWith(connected, true));
        api->setSocketConnected(true);
    }

    // Three apps that offer Install, an OS update, a profile and an installed app, in
    // this order.
    QList<FilesetModel> category()
    {
        return {filesetOf(1, QStringLiteral("Editor")),
                filesetOf(2, QStringLiteral("Update"), FilesetStatus::notInstalled, FilesetType::update),
                filesetOf(3, QStringLiteral("Browser")),
                filesetOf(4, QStringLiteral("Wi-Fi"), FilesetStatus::notInstalled, FilesetType::profile),
                filesetOf(5, QStringLiteral("Mail"), FilesetStatus::installed),
                filesetOf(6, QStringLiteral("Reader"), FilesetStatus::notInstalled, FilesetType::book)};
    }

    std::unique_ptr<InstallAllState> stateOver(QList<FilesetModel> filesets, const QString &categoryName = QStringLiteral("Office"))
    {
        shown = filesets;
        list->setFilesets(std::move(filesets));
        auto state = std::make_unique<InstallAllState>(api.get(), navigator.get());
        state->setFilesets(list.get());
        state->setCategoryName(categoryName);
        return state;
    }

    // The local status the card of a fileset shows.
    std::optional<FilesetStatus> localStatus(qint64 id) const
    {
        for (const FilesetModel &fileset : shown) {
            if (fileset.filesetRevisionId == id)
                return fileset.statusModel->localStatus();
        }
        return std::nullopt;
    }

    static QList<qint64> idsOf(const QList<FilesetModel> &filesets)
    {
        QList<qint64> ids;
        for (const FilesetModel &fileset : filesets)
            ids.append(fileset.filesetRevisionId);
        return ids;
    }

private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void init()
    {
        api = std::make_unique<FakeServerApi>();
        setConnected(true);
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        list = std::make_unique<FilesetListModel>();
        snackBars().clear();
    }
    void cleanup()
    {
        snackBars().clear();
        shown.clear();
        list.reset();
        navigator.reset();
        registry.reset();
        api.reset();
    }

    // ---- Which filesets count ------------------------------------------------------------

    void selection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<Inst>("installability");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("part");
        const int no = int(InstallAllPart::none), offered = int(InstallAllPart::offered),
                  requesting = int(InstallAllPart::requesting);
        const auto installable = Inst(FilesetInstallability::installable);
        const int app = int(FilesetType::app);
        QTest::newRow("app, not installed") << int(FilesetStatus::notInstalled) << app << installable << true << offered;
        QTest::newRow("book, not installed") << int(FilesetStatus::notInstalled) << int(FilesetType::book) << installable
                                             << true << offered;
        QTest::newRow("failed before: Install again") << int(FilesetStatus::installationError) << app << installable
                                                      << true << offered;
        QTest::newRow("timed out: Install again") << int(FilesetStatus::timeout) << app << installable << true << offered;
        QTest::newRow("OS update") << int(FilesetStatus::notInstalled) << int(FilesetType::update) << installable << true
                                   << no;
        QTest::newRow("profile") << int(FilesetStatus::notInstalled) << int(FilesetType::profile) << installable << true
                                 << no;
        QTest::newRow("installed") << int(FilesetStatus::installed) << app << installable << true << no;
        QTest::newRow("requested") << int(FilesetStatus::pendingInstallation) << app << installable << true << no;
        QTest::newRow("uninstalling") << int(FilesetStatus::pendingUninstallation) << app << installable << true << no;
        QTest::newRow("not known yet") << int(FilesetStatus::uninitialized) << app << installable << true << no;
        QTest::newRow("being requested") << int(FilesetStatus::installationRequestSent) << app << installable << true
                                         << requesting;
        QTest::newRow("needs enrolment") << int(FilesetStatus::notInstalled) << app
                                         << Inst(FilesetInstallability::deviceRequiresMDMEnrolment) << true << no;
        QTest::newRow("dependency not installable")
            << int(FilesetStatus::notInstalled) << app << Inst(FilesetInstallability::dependencyIsNotInstallable) << true
            << no;
        QTest::newRow("no installability") << int(FilesetStatus::notInstalled) << app << Inst() << true << no;
        QTest::newRow("link down") << int(FilesetStatus::notInstalled) << app << installable << false << no;
    }
    void selection()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(Inst, installability);
        QFETCH(bool, connected);
        QFETCH(int, part);
        const FilesetModel fileset =
            filesetOf(1, QStringLiteral("Editor"), FilesetStatus(status), FilesetType(type), installability);
        QCOMPARE(int(installAllPart(FilesetStatus(status), fileset.status(), connected, fileset)), part);
    }

    void button_countsInListOrder()
    {
        const auto state = stateOver(category());
        QVERIFY(state->isVisible());
        QVERIFY(state->isEnabled());
        QCOMPARE(state->count(), 3);
        QCOMPARE(idsOf(state->targets()), (QList<qint64>{1, 3, 6}));
    }

    void button_hiddenWithoutACategoryOrBelowTwo_data()
    {
        QTest::addColumn<QString>("categoryName");
        QTest::addColumn<int>("filesets");
        QTest::addColumn<bool>("connected");
        QTest::newRow("all categories") << QString() << 6 << true;
        QTest::newRow("only one would install") << QStringLiteral("Office") << 2 << true;
        QTest::newRow("link down") << QStringLiteral("Office") << 6 << false;
    }
    void button_hiddenWithoutACategoryOrBelowTwo()
    {
        QFETCH(QString, categoryName);
        QFETCH(int, filesets);
        QFETCH(bool, connected);
        setConnected(connected);
        const auto state = stateOver(category().mid(0, filesets), categoryName);
        QVERIFY(!state->isVisible());
        QVERIFY(!state->isEnabled());
        state->press();
        QVERIFY(!navigator->currentRoute()->isModal());
    }

    void button_followsTheList()
    {
        const auto state = stateOver(category());
        QSignalSpy changed(state.get(), &InstallAllState::viewChanged);
        // The daemon reports one as installed: counted again once the turn is over.
        list->setFilesets({category().at(0), filesetOf(3, QStringLiteral("Browser"), FilesetStatus::installed)});
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(state->count(), 1);
        QVERIFY(!state->isVisible());
    }

    // ---- The request ---------------------------------------------------------------------

    void confirmation_listsTheTitles_andOnlyAConfirmationSends_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("sends");
        QTest::newRow("Install All") << QVariant(true) << true;
        QTest::newRow("Cancel") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void confirmation_listsTheTitles_andOnlyAConfirmationSends()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, sends);
        const auto state = stateOver(category());
        state->press();
        Route *dialog = navigator->currentRoute();
        QVERIFY(dialog && dialog->isModal());
        QCOMPARE(dialog->nameText(), QString::fromLatin1(installAllDialogRoute));
        QCOMPARE(dialog->source(), installAllDialogUrl());
        QCOMPARE(dialog->properties().value(QStringLiteral("category")).toString(), QStringLiteral("Office"));
        QCOMPARE(dialog->properties().value(QStringLiteral("titles")).toStringList(),
                 (QStringList{QStringLiteral("Editor"), QStringLiteral("Browser"), QStringLiteral("Reader")}));
        navigator->removeRoute(dialog, answer);
        if (sends) {
            QTRY_COMPARE(api->installBatches.size(), 1);
        } else {
            QTest::qWait(20);
            QCOMPARE(api->installBatches.size(), 0);
        }
        QCOMPARE(api->installCalls, 0);
    }

    void installAll_sendsOneRequest_thenEachCardIsRequested()
    {
        const auto state = stateOver(category());
        api->holdCommands();
        auto running = state->installAll();
        QCOMPARE(api->installBatches, (QList<QList<qint64>>{{1, 3, 6}}));
        QCOMPARE(api->installCalls, 0);
        // While it is sent every card shows "Requesting..." and the button is disabled.
        for (const qint64 id : {1, 3, 6})
            QCOMPARE(localStatus(id), std::optional(FilesetStatus::installationRequestSent));
        QCOMPARE(localStatus(2), std::nullopt);
        state->refresh();
        QVERIFY(state->isVisible());
        QVERIFY(!state->isEnabled());
        state->press();
        QVERIFY(!navigator->currentRoute()->isModal());

        api->releaseCommands();
        QTRY_COMPARE(localStatus(1), std::optional(FilesetStatus::pendingInstallation));
        QCOMPARE(localStatus(6), std::optional(FilesetStatus::pendingInstallation));
        QVERIFY(!snackBars().isError());
        QCOMPARE(snackBars().text(), QStringLiteral("Installation of 3 items successfully requested"));
        QTRY_VERIFY(!state->isVisible());
    }

    void installAll_failure_oneMessageNamingThem()
    {
        const auto state = stateOver(category());
        api->setCommandError(std::make_exception_ptr(ServerApiException(QStringLiteral("fileset (id:3) not found"))));
        auto running = state->installAll();
        QTRY_COMPARE(localStatus(1), std::optional(FilesetStatus::notInstalled));
        QCOMPARE(localStatus(3), std::optional(FilesetStatus::notInstalled));
        QVERIFY(snackBars().isError());
        QCOMPARE(snackBars().text(), QStringLiteral("Installation of Editor, Browser, Reader failed. Please try again "
                                                    "later or contact your Administrator"));
    }

    void installAll_deviceLocked_keepsRequesting()
    {
        const auto state = stateOver(category());
        QSignalSpy locked(state.get(), &InstallAllState::deviceLocked);
        api->setCommandError(std::make_exception_ptr(ServerApiDeviceLockedException()));
        auto running = state->installAll();
        QTRY_COMPARE(locked.size(), 1);
        QCOMPARE(localStatus(3), std::optional(FilesetStatus::installationRequestSent));
    }

    void installAll_ownerGoneInFlight_leavesNoLocalStatus()
    {
        auto state = stateOver(category());
        api->holdCommands();
        auto running = state->installAll();
        QCOMPARE(localStatus(1), std::optional(FilesetStatus::installationRequestSent));
        state.reset();
        api->releaseCommands();
        QTRY_COMPARE(localStatus(1), std::nullopt);
        QCOMPARE(snackBars().text(), QString());
    }
};

QTEST_MAIN(TestInstallAllState)
#include "tst_install_all_state.moc"
