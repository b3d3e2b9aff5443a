// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"
#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "fileset_requests/actions/uninstall_confirmation.h"
#include "screens/notifications/notification_dialogs.h"
#include "screens/vpp/vpp_invites.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/fake_package_info_service.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/prepare_window.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace kiosk;
using test::FakeServerApi;

namespace {

// A local web server that records the path of every request it gets and answers none of
// them with an image. Whatever connects to it was fetched because of a text's markup.
class RecordingListener : public QObject {
public:
    RecordingListener()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    const QList<QByteArray> request = socket->readLine().trimmed().split(' ');
                    paths.append(request.size() > 1 ? QString::fromLatin1(request.at(1)) : QString());
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server.serverPort(); }

    int connections = 0;
    QStringList paths;

private:
    QTcpServer m_server;
};

class NoOpenUrlService : public OpenUrlService {
public:
    QCoro::Task<void> openUrl(QString) override { co_return; }
};

// Every text item below `item` (dialogs live in the window's overlay, which is in the
// content item's tree too).
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (item->metaObject()->indexOfProperty("textFormat") >= 0 && item->metaObject()->indexOfProperty("text") >= 0)
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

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

constexpr int plainTextFormat = 0; // Text.PlainText

} // namespace

// Titles, publishers, category names, notification, organization and device texts come
// from the daemon or the management server. Each is given here with markup and an image
// whose address is a local listener: each must be drawn as written (plain text, or markup
// that escapes it) and nothing may connect to the listener.
class TestOutsideTextAsWritten : public QObject {
    Q_OBJECT

    QList<test::FakeTrayIconBackend::Call> trayCalls;
    std::unique_ptr<RecordingListener> listener;
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KioskApp> app;
    std::unique_ptr<QQmlComponent> control;
    QQuickWindow *window = nullptr;

    // A text from outside that carries its name (to find where it is drawn), bold, a link
    // and an image from the listener.
    QString hostile(const QString &name) const
    {
        const QString base = u"http://127.0.0.1:" + QString::number(listener->port()) + u'/';
        return u"<b>" + name + u"</b> <a href=\"" + base + u"link\">here</a><img src=\"" + base + name
            + u".png\"> &amp; <i>";
    }

    void startFrame()
    {
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls));
        window = app->window();
        QVERIFY(window);
        prepareMainWindow(*window, getDefaultWindowOptions(app->state().uiSettings(), QSizeF(1280, 800)), false);
        app->run();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Each name is drawn by at least one visible text item, and every item that holds one
    // of them draws it as written.
    void verifyShownAsWritten(const QStringList &names)
    {
        // One more frame: a rich text asks for its images when it is laid out.
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        QTRY_VERIFY(frames.size() >= 1);
        const auto texts = [this] {
            QList<QQuickItem *> found;
            collectTexts(window->contentItem(), found);
            return found;
        };
        for (const QString &name : names) {
            // Some come into sight over a few frames (the message bar fades in from fully
            // transparent, and is not visible until its first step): waited for.
            const auto shown = [&] {
                const QList<QQuickItem *> all = texts();
                return std::any_of(all.begin(), all.end(), [&](QQuickItem *item) {
                    return item->isVisible() && item->property("text").toString().contains(name);
                });
            };
            QTRY_VERIFY2_WITH_TIMEOUT(shown(), qPrintable(u"not shown: " + name), 10000);
        }
        for (QQuickItem *item : texts()) {
            const QString text = item->property("text").toString();
            for (const QString &name : names) {
                if (!text.contains(name))
                    continue;
                const int format = item->property("textFormat").toInt();
                const bool asWritten = format == plainTextFormat || !text.contains(u"<img");
                QVERIFY2(asWritten, qPrintable(u"drawn as markup: " + item->objectName() + u" (" + name + u")"));
            }
        }
    }

    // A styled text with an image from the listener, made last: once its request has come,
    // the requests of the texts drawn before it would have come too.
    void verifyNothingFetched()
    {
        control = std::make_unique<QQmlComponent>(&app->engine());
        control->setData(QStringLiteral("import QtQuick\nText { textFormat: Text.StyledText; text: '<img src=\"http://127.0.0.1:%1/control.png\">' }")
                             .arg(listener->port())
                             .toUtf8(),
                         QUrl());
        QVERIFY2(control->isReady(), qPrintable(control->errorString()));
        QObject *made = control->create();
        QVERIFY(made);
        auto *item = qobject_cast<QQuickItem *>(made);
        item->setParent(window->contentItem());
        item->setParentItem(window->contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(listener->paths.contains(QStringLiteral("/control.png")), 10000);
        QCOMPARE(listener->paths, QStringList{QStringLiteral("/control.png")});
        QCOMPARE(listener->connections, 1);
    }

    Route *showDialog(const QUrl &url, const QVariantMap &properties)
    {
        const int before = Navigator::instance()->depth();
        Route *route = Navigator::instance()->showDialog(QVariant::fromValue(url), properties, QString(), true, false);
        return route && Navigator::instance()->depth() == before + 1 ? route : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        listener = std::make_unique<RecordingListener>();
        QVERIFY(listener->port() != 0);
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        registry->registerOwned<OpenUrlService>(std::make_unique<NoOpenUrlService>());
        registry->registerOwned<PackageInfoService>(std::make_unique<test::FakePackageInfoService>());
        registry->registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
    }
    void cleanup()
    {
        Navigator::instance()->redirectToHomeScreen();
        control.reset();
        app.reset();
        window = nullptr;
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
        listener.reset();
    }

    // The catalog: cards, the category tree, the details page, the message bar, the
    // uninstall confirmation and the two failure dialogs.
    void catalogTexts()
    {
        FilesetModel card = test::makeFileset(1, hostile(QStringLiteral("cardTitle")), FilesetType::app,
                                              FilesetStatus::installed, 2);
        api->setFilesets({card});
        api->setCategories({test::makeCategory(2, hostile(QStringLiteral("categoryName")))});
        FilesetDetailsModel details;
        details.filesetRevisionId = 1;
        details.title = hostile(QStringLiteral("detailsTitle"));
        details.publisher = hostile(QStringLiteral("detailsPublisher"));
        details.version = hostile(QStringLiteral("detailsVersion"));
        details.description = QStringLiteral("A description.");
        details.installability = FilesetInstallability::installable;
        details.uninstallability = FilesetInstallability::uninstallable;
        details.statusModel = std::make_shared<FilesetRequest>();
        details.statusModel->updateStatus(FilesetStatus::installed, std::nullopt);
        api->setFilesetDetails({details});
        startFrame();
        verifyShownAsWritten({QStringLiteral("cardTitle"), QStringLiteral("categoryName")});
        if (QTest::currentTestFailed())
            return;

        QVERIFY(Navigator::instance()->push(QVariant::fromValue(DesktopHomeScreenState::detailPageUrl()),
                                            {{QStringLiteral("filesetRevisionId"), 1},
                                             {QStringLiteral("title"), details.title}}));
        QTRY_VERIFY(api->filesetDetailsCalls >= 1);
        QTRY_VERIFY(findInTree(window->contentItem(), QStringLiteral("filesetHeader")));
        SnackBarQueue::instance()->show(Translate::instance()->appInstallationSuccessful(hostile(QStringLiteral("messageBar"))),
                                        SnackBarType::success);
        QVERIFY(showDialog(uninstallConfirmationDialogUrl(), {{QStringLiteral("title"), hostile(QStringLiteral("uninstallTitle"))}}));

        for (const auto &[status, name] : {std::pair{FilesetStatus::appStoreFatalError, QStringLiteral("failedTitle")},
                                           std::pair{FilesetStatus::appStoreNoVppUser, QStringLiteral("vppTitle")}}) {
            FilesetModel failed = test::makeFileset(50, hostile(name));
            failed.statusModel->updateStatus(FilesetStatus::notInstalled, std::nullopt);
            failed.statusModel->requestInstallation();
            failed.statusModel->updateStatus(status, std::nullopt);
            const int before = Navigator::instance()->depth();
            ResultReporter::instance().reportFilesetStatus(failed);
            QTRY_COMPARE(Navigator::instance()->depth(), before + 1);
        }
        QTRY_VERIFY(findInTree(window->contentItem(), QStringLiteral("vppLicenseNeededText")));
        verifyShownAsWritten({QStringLiteral("detailsTitle"), QStringLiteral("detailsPublisher"),
                              QStringLiteral("detailsVersion"), QStringLiteral("messageBar"),
                              QStringLiteral("uninstallTitle"), QStringLiteral("failedTitle"),
                              QStringLiteral("vppTitle")});
        if (QTest::currentTestFailed())
            return;
        verifyNothingFetched();
    }

    // A notification as dialog and as sheet: title, author, body and its link's label.
    void notificationTexts()
    {
        startFrame();
        for (const QString &form : {QStringLiteral("dialog"), QStringLiteral("sheet")}) {
            NotificationModel model;
            model.title = hostile(form + u"Title");
            model.author = hostile(form + u"Author");
            model.body = hostile(form + u"Body");
            model.url = QStringLiteral("https://intranet.example/maintenance");
            model.urlLabel = hostile(form + u"Link");
            model.expiresAt = QDateTime::currentDateTime().addDays(1);
            QVERIFY(showDialog(form == u"dialog" ? NotificationDialogs::dialogUrl() : NotificationDialogs::sheetUrl(),
                               {{QStringLiteral("notification"), QVariant::fromValue(model)}}));
        }
        QStringList names;
        for (const char *form : {"dialog", "sheet"}) {
            for (const char *part : {"Title", "Author", "Body", "Link"})
                names.append(QString::fromLatin1(form) + QString::fromLatin1(part));
        }
        verifyShownAsWritten(names);
        if (QTest::currentTestFailed())
            return;
        verifyNothingFetched();
    }

    // The information page (the device's and the organization's texts) and the notice of
    // a lost device (the organization's message, footnote and phone).
    void deviceAndOrganizationTexts()
    {
        // The catalog fetch never ends: a successful one would close the notice.
        api->holdFilesetsLists(true);
        DesktopInformationModel device;
        device.clientName = hostile(QStringLiteral("clientName"));
        device.server = hostile(QStringLiteral("serverName"));
        device.currentStatus = hostile(QStringLiteral("currentStatus"));
        device.platform = hostile(QStringLiteral("platformName"));
        device.version = hostile(QStringLiteral("agentVersion"));
        device.connectedToServer = true;
        device.boosters = {hostile(QStringLiteral("boosterName"))};
        api->desktopInformation.answerWith(device);
        InformationScreenModel company;
        company.organizationName = hostile(QStringLiteral("organizationName"));
        company.organizationAddress = hostile(QStringLiteral("organizationAddress"));
        company.organizationEmail = hostile(QStringLiteral("organizationEmail"));
        company.organizationPhone = hostile(QStringLiteral("organizationPhone"));
        api->generalInformation.answerWith(company);
        OrganizationInformationModel lost;
        lost.lostModeMessage = hostile(QStringLiteral("lostMessage"));
        lost.lostModeFootnote = hostile(QStringLiteral("lostFootnote"));
        lost.phone = hostile(QStringLiteral("lostPhone"));
        api->organizationInformation.answerWith(lost);
        startFrame();

        QVERIFY(Navigator::instance()->push(QVariant::fromValue(DesktopHomeScreenState::informationPageUrl())));
        QTRY_VERIFY(api->generalInformation.callCount() >= 1 && api->desktopInformation.callCount() >= 1);
        QTRY_VERIFY(findInTree(window->contentItem(), QStringLiteral("boosterLine")));
        verifyShownAsWritten({QStringLiteral("clientName"), QStringLiteral("serverName"),
                              QStringLiteral("currentStatus"), QStringLiteral("platformName"), QStringLiteral("agentVersion"),
                              QStringLiteral("boosterName"), QStringLiteral("organizationName"),
                              QStringLiteral("organizationAddress"), QStringLiteral("organizationEmail"),
                              QStringLiteral("organizationPhone")});
        if (QTest::currentTestFailed())
            return;

        Navigator::instance()->redirectToHomeScreen();
        QVERIFY(Navigator::instance()->showDialog(QVariant::fromValue(DesktopHomeScreenState::lockedDeviceModalUrl()),
                                                  {{QStringLiteral("isMissing"), true}},
                                                  QString::fromLatin1(missingDeviceModalRoute), false));
        QTRY_VERIFY(api->organizationInformation.callCount() >= 1);
        QTRY_VERIFY(findInTree(window->contentItem(), QStringLiteral("lockedModalFootnote")));
        QTRY_VERIFY(findInTree(window->contentItem(), QStringLiteral("lockedModalFootnote"))->isVisible());
        verifyShownAsWritten({QStringLiteral("lostMessage"), QStringLiteral("lostFootnote"), QStringLiteral("lostPhone")});
        if (QTest::currentTestFailed())
            return;
        verifyNothingFetched();
    }

    // The invitations dialog: the organizations' names, pending and retired.
    void invitationTexts()
    {
        startFrame();
        VppInvitesModel invites;
        invites.welcomeName = QStringLiteral("Welcome");
        invites.organizations.append({hostile(QStringLiteral("pendingOrganization")), QStringLiteral("https://vpp.example/a")});
        invites.retiredOrganizations.append({hostile(QStringLiteral("retiredOrganization")), QString()});
        VppInvites &holder = registry->get<VppInvites>();
        holder.update(invites);
        QVERIFY(showDialog(QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/Kiosk/screens/vpp/DesktopVppUserDialog.qml")),
                           {{QStringLiteral("invites"), QVariant::fromValue(&holder)}}));
        verifyShownAsWritten({QStringLiteral("pendingOrganization"), QStringLiteral("retiredOrganization")});
        if (QTest::currentTestFailed())
            return;
        verifyNothingFetched();
    }
};

QTEST_MAIN(TestOutsideTextAsWritten)
#include "tst_outside_text_as_written.moc"
