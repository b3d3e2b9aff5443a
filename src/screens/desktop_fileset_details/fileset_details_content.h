// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class TranslateTexts;

// What the details body shows of one loaded fileset, worked out once per load: header,
// status row, description (both views, already converted for Qt's rich text) and the
// information items. A reload makes a new one, so the body starts again collapsed.
class FilesetDetailsContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the details screen's state")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString publisher READ publisher CONSTANT)
    // "image://icon/…" for icon bytes, else empty.
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
    Q_PROPERTY(QString iconUrl READ iconUrl CONSTANT)
    // Empty when no restart is needed.
    Q_PROPERTY(QString rebootIcon READ rebootIcon CONSTANT)
    Q_PROPERTY(QString rebootNotice READ rebootNotice CONSTANT)

    Q_PROPERTY(bool hasStatus READ hasStatus CONSTANT)
    // "information", "error" or "installed".
    Q_PROPERTY(QString statusKind READ statusKind CONSTANT)
    Q_PROPERTY(QString statusIcon READ statusIcon CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)

    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool isLong READ isLong CONSTANT)
    Q_PROPERTY(bool isHtml READ isHtml CONSTANT)
    // Rich text of the whole description and of the collapsed cut (HTML descriptions only).
    Q_PROPERTY(QString fullHtml READ fullHtml CONSTANT)
    Q_PROPERTY(QString collapsedHtml READ collapsedHtml CONSTANT)
    // The description as a screen reader reads it.
    Q_PROPERTY(QString readableDescription READ readableDescription CONSTANT)
    // Plain descriptions: what the full and the collapsed view lay out. A text longer than
    // maxShownDescription is cut there and ends in "…" (laying out megabytes of text held
    // the window for seconds); copyDescription() gives the whole of it.
    Q_PROPERTY(QString shownDescription READ shownDescription CONSTANT)
    Q_PROPERTY(QString collapsedDescription READ collapsedDescription CONSTANT)
    // What is shown is not the whole description (plain or HTML).
    Q_PROPERTY(bool isCut READ isCut CONSTANT)
    // The links of the whole description, each a map of text and href.
    Q_PROPERTY(QVariantList links READ links CONSTANT)

    // Each a map of icon, label and value.
    Q_PROPERTY(QVariantList informationItems READ informationItems CONSTANT)

public:
    FilesetDetailsContent(const FilesetDetailsModel &model, const TranslateTexts &texts, QObject *parent = nullptr);

    QString title() const { return m_model.title; }
    QString publisher() const { return m_model.publisher.value_or(QString()); }
    QString iconSource() const { return m_iconSource; }
    QString iconUrl() const { return m_model.iconUrl().value_or(QString()); }
    QString rebootIcon() const { return m_rebootIcon; }
    QString rebootNotice() const { return m_rebootNotice; }
    bool hasStatus() const { return !m_statusKind.isEmpty(); }
    QString statusKind() const { return m_statusKind; }
    QString statusIcon() const { return m_statusIcon; }
    QString statusText() const { return m_statusText; }
    QString description() const { return m_model.description; }
    bool isLong() const { return m_isLong; }
    bool isHtml() const { return m_isHtml; }
    QString fullHtml() const { return m_fullHtml; }
    QString collapsedHtml() const { return m_collapsedHtml; }
    QString readableDescription() const { return m_readable; }
    QString shownDescription() const { return m_shown; }
    QString collapsedDescription() const { return m_collapsed; }
    bool isCut() const { return m_isCut; }

    // Puts the whole description, as received, on the clipboard.
    Q_INVOKABLE void copyDescription() const;

    // The characters of a plain description that are laid out; the collapsed view's six
    // lines never need more than collapsedShownLength.
    static constexpr qsizetype maxShownDescription = 64 * 1024;
    static constexpr qsizetype collapsedShownLength = 4096;
    QVariantList links() const { return m_links; }
    QVariantList informationItems() const { return m_informationItems; }

    const FilesetDetailsModel &model() const { return m_model; }

private:
    FilesetDetailsModel m_model;
    QString m_iconSource;
    QString m_rebootIcon;
    QString m_rebootNotice;
    QString m_statusKind;
    QString m_statusIcon;
    QString m_statusText;
    bool m_isLong = false;
    bool m_isHtml = false;
    QString m_fullHtml;
    QString m_collapsedHtml;
    QString m_readable;
    QString m_shown;
    QString m_collapsed;
    bool m_isCut = false;
    QVariantList m_links;
    QVariantList m_informationItems;
};

} // namespace kiosk
