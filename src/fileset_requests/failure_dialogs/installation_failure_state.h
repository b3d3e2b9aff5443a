// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "fileset_requests/reporting/installation_failure_texts.h"
#include "models/fileset_enums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class FilesetHandle;

// The controller of the installation-failed and VPP-licence dialogs: their texts, taken
// from the fileset's status, installability and uninstallability as they are when the
// dialog is built (a later change of status does not rewrite an open dialog), and
// translated again when the language changes.
//
// The messages come as rich text for the view (the fileset title in bold, with any markup
// in the title shown as it is) and as plain text for screen readers.
class InstallationFailureState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The property's meta type needs the whole class; this header only declares it.
    Q_MOC_INCLUDE("fileset_requests/reporting/fileset_handle.h")
    Q_PROPERTY(kiosk::FilesetHandle *fileset READ fileset WRITE setFileset NOTIFY filesetChanged)
    Q_PROPERTY(QString filesetTitle READ filesetTitle NOTIFY textsChanged)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY textsChanged)
    Q_PROPERTY(QString iconUrl READ iconUrl NOTIFY textsChanged)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY textsChanged)
    Q_PROPERTY(QString description READ description NOTIFY textsChanged)
    Q_PROPERTY(QString note READ note NOTIFY textsChanged)
    // "Error:" stands before the description except for an installation error.
    Q_PROPERTY(bool showsErrorLabel READ showsErrorLabel NOTIFY textsChanged)
    Q_PROPERTY(bool offersRetry READ offersRetry NOTIFY textsChanged)
    // The installation-failed dialog's text: error title, the fileset title in bold, an
    // empty line, then "Error:" in bold (unless an installation error) and the description.
    Q_PROPERTY(QString installationFailedText READ installationFailedText NOTIFY textsChanged)
    Q_PROPERTY(QString installationFailedPlainText READ installationFailedPlainText NOTIFY textsChanged)
    // The VPP dialog's text: the fileset title in bold, the description, an empty line, the note.
    Q_PROPERTY(QString vppLicenseText READ vppLicenseText NOTIFY textsChanged)
    Q_PROPERTY(QString vppLicensePlainText READ vppLicensePlainText NOTIFY textsChanged)

public:
    explicit InstallationFailureState(QObject *parent = nullptr);

    FilesetHandle *fileset() const { return m_fileset; }
    void setFileset(FilesetHandle *fileset);

    QString filesetTitle() const { return m_title; }
    QString iconSource() const { return m_iconSource; }
    QString iconUrl() const { return m_iconUrl; }
    QString errorTitle() const { return m_texts ? m_texts->title : QString(); }
    QString description() const { return m_texts ? m_texts->description : QString(); }
    QString note() const { return m_texts ? m_texts->note.value_or(QString()) : QString(); }
    bool showsErrorLabel() const { return m_status != FilesetStatus::installationError; }
    bool offersRetry() const { return m_offersRetry; }
    QString installationFailedText() const;
    QString installationFailedPlainText() const;
    QString vppLicenseText() const;
    QString vppLicensePlainText() const;

    // "Copy Details": puts the failure's plain-text details (see failureDetailsText) on the
    // clipboard and confirms with the message "Details copied". The daemon's version is
    // asked for at most two seconds; the rest is as it was when the dialog was built.
    Q_INVOKABLE void copyDetails();
    QCoro::Task<void> copyDetailsNow();
    // The text copied last ("" before).
    const QString &copiedDetails() const { return m_copied; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filesetChanged();
    void textsChanged();
    void detailsCopied();

private:
    void takeSnapshot();
    void translate();

    QPointer<FilesetHandle> m_fileset;
    bool m_complete = false;
    QString m_title;
    QString m_iconSource;
    QString m_iconUrl;
    FilesetStatus m_status = FilesetStatus::uninitialized;
    std::optional<FilesetInstallability> m_installability;
    std::optional<FilesetInstallability> m_uninstallability;
    bool m_offersRetry = false;
    std::optional<InstallationFailureTexts> m_texts;
    // From the daemon's state when the dialog was built.
    std::optional<qint64> m_filesetId;
    std::optional<QString> m_daemonError;
    QString m_copied;
    bool m_copying = false;
};

} // namespace kiosk
