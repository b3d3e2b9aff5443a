// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "catalog/fileset_badges.h"
#include "fileset_requests/fileset_value.h"
#include "l10n/wording.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The controller of one catalog card (FilesetItem): its badges and their tooltips, the
// frame colour rule, the icon and the plain-text description. Follows the fileset's
// tracker, so the badges change with the status without the card being rebuilt.
class FilesetItemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The fileset: what the screen has of it (see FilesetValue::fromVariant).
    Q_PROPERTY(QVariant fileset READ filesetVariant WRITE setFilesetVariant NOTIFY filesetChanged)

    // -1 without a fileset.
    Q_PROPERTY(qint64 filesetRevisionId READ filesetRevisionId NOTIFY filesetChanged)
    Q_PROPERTY(QString title READ title NOTIFY filesetChanged)
    // Empty when the fileset has no category.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY filesetChanged)
    // The address of the icon's bytes in the shared image provider, or empty.
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY filesetChanged)
    // The web address of the icon, or empty.
    Q_PROPERTY(QString iconWebAddress READ iconWebAddress NOTIFY filesetChanged)
    // The description as plain text; empty when the fileset has none.
    Q_PROPERTY(QString plainDescription READ plainDescription NOTIFY filesetChanged)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY filesetChanged)

    // ---- Badges (notify through badgesChanged; texts shown through Translate.texts.wording)
    // "qrc:/assets/icons/reboot--….svg", or empty without a restart badge.
    Q_PROPERTY(QString restartIcon READ restartIcon NOTIFY badgesChanged)
    Q_PROPERTY(kiosk::Wording restartTooltip READ restartTooltip NOTIFY badgesChanged)
    Q_PROPERTY(bool showUpdateBadge READ showUpdateBadge NOTIFY badgesChanged)
    Q_PROPERTY(QString problemIcon READ problemIcon NOTIFY badgesChanged)
    // "information" or "error"; empty without a problem badge.
    Q_PROPERTY(QString problemLabel READ problemLabel NOTIFY badgesChanged)
    // True for the warning (drawn in the error colour), false for the information badge.
    Q_PROPERTY(bool problemIsError READ problemIsError NOTIFY badgesChanged)
    Q_PROPERTY(kiosk::Wording problemTooltip READ problemTooltip NOTIFY badgesChanged)
    // Why the last request failed, while the status says so ("" otherwise): the card shows it
    // in place of its description until the status changes.
    Q_PROPERTY(kiosk::Wording failureReason READ failureReason NOTIFY badgesChanged)
    // There is such a reason.
    Q_PROPERTY(bool failed READ failed NOTIFY badgesChanged)
    // The frame in the primary colour (an update not installed yet).
    Q_PROPERTY(bool primaryBorder READ primaryBorder NOTIFY badgesChanged)

public:
    explicit FilesetItemState(QObject *parent = nullptr);

    const FilesetValue &fileset() const { return m_fileset; }
    void setFileset(const FilesetValue &fileset);
    QVariant filesetVariant() const { return m_filesetVariant; }
    void setFilesetVariant(const QVariant &fileset);

    qint64 filesetRevisionId() const { return m_fileset.filesetRevisionId(); }
    QString title() const { return m_fileset.title(); }
    QString categoryName() const { return m_fileset.categoryName(); }
    QString iconSource() const;
    QString iconWebAddress() const;
    QString plainDescription() const { return m_plainDescription; }
    bool hasDescription() const { return !m_fileset.description().isEmpty(); }

    const FilesetBadges &badges() const { return m_badges; }
    QString restartIcon() const;
    Wording restartTooltip() const;
    bool showUpdateBadge() const { return m_badges.update; }
    QString problemIcon() const;
    QString problemLabel() const { return problemBadgeLabel(m_badges.problem); }
    bool problemIsError() const { return m_badges.problem == FilesetBadges::Problem::error; }
    Wording problemTooltip() const;
    Wording failureReason() const { return m_failureReason; }
    bool failed() const { return m_failed; }
    bool primaryBorder() const { return m_badges.update; }

Q_SIGNALS:
    void filesetChanged();
    void badgesChanged();

private:
    void updateBadges();

    FilesetValue m_fileset;
    QVariant m_filesetVariant;
    QString m_plainDescription;
    FilesetBadges m_badges;
    Wording m_failureReason;
    bool m_failed = false;
    QMetaObject::Connection m_trackerConnection;
};

} // namespace kiosk
