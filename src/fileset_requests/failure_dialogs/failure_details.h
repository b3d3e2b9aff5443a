// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kiosk {

// What a help desk needs to act on a failed request, as the user copies it from the failure
// and licence dialogs.
struct FailureDetails {
    QString title;
    std::optional<qint64> filesetId; // none when the daemon's state no longer lists it
    qint64 filesetRevisionId = -1;
    QString status;     // the status's name ("appStoreNotEnoughLicenses")
    QString statusText; // what the dialog says of it
    std::optional<QString> daemonError;
    QDateTime time;
    QString kioskVersion;
    QString daemonVersion; // empty when unknown
    QString deviceName;
};

// One "Label: value" line each, in English (the help desk's language, whatever the user
// reads), ended by a line break. Values from outside are put on one line each.
QString failureDetailsText(const FailureDetails &details);

} // namespace kiosk
