// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/fake_tray_icon_backend.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QFile>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeTrayIconBackend;

namespace {

// Starts from the defaults, so two calls with the same arguments describe the same settings. The
// tests for updates rely on that.
UiSettingsModel settingsNamed(const QString &name, bool colourIcon = false)
{
    UiSettingsModel settings = defaultUiSettings();
    settings.kioskAppName = name;
    settings.useColorTrayIcon = colourIcon;
    return settings;
}

// Reduces the calls to their names in order. Comparing the whole list catches an extra or repeated
// call as well as a missing one.
QStringList whats(const QList<FakeTrayIconBackend::Call> &calls)
{
    QStringList result;
    for (const auto &call : calls)
        result.append(call.what);
    return result;
}

} // namespace

class TestDesktopSystemTray : public QObject {
    Q_OBJECT

    QList<FakeTrayIconBackend::Call> calls;
    // Not owned: the tray holds the backend, so this is valid only while the tray from the latest
    // makeTray call lives.
    FakeTrayIconBackend *backend = nullptr;

    // The call list is cleared here because QtTest runs all test functions on one object. The list
    // must outlive the tray, since the fake writes to it through a pointer.
    std::unique_ptr<DesktopSystemTray> makeTray(DesktopWindowManager *windowManager = nullptr)
    {
        calls.clear();
        auto fake = std::make_unique<FakeTrayIconBackend>(&calls);
        // Has to be taken before the move below, which leaves fake empty.
        backend = fake.get();
        return std::make_unique<DesktopSystemTray>(std::move(fake), windowManager);
    }

private Q_SLOTS:
    void createdOnceSettingsAreKnown()
    {
        auto tray = makeTray();
        // isVisible tells whether the icon is wanted, which is so from the start; isInitialized
        // tells whether it has been created.
        QVERIFY(tray->isVisible());
        QVERIFY(!tray->isInitialized());
        tray->setVisible(true); // no change
        QVERIFY(calls.isEmpty());

        tray->setUiSettings(settingsNamed(QStringLiteral("Acme Apps")));
        QCOMPARE(whats(calls), QStringList{QStringLiteral("create")});
        QVERIFY(tray->isInitialized());
        const TrayIconLook &look = calls.first().look;
        QCOMPARE(look.tooltip, QStringLiteral("Acme Apps"));
        QVERIFY(look.templateMode);
        // The expected picture is read from the same resource, so replacing the file needs no
        // change here. The look must carry the file's bytes as they are, in base64.
        QFile image(QStringLiteral(":/assets/images/tray-icon-macos.png"));
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(look.imageBase64, image.readAll().toBase64());
    }

    void colourIconIsNoTemplate()
    {
        auto tray = makeTray();
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme"), true));
        QCOMPARE(whats(calls), QStringList{QStringLiteral("create")});
        QVERIFY(!calls.first().look.templateMode);
        // A later update keeps the colour icon a colour icon.
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme 2"), true));
        QCOMPARE(whats(calls), (QStringList{QStringLiteral("create"), QStringLiteral("update")}));
        QVERIFY(!calls.last().look.templateMode);
        QCOMPARE(calls.last().look.tooltip, QStringLiteral("Acme 2"));
    }

    void hiddenBeforeSettingsStaysAbsent()
    {
        auto tray = makeTray();
        tray->setVisible(false);
        QVERIFY(calls.isEmpty());
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        // Gives a creation that was merely put off the chance to show up before the list is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(calls.isEmpty());
        QVERIFY(!tray->isInitialized());
        tray->setVisible(true);
        QCOMPARE(whats(calls), QStringList{QStringLiteral("create")});
    }

    void equalSettingsDoNotUpdate()
    {
        auto tray = makeTray();
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        // Only the colour-icon flag differs: the settings compare equal.
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme"), true));
        QCOMPARE(whats(calls), QStringList{QStringLiteral("create")});
        // Settings that compare equal are dropped as a whole, so the stored copy also keeps its
        // old flag.
        QVERIFY(!tray->uiSettings()->useColorTrayIcon);
    }

    void removedAfterOneEventLoopTurn()
    {
        auto tray = makeTray();
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        tray->setVisible(false);
        // The tray counts as gone as soon as it is hidden, while the platform call follows from
        // the event loop. That is why the list still holds only the creation.
        QVERIFY(!tray->isInitialized());
        QCOMPARE(whats(calls), QStringList{QStringLiteral("create")});
        QTRY_COMPARE(whats(calls), (QStringList{QStringLiteral("create"), QStringLiteral("remove")}));
        // Settings while absent and unwanted change nothing on the platform.
        tray->setUiSettings(settingsNamed(QStringLiteral("Other")));
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 2);
    }

    // Hiding and showing within one turn leaves the platform icon in place, so the second request
    // is an update and not another creation. Hiding once more at the end shows that the skipped
    // removal does not block a later one.
    void wantedAgainBeforeRemovalKeepsTheIcon()
    {
        auto tray = makeTray();
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        tray->setVisible(false);
        tray->setVisible(true);
        // Two turns are one more than a removal needs, so one left over from the first hiding
        // would be in the list by now.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The pending removal must not take away the icon that is wanted again.
        QCOMPARE(whats(calls), (QStringList{QStringLiteral("create"), QStringLiteral("update")}));
        QVERIFY(tray->isInitialized());
        tray->setVisible(false);
        QTRY_COMPARE(calls.last().what, QStringLiteral("remove"));
    }

    void clickShowsAndFocusesTheWindow()
    {
        // Declared first and so destroyed last, after the tray and the manager that point to it.
        QQuickWindow window;
        DesktopWindowManager windowManager(&window);
        auto tray = makeTray(&windowManager);
        tray->setUiSettings(settingsNamed(QStringLiteral("Acme")));
        QVERIFY(!window.isVisible());
        // The click passes from the backend through the tray to the window manager, which shows
        // the window at once. Activation comes from the platform and is polled for.
        backend->click();
        QVERIFY(window.isVisible());
        QTRY_VERIFY(window.isActive());
    }
};

QTEST_MAIN(TestDesktopSystemTray)
#include "tst_desktop_system_tray.moc"
