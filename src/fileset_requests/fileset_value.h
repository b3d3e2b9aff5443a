// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace kiosk {

// The fileset a view's controller was given: one immutable view model shared by the
// controller's copies. QML hands it over as the QVariant holding a FilesetModel that every
// screen has (the catalog list's "fileset" role, the details screen's list entry).
//
// The status is not copied: it lives in the fileset's request object (statusModel), which
// the controllers follow.
class FilesetValue {
public:
    FilesetValue() = default;
    explicit FilesetValue(FilesetModel model);

    // Invalid for anything but a FilesetModel.
    static FilesetValue fromVariant(const QVariant &value);

    bool isValid() const { return bool(m_model); }
    // Only for a valid value.
    const FilesetModel &model() const { return *m_model; }
    // The model when valid, else null.
    const FilesetModel *get() const { return m_model.get(); }

    qint64 filesetRevisionId() const { return m_model ? m_model->filesetRevisionId : -1; }
    QString title() const { return m_model ? m_model->title : QString(); }
    QString description() const { return m_model ? m_model->description : QString(); }
    QString categoryName() const;

    // Whether `other` shows the same fileset the same way: the same revision and tracker and
    // equal fields (a list hands over a fresh copy of an unchanged model on every change of
    // its row).
    bool sameAs(const FilesetValue &other) const;

private:
    std::shared_ptr<const FilesetModel> m_model;
};

} // namespace kiosk
