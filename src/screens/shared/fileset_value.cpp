#include "screens/shared/fileset_value.h"

#include "ui/fileset_handle.h"

namespace kiosk {

namespace {

// A card or an action group keeps its value while the list goes on to newer states (an
// unchanged fileset is not handed over again), so the icon text must not be a slice of the
// state it came from: that would keep the whole parsed state alive with it.
std::shared_ptr<const FilesetModel> kept(FilesetModel model)
{
    if (model.icon && model.icon->isSlice())
        model.icon = model.icon->owned();
    return std::make_shared<const FilesetModel>(std::move(model));
}

} // namespace

FilesetValue::FilesetValue(FilesetModel model) : m_model(kept(std::move(model))) {}

FilesetValue::FilesetValue(const FilesetModelBase &model)
{
    FilesetModel entry;
    static_cast<FilesetModelBase &>(entry) = model;
    m_model = kept(std::move(entry));
}

FilesetValue FilesetValue::fromVariant(const QVariant &value)
{
    // The type is tested first because value() on a mismatch returns a default-made model, which
    // would then count as valid.
    if (value.metaType() == QMetaType::fromType<FilesetModel>())
        return FilesetValue(value.value<FilesetModel>());
    if (value.metaType() == QMetaType::fromType<FilesetDetailsModel>())
        return FilesetValue(static_cast<const FilesetModelBase &>(value.value<FilesetDetailsModel>()));
    if (const auto *handle = value.value<FilesetHandle *>())
        return FilesetValue(handle->model());
    return {};
}

QString FilesetValue::categoryName() const
{
    return m_model ? m_model->categoryName.value_or(QString()) : QString();
}

bool FilesetValue::sameAs(const FilesetValue &other) const
{
    // Copies share a pointer and need no field comparison; two invalid values, both null, also
    // match.
    if (m_model == other.m_model)
        return true;
    if (!m_model || !other.m_model)
        return false;
    const FilesetModel &a = *m_model;
    const FilesetModel &b = *other.m_model;
    // A field added to the model must be compared here too, or a change in it goes unnoticed.
    return a.filesetRevisionId == b.filesetRevisionId && a.statusModel == b.statusModel && a.title == b.title
        && a.type == b.type && a.icon == b.icon && a.iconData == b.iconData && a.publisher == b.publisher
        && a.itunesStoreUrl == b.itunesStoreUrl && a.installability == b.installability
        && a.uninstallability == b.uninstallability && a.rebootMode == b.rebootMode
        && a.description == b.description && a.isVpp == b.isVpp && a.categoryName == b.categoryName
        && a.categoryId == b.categoryId;
}

} // namespace kiosk
