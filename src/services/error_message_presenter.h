// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// Shows a failure to the user as an error snack bar. Start-up registers the app's one
// snack-bar queue behind it; tests register a recorder.
class ErrorMessagePresenter {
public:
    virtual ~ErrorMessagePresenter() = default;
    virtual void showErrorMessage(const QString &text) = 0;
};

} // namespace kiosk
