// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "fileset_requests/reporting/installation_failure_texts.h"
#include "l10n/wording.h"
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
// dialog is built (a later change of status does not rewrite an open dialog). The texts are
// Wordings, shown through Translate.texts.wording, so they follow the language.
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
    Q_PROPERTY(kiosk::Wording errorTitle READ errorTitle NOTIFY textsChanged)
    Q_PROPERTY(kiosk::Wording description READ description NOTIFY textsChanged)
    Q_PROPERTY(kiosk::Wording note READ note NOTIFY textsChanged)
    // "Error:" stands before the description except for an installation error.
    Q_PROPERTY(bool showsErrorLabel READ showsErrorLabel NOTIFY textsChanged)
    Q_PROPERTY(bool offersRetry READ offersRetry NOTIFY textsChanged)
    // The installation-failed dialog's text: error title, the fileset title in bold, an
    // empty line, then "Error:" in bold (unless an installation error) and the description.
    Q_PROPERTY(kiosk::Wording installationFailedText READ installationFailedText NOTIFY textsChanged)
    Q_PROPERTY(kiosk::Wording installationFailedPlainText READ installationFailedPlainText NOTIFY textsChanged)
    // The VPP dialog's text: the fileset title in bold, the description, an empty line, the note.
    Q_PROPERTY(kiosk::Wording vppLicenseText READ vppLicenseText NOTIFY textsChanged)
    Q_PROPERTY(kiosk::Wording vppLicensePlainText READ vppLicensePlainText NOTIFY textsChanged)

public:
    explicit InstallationFailureState(QObject *parent = nullptr);

    FilesetHandle *fileset() const { return m_fileset; }
    void setFileset(FilesetHandle *fileset);

    QString filesetTitle() const { return m_title; }
    QString iconSource() const { return m_iconSource; }
    QString iconUrl() const { return m_iconUrl; }
    Wording errorTitle() const { return worded(&errorTitleOf); }
    Wording description() const { return worded(&descriptionOf); }
    Wording note() const { return worded(&noteOf); }
    bool showsErrorLabel() const { return m_status != FilesetStatus::installationError; }
    bool offersRetry() const { return m_offersRetry; }
    Wording installationFailedText() const { return worded(&installationFailedTextOf); }
    Wording installationFailedPlainText() const { return worded(&installationFailedPlainTextOf); }
    Wording vppLicenseText() const { return worded(&vppLicenseTextOf); }
    Wording vppLicensePlainText() const { return worded(&vppLicensePlainTextOf); }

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
    // What decides the texts, as it was when the dialog was built.
    struct Facts {
        QString title;
        FilesetStatus status = FilesetStatus::uninitialized;
        std::optional<FilesetInstallability> installability;
        std::optional<FilesetInstallability> uninstallability;
    };
    // One of the texts, from the facts and the dialog texts in one language.
    using Compose = QString (*)(const Facts &, const InstallationFailureTexts &, const TranslateTexts &);
    static QString errorTitleOf(const Facts &, const InstallationFailureTexts &texts, const TranslateTexts &);
    static QString descriptionOf(const Facts &, const InstallationFailureTexts &texts, const TranslateTexts &);
    static QString noteOf(const Facts &, const InstallationFailureTexts &texts, const TranslateTexts &);
    static QString installationFailedTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                            const TranslateTexts &language);
    static QString installationFailedPlainTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                                 const TranslateTexts &language);
    static QString vppLicenseTextOf(const Facts &facts, const InstallationFailureTexts &texts, const TranslateTexts &);
    static QString vppLicensePlainTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                         const TranslateTexts &);
    // The text `compose` makes, in whichever language shows it; empty before the snapshot
    // and for a status the dialogs have no texts for.
    Wording worded(Compose compose) const;
    void takeSnapshot();

    QPointer<FilesetHandle> m_fileset;
    bool m_complete = false;
    QString m_title;
    QString m_iconSource;
    QString m_iconUrl;
    FilesetStatus m_status = FilesetStatus::uninitialized;
    std::optional<FilesetInstallability> m_installability;
    std::optional<FilesetInstallability> m_uninstallability;
    bool m_offersRetry = false;
    bool m_hasSnapshot = false;
    // From the daemon's state when the dialog was built.
    std::optional<qint64> m_filesetId;
    std::optional<QString> m_daemonError;
    QString m_copied;
    bool m_copying = false;
};

} // namespace kiosk
