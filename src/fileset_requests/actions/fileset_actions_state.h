// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_action_model.h"
#include "fileset_requests/actions/fileset_action_rules.h"
#include "fileset_requests/fileset_value.h"
#include "l10n/wording.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kiosk {

struct FilesetRequestFlow;
class Navigator;
class ServerApi;

// The controller of one fileset's action group (the FilesetActions view): which action it
// shows for the status it shows, the menu of further actions, and the install, reinstall
// and uninstall flows with their snack bars.
//
// The status shown is the one the fileset's request object shows: its local status while a
// request is being sent and until the daemon speaks again, otherwise the tracked status. Every
// press goes through the connection check. Outcomes that arrive after the group is gone
// change nothing and show nothing.
class FilesetActionsState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The fileset: what the screen has of it (see FilesetValue::fromVariant).
    Q_PROPERTY(QVariant fileset READ filesetVariant WRITE setFilesetVariant NOTIFY filesetChanged)
    Q_PROPERTY(bool showIcons READ showIcons WRITE setShowIcons NOTIFY optionsChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY optionsChanged)
    Q_PROPERTY(bool showSplitActions READ showSplitActions WRITE setShowSplitActions NOTIFY optionsChanged)

    // ---- What the group shows (all notify through viewChanged; the texts are Wordings,
    // shown through Translate.texts.wording) ---------------------------------------------
    // The member name of the status shown ("installed").
    Q_PROPERTY(QString status READ statusName NOTIFY viewChanged)
    // "action" (a button, maybe with a menu), "requesting" (a progress indicator and the
    // text) or "none" (nothing: the fileset's status is not known yet).
    Q_PROPERTY(QString kind READ kindName NOTIFY viewChanged)
    Q_PROPERTY(kiosk::Wording label READ label NOTIFY viewChanged)
    // "qrc:/assets/icons/…", or empty for a button without an icon.
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY viewChanged)
    // The button can be pressed (the menu can be opened even when it cannot).
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY viewChanged)
    Q_PROPERTY(bool isSecondary READ isSecondary NOTIFY viewChanged)
    Q_PROPERTY(bool outlined READ isOutlined NOTIFY viewChanged)
    Q_PROPERTY(bool iconOnPrimary READ iconOnPrimary NOTIFY viewChanged)
    // The menu entries: objects with `label` (a Wording) and `iconSource`, chosen by index.
    Q_PROPERTY(QVariantList splitActions READ splitActionEntries NOTIFY viewChanged)
    // A running installation that reports how far it is: "Requested" with a bar below.
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY viewChanged)
    Q_PROPERTY(double progress READ progress NOTIFY viewChanged)
    // While requested: "Downloading 30 %" with the bar, "Installing…" or "Waiting…" as the
    // daemon reports; empty otherwise.
    Q_PROPERTY(kiosk::Wording progressText READ progressText NOTIFY viewChanged)
    Q_PROPERTY(bool showsProgressText READ showsProgressText NOTIFY viewChanged)
    // The details screen's own buttons.
    Q_PROPERTY(bool showReinstallButton READ showReinstallButton NOTIFY viewChanged)
    Q_PROPERTY(bool showAppStoreButton READ showAppStoreButton NOTIFY viewChanged)

public:
    // For QML: the shared daemon API and the app's navigator, taken when the view is complete.
    explicit FilesetActionsState(QObject *parent = nullptr);
    FilesetActionsState(ServerApi *api, Navigator *navigator, QObject *parent = nullptr);
    ~FilesetActionsState() override;

    const FilesetValue &fileset() const { return m_fileset; }
    void setFileset(const FilesetValue &fileset);
    QVariant filesetVariant() const { return m_filesetVariant; }
    void setFilesetVariant(const QVariant &fileset);
    bool showIcons() const { return m_showIcons; }
    void setShowIcons(bool value);
    bool compact() const { return m_compact; }
    void setCompact(bool value);
    bool showSplitActions() const { return m_showSplitActions; }
    void setShowSplitActions(bool value);

    // The status the group shows.
    FilesetStatus status() const;
    QString statusName() const { return filesetStatusName(status()); }
    const FilesetActionView &view() const { return m_view; }
    QString kindName() const;
    Wording label() const;
    QString iconSource() const;
    bool isEnabled() const { return m_view.press != FilesetActionView::Press::none; }
    bool isSecondary() const { return m_view.isSecondary; }
    bool isOutlined() const { return m_view.outlined; }
    bool iconOnPrimary() const { return m_view.iconOnPrimary; }
    QVariantList splitActionEntries() const;
    bool showProgress() const;
    double progress() const;
    Wording progressText() const;
    bool showsProgressText() const { return !progressText().isEmpty(); }
    bool showReinstallButton() const;
    bool showAppStoreButton() const;

    // The menu of further actions for a group showing `status`.
    QList<SplitButtonModel> getSplitActions(FilesetStatus status);

    // ---- The flows (the press of each control goes through the connection check) -------
    QCoro::Task<void> installOrReinstall(InstallMode mode);
    // Opens the confirmation dialog; only a confirmation starts uninstall (not awaited).
    QCoro::Task<void> confirmUninstall();
    QCoro::Task<void> uninstall();

    // The button: Install or Uninstall (after confirmation), through the connection check.
    Q_INVOKABLE void press();
    // A menu entry, by its index in splitActions, through the connection check.
    Q_INVOKABLE void chooseSplitAction(int index);
    // The details screen's Reinstall button: sends the request and nothing else.
    Q_INVOKABLE void pressReinstall();
    // The details screen's Go to App Store button.
    Q_INVOKABLE void pressGoToAppStore();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filesetChanged();
    void optionsChanged();
    void viewChanged();
    // A request failed because the device is locked or missing.
    void deviceLocked();

private:
    void followTracker();
    void refresh();
    // Sends one request for the fileset shown, as `flow` tells; `call` is made only once the
    // local status is set.
    QCoro::Task<void> request(const FilesetRequestFlow &flow, std::function<QCoro::Task<void>(ServerApi &, qint64)> call);
    void runMenuAction(SplitActionKind kind);
    QCoro::Task<void> sendReinstallOnly();
    QCoro::Task<void> openAppStore();
    // Runs a flow, so that a failure outside the daemon API's family is at least logged.
    void launch(QCoro::Task<void> task);
    FilesetStatus currentStatus() const;
    bool isConnected() const;

    QPointer<ServerApi> m_api;
    QPointer<Navigator> m_navigator;
    FilesetValue m_fileset;
    QVariant m_filesetVariant;
    bool m_showIcons = true;
    bool m_compact = false;
    bool m_showSplitActions = true;
    QMetaObject::Connection m_apiConnection;
    QMetaObject::Connection m_trackerConnection;
    QMetaObject::Connection m_progressConnection;
    QMetaObject::Connection m_activityConnection;
    FilesetActionView m_view;
};

} // namespace kiosk
