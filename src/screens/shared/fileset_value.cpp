#include "screens/shared/fileset_value.h"

namespace kiosk {

FilesetValue::FilesetValue(FilesetModel model) : m_model(std::make_shared<const FilesetModel>(std::move(model))) {}

FilesetValue::FilesetValue(const FilesetDetailsModel &model)
{
    FilesetModel entry;
    static_cast<FilesetModelBase &>(entry) = model;
    m_model = std::make_shared<const FilesetModel>(std::move(entry));
}

QString FilesetValue::categoryName() const
{
    return m_model ? m_model->categoryName.value_or(QString()) : QString();
}

QString FilesetValue::typeName() const
{
    return m_model ? filesetTypeName(m_model->type) : QString();
}

QString FilesetValue::statusName() const
{
    return m_model ? filesetStatusName(m_model->status()) : QString();
}

} // namespace kiosk
