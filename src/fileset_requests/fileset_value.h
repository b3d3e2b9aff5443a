// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace kiosk {

// The fileset a view's controller was given: one immutable view model shared by the
// controller's copies. QML hands it over as a QVariant holding what the screen has: a
// FilesetModel (the catalog list's "fileset" role), a FilesetDetailsModel (the details
// screen) or a FilesetHandle. A details model is kept as a list entry without a category.
//
// The status is not copied: it lives in the fileset's tracker (statusModel), which the
// controllers follow.
class FilesetValue {
public:
    FilesetValue() = default;
    explicit FilesetValue(FilesetModel model);
    explicit FilesetValue(const FilesetModelBase &model);

    // Invalid for anything that is none of the above.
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
