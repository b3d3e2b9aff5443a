// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kiosk {

class FilesetRequest;
class ServerApi;
class TranslateTexts;

// What one kind of request (install, reinstall, uninstall) shows on its way: the local
// status of its filesets' request objects while it is being sent, after a locked device,
// after a failure and once sent, and the texts of its messages.
struct FilesetRequestFlow {
    // "Requesting..." while the call runs; also kept after a locked or missing device,
    // until the daemon speaks again.
    FilesetStatus sending;
    // The call failed: the action is offered again.
    FilesetStatus failed;
    // The call went out: the daemon's answer is awaited.
    FilesetStatus sent;
    // The log line of a failed call.
    QString failureLog;
    // The error message of a failed call, given the titles of its filesets.
    std::function<QString(const TranslateTexts &, const QStringList &titles)> failureText;
    // The success message, given the number of filesets the call carried.
    std::function<QString(const TranslateTexts &, int count)> sentText;

    static const FilesetRequestFlow &install();
    static const FilesetRequestFlow &reinstall();
    static const FilesetRequestFlow &uninstall();
};

// One fileset a request carries; without a request object it shows no local status.
struct FilesetRequestTarget {
    qint64 filesetRevisionId = 0;
    QString title;
    std::shared_ptr<FilesetRequest> request;
};

// The hooks of the one who asked (an action group, the Install All button).
struct FilesetRequestOwner {
    // Outcomes after this object is gone change nothing and show nothing (the local
    // statuses the request set are dropped instead).
    QPointer<QObject> owner;
    // Whose next catalog update ends the local statuses once the sending is over.
    QPointer<ServerApi> api;
    // The device is locked or missing.
    std::function<void()> deviceLocked;
};

// Runs one request: marks every target `sending`, makes the call (only then, since a task
// starts when it is made), and on its outcome marks them `failed` (with one error message
// naming them), `sent` (with one success message), or keeps `sending` and tells the owner
// that the device is locked. Those marks last until the daemon speaks again: a change of
// the request object's tracked status or the API's next catalog update. Failures of the ServerApiException family are handled here;
// anything else escapes to the caller.
QCoro::Task<void> runFilesetRequest(FilesetRequestOwner owner, const FilesetRequestFlow &flow,
                                    QList<FilesetRequestTarget> targets, std::function<QCoro::Task<void>()> call);

} // namespace kiosk
