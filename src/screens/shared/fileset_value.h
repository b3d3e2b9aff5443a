#pragma once

#include "models/fileset_model.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kiosk {

// A fileset view model as QML passes it around: from a list model's "fileset" role to a
// card, from a card to its action group, from the details screen to its actions. Copies
// share one immutable model, so handing it from binding to binding costs nothing. The
// status is not a property of its own: it lives in the fileset's tracker (statusModel),
// which the C++ states that take a filesetValue follow.
//
// A details model is carried as a list entry without a category.
class FilesetValue {
    Q_GADGET
    QML_VALUE_TYPE(filesetValue)
    Q_PROPERTY(bool valid READ isValid)
    Q_PROPERTY(qint64 filesetRevisionId READ filesetRevisionId)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString description READ description)
    // The category's name; empty when there is none.
    Q_PROPERTY(QString categoryName READ categoryName)
    Q_PROPERTY(QString type READ typeName)
    // The current status's member name ("installed"), read at the time of the call.
    Q_PROPERTY(QString status READ statusName)
    Q_PROPERTY(bool isVpp READ isVpp)

public:
    FilesetValue() = default;
    explicit FilesetValue(FilesetModel model);
    explicit FilesetValue(const FilesetDetailsModel &model);

    bool isValid() const { return bool(m_model); }
    // Only for a valid value.
    const FilesetModel &model() const { return *m_model; }
    // The model when valid, else null.
    const FilesetModel *get() const { return m_model.get(); }

    qint64 filesetRevisionId() const { return m_model ? m_model->filesetRevisionId : -1; }
    QString title() const { return m_model ? m_model->title : QString(); }
    QString description() const { return m_model ? m_model->description : QString(); }
    QString categoryName() const;
    QString typeName() const;
    QString statusName() const;
    bool isVpp() const { return m_model && m_model->isVpp; }

    // The same model (not merely an equal one).
    friend bool operator==(const FilesetValue &a, const FilesetValue &b) { return a.m_model == b.m_model; }

private:
    std::shared_ptr<const FilesetModel> m_model;
};

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::FilesetValue)
