// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The information screen's controller over the fakes, shared by its tests.

#include "screens/desktop_information/desktop_information_screen_state.h"
#include "support/fake_package_info_service.h"
#include "support/fake_server_api.h"
#include "support/queued_completions.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <chrono>
#include <memory>

namespace kiosk::test::information {

using namespace std::chrono_literals;

inline const QVariant somePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/page.qml")));

inline DesktopInformationModel device(const QString &name = QStringLiteral("WS-0423"))
{
    DesktopInformationModel info;
    info.clientName = name;
    info.server = QStringLiteral("mdm.example:20017");
    info.currentStatus = QStringLiteral("Idle");
    info.connectedToServer = true;
    info.boosters = {QStringLiteral("booster.example:20018")};
    info.tickleInterval = 120;
    info.fileCheckInterval = 150;
    return info;
}

inline InformationScreenModel company()
{
    InformationScreenModel model;
    model.organizationName = QStringLiteral("Bluefjord Systems GmbH");
    model.organizationShortName = QStringLiteral("BFS");
    model.organizationAddress = QStringLiteral("Hafenstraße 12\n10557 Berlin");
    model.organizationEmail = QStringLiteral("it-help@bluefjord.example");
    model.organizationPhone = QStringLiteral("+49 30 5550 1234");
    return model;
}

// The screen over the fakes, with the information page pushed above a home page. Its timer
// is set far out, so the test makes the ticks itself (one test lets a short timer run).
struct Screen {
    QueuedCompletionsRun endWaits; // first, so destroyed last
    FakeServerApi api;
    FakePackageInfoService packageInfo;
    Navigator navigator{nullptr};
    Route *page = nullptr;
    std::unique_ptr<DesktopInformationScreenState> state;

    explicit Screen(bool connected = true)
    {
        api.setControllerState(FakeServerApi::stateWith(connected, true));
        api.setSocketConnected(true);
        navigator.setHome(somePage);
        page = navigator.push(somePage);
    }

    DesktopInformationScreenState &start(std::chrono::milliseconds interval = 1h)
    {
        state = std::make_unique<DesktopInformationScreenState>(&api, &packageInfo, &navigator, interval);
        state->setRoute(page);
        state->start();
        return *state;
    }
};

inline QString rowValue(const QVariantList &rows, const QString &key)
{
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("key")).toString() == key)
            return map.value(QStringLiteral("label")).value<Wording>().toString() + u": "
                + map.value(QStringLiteral("value")).value<Wording>().toString();
    }
    return QStringLiteral("<no row>");
}

// Lets every queued completion run: each hop of a chain of waits takes one turn of the loop.
inline void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace kiosk::test::information
