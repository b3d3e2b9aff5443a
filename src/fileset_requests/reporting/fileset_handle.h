// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kiosk {

// What a report dialog is about: one fileset, or several of one kind reported together
// (their titles joined, the dialog's action run for each). A copy of the first fileset's
// view model, made by the result reporting and handed to the dialog as its `fileset`; its
// status is the request object's, which QML reads directly.
//
//   fileset.title, fileset.iconSource ("image://icon/..." or ""), fileset.iconUrl (web
//   address or ""), fileset.request.statusName ("installed", "appStoreNotEnoughLicenses", ...)
class FilesetHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ from a fileset view model")
    Q_PROPERTY(qint64 filesetRevisionId READ filesetRevisionId CONSTANT)
    // With filesets added (one report for several): their titles, joined.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
    Q_PROPERTY(QString iconUrl READ iconUrl CONSTANT)
    Q_PROPERTY(kiosk::FilesetRequest *request READ request CONSTANT)

public:
    explicit FilesetHandle(const FilesetModelBase &fileset, QObject *parent = nullptr);

    const FilesetModelBase &model() const { return m_model; }
    qint64 filesetRevisionId() const { return m_model.filesetRevisionId; }
    QString title() const;
    // One report for several filesets of one kind: the dialog names them all, and its
    // action runs for each.
    void addFileset(const FilesetModelBase &fileset);
    // The fileset, then those added.
    QList<FilesetModelBase> models() const;
    QString iconSource() const { return m_iconSource; }
    QString iconUrl() const { return m_model.iconUrl().value_or(QString()); }
    FilesetStatus status() const { return m_model.status(); }
    FilesetRequest *request() const { return m_model.statusModel.get(); }

Q_SIGNALS:
    void titleChanged();

private:
    FilesetModelBase m_model;
    QList<FilesetModelBase> m_added;
    QString m_iconSource;
};

// Something to do with a fileset, handed to a view (a dialog's retry). QML calls
// `action.run(fileset)`.
class FilesetCallback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
public:
    using Function = std::function<void(const FilesetModelBase &)>;
    explicit FilesetCallback(Function function, QObject *parent = nullptr);

    Q_INVOKABLE void run(kiosk::FilesetHandle *fileset) const;

private:
    Function m_function;
};

} // namespace kiosk
