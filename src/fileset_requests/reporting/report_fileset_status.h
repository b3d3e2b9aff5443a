// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace kiosk {

class FilesetHandle;
class Navigator;
class Route;
class ServerApi;
class SnackBarQueue;
class TranslateTexts;

// Where the two report dialogs' views live in the resources.
QUrl installationFailedModalUrl();
QUrl vppLicenseNeededModalUrl();

// Tells the user, once, what became of the request they made for a fileset: a success or
// an ordinary failure as a message, a failure that needs explaining as a dialog.
//
// reportFilesetStatus(fileset), after each refresh of a screen, for each of its filesets:
// 1. nothing unless the fileset's tracker has reportStatus set;
// 2. a success message (installed, update scheduled, uninstalled), or for installation,
//    uninstallation and timeout errors an error message with the detail;
// 3. for the App Store and enrolment errors the installation-failed dialog (with "Try
//    Again" sending installFileset again, through the connection check, unless the request
//    was an uninstallation); for the VPP user statuses the VPP-licence dialog;
// 4. then the tracker's reportStatus is cleared, so a second call shows nothing.
//
// Filesets requested together (Install All) are reported together where a dialog would
// open: a dialog of one kind (the same view and status) still open for one of them takes
// in the others that end the same way, naming them all, instead of a dialog each.
//
// openReportDialogCount counts the report dialogs that are open; a dialog opened while
// another is open gets a transparent backdrop, so the screen is not darkened twice.
class ResultReporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int openReportDialogCount READ openReportDialogCount NOTIFY openReportDialogCountChanged)

public:
    using ApiLookup = std::function<ServerApi *()>;

    // Tests make their own with their navigator and message queue. The daemon API is
    // looked up at each retry; `texts` default to the current language.
    ResultReporter(Navigator &navigator, SnackBarQueue &snackBars, ApiLookup api,
                   const TranslateTexts *texts = nullptr, QObject *parent = nullptr);

    // The application's: its navigator, its messages, the shared daemon API.
    static ResultReporter &instance();

    void reportFilesetStatus(const FilesetModelBase &fileset);
    // These filesets were requested in one request; their dialogs are shared by kind.
    void requestedTogether(const QList<qint64> &filesetRevisionIds);
    int openReportDialogCount() const { return m_openReportDialogCount; }

Q_SIGNALS:
    void openReportDialogCountChanged();

private:
    const TranslateTexts &texts() const;
    void showModal(const QUrl &view, const FilesetModelBase &fileset, bool withRetry);
    void retry(const FilesetModelBase &fileset);

    struct SharedDialog {
        QPointer<Route> route;
        QPointer<FilesetHandle> handle;
    };

    QPointer<Navigator> m_navigator;
    // The request each fileset was requested together with (until it is reported).
    QHash<qint64, int> m_requestOf;
    int m_nextRequest = 0;
    // The dialogs open for such requests, by request, view and status.
    QHash<QString, SharedDialog> m_sharedDialogs;
    QPointer<SnackBarQueue> m_snackBars;
    ApiLookup m_api;
    const TranslateTexts *m_texts;
    int m_openReportDialogCount = 0;
};

// ResultReporter::instance().reportFilesetStatus(fileset).
void reportFilesetStatus(const FilesetModelBase &fileset);

} // namespace kiosk
