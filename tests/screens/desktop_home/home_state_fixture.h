// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the tests of the home screen's controller share: a fake daemon API with both links
// up, a navigator of their own with a home route, a tray with a recording backend, and the
// screen made the way the frame makes it.

#include "l10n/translate.h"
#include "screens/desktop_home/desktop_home_screen_state.h"
#include "support/catalog_fixtures.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"
#include "window/desktop_system_tray.h"

#include <QtTest>

#include <memory>

namespace kiosk::test {

inline QStringList shownTitles(DesktopHomeScreenState &state)
{
    return titlesOf(state.filesetsModel()->rows().toList());
}

inline QStringList optionLabels(const DesktopHomeScreenState &state)
{
    QStringList labels;
    for (const QVariant &option : state.typeFilterOptions())
        labels.append(option.toMap().value(QStringLiteral("label")).value<Wording>().toString());
    return labels;
}

inline ControllerState stateWithTracking(TrackingState tracking)
{
    ControllerState state = FakeServerApi::stateWith(true, true);
    state.trackingState = tracking;
    return state;
}

class HomeStateFixture {
protected:
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<Navigator> navigator;
    QList<FakeTrayIconBackend::Call> trayCalls;
    std::unique_ptr<DesktopSystemTray> tray;
    std::unique_ptr<DesktopHomeScreenState> state;

    void setUpFixture()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        trayCalls.clear();
        tray = std::make_unique<DesktopSystemTray>(std::make_unique<FakeTrayIconBackend>(&trayCalls), nullptr);
    }

    void tearDownFixture()
    {
        state.reset();
        tray.reset();
        navigator.reset();
        api.reset();
        // The waits the screen and the fake left behind end now, not never.
        runQueuedCompletions();
    }

    // The screen as the frame makes it: home route, tray, started, first frame drawn.
    DesktopHomeScreenState &startScreen()
    {
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setRoute(navigator->homeRoute());
        state->setTray(tray.get());
        state->initState();
        state->onFirstFrame();
        return *state;
    }

    bool waitForFetches(int calls)
    {
        return QTest::qWaitFor([&] { return api->filesetsListCalls >= calls && !state->isLoading(); });
    }
};

} // namespace kiosk::test
