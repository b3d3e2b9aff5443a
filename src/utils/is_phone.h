// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>

class QWindow;

namespace kiosk {

// The phone-layout test. The kiosk only runs on desktops, so the answer is false.
// Answers false once `view` (by default the application's first window) has a width and a
// height above zero, checking every 50 ms until then. A view that goes away meanwhile ends
// the wait with the same answer.
QCoro::Task<bool> getIsPhoneAsync(QWindow *view = nullptr);

} // namespace kiosk
