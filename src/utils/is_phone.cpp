// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/is_phone.h"

#include <QCoroTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace kiosk {

namespace {

QWindow *applicationView()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.first();
}

} // namespace

QCoro::Task<bool> getIsPhoneAsync(QWindow *view)
{
    using namespace std::chrono_literals;
    const bool findView = view == nullptr;
    QPointer<QWindow> watched(view ? view : applicationView());
    while (true) {
        if (findView && !watched)
            watched = applicationView();
        if (watched && watched->width() > 0 && watched->height() > 0)
            break;
        // Only a view passed in by the caller ends the wait by being destroyed; otherwise the loop
        // keeps looking for a first window.
        if (!findView && !watched)
            break;
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(50ms);
        co_await timer;
    }
    co_return false;
}

} // namespace kiosk
