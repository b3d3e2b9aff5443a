// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/reporting/fileset_handle.h"

#include "ui/images/icon_image_store.h"

namespace kiosk {

FilesetHandle::FilesetHandle(const FilesetModelBase &fileset, QObject *parent)
    : QObject(parent), m_model(fileset), m_iconSource(iconImageSource(fileset))
{
    // Kept by a view longer than the state it came from: the icon text takes its own copy.
    if (m_model.icon)
        m_model.icon = m_model.icon->owned();
}

QString FilesetHandle::title() const
{
    if (m_added.isEmpty())
        return m_model.title;
    QStringList titles{m_model.title};
    for (const FilesetModelBase &fileset : m_added)
        titles.append(fileset.title);
    return titles.join(QStringLiteral(", "));
}

void FilesetHandle::addFileset(const FilesetModelBase &fileset)
{
    FilesetModelBase copy = fileset;
    if (copy.icon)
        copy.icon = copy.icon->owned();
    m_added.append(std::move(copy));
    Q_EMIT titleChanged();
}

QList<FilesetModelBase> FilesetHandle::models() const
{
    QList<FilesetModelBase> models{m_model};
    models.append(m_added);
    return models;
}

FilesetCallback::FilesetCallback(Function function, QObject *parent)
    : QObject(parent), m_function(std::move(function))
{
}

void FilesetCallback::run(FilesetHandle *fileset) const
{
    if (!fileset || !m_function)
        return;
    for (const FilesetModelBase &model : fileset->models())
        m_function(model);
}

} // namespace kiosk
