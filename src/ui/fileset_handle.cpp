#include "ui/fileset_handle.h"

#include "ui/images/icon_image_store.h"

namespace kiosk {

FilesetHandle::FilesetHandle(const FilesetModelBase &fileset, QObject *parent)
    : QObject(parent), m_model(fileset), m_iconSource(iconImageSource(fileset))
{
    // Kept by a view longer than the state it came from: the icon text takes its own copy.
    if (m_model.icon)
        m_model.icon = m_model.icon->owned();
    if (m_model.statusModel)
        connect(m_model.statusModel.get(), &FilesetInstallationStatusModel::changed, this,
                &FilesetHandle::statusChanged);
}

FilesetCallback::FilesetCallback(Function function, QObject *parent)
    : QObject(parent), m_function(std::move(function))
{
}

void FilesetCallback::run(FilesetHandle *fileset) const
{
    if (!fileset || !m_function)
        return;
    m_function(fileset->model());
}

} // namespace kiosk
