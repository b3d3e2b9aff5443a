// The queries of TessdServerApi that are answered from the latest controller state.

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/convert_types.h"
#include "data/ui_settings_file.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace kiosk {

QCoro::Task<QList<FilesetModel>> TessdServerApi::getFilesetsList(CancelTokenPtr token)
{
    // The object may be destroyed while the coroutine is suspended; members are touched only after
    // this pointer has been checked.
    const QPointer<TessdServerApi> self(this);
    co_await stateReceivedOrCancelled(std::move(token));
    if (!self)
        throw ServerApiCancelledException();

    QSet<qint64> profileIds;
    QHash<qint64, QString> categoryNames;
    // Without a state both lookups stay empty, yet every entry of m_filesets still gets its model.
    // If two categories share an id, the later name wins.
    if (m_controllerState) {
        for (const ModelProfile &profile : m_controllerState->profiles)
            profileIds.insert(profile.fsId);
        if (m_controllerState->categoryResponse) {
            for (const KioskCategory &category : m_controllerState->categoryResponse->categories)
                categoryNames.insert(category.id, category.name);
        }
    }

    QList<FilesetModel> models;
    models.reserve(m_filesets.size());
    for (const auto &[id, fileset] : m_filesets)
        models.append(kioskFilesetAndStatusToFilesetModel(fileset, installationStatus(id), profileIds, categoryNames));
    co_return models;
}

// Takes no token, so a caller has no way to cancel the wait through one. The list keeps the order
// of the state's categories.
QCoro::Task<QList<FilesetCategoryModel>> TessdServerApi::getCategories()
{
    const QPointer<TessdServerApi> self(this);
    co_await stateReceivedOrCancelled({});
    if (!self)
        throw ServerApiCancelledException();

    QList<FilesetCategoryModel> categories;
    // No state or no category response gives an empty list, not an error.
    if (!m_controllerState || !m_controllerState->categoryResponse)
        co_return categories;
    for (const KioskCategory &category : m_controllerState->categoryResponse->categories) {
        FilesetCategoryModel model;
        model.id = category.id;
        model.name = category.name;
        // A copy: the categories outlive the state they came from.
        model.iconData = category.iconData ? category.iconData->toByteArray() : QByteArray();
        // 0 marks a top-level category; any other value, -1 for a missing key included,
        // is taken as the parent's id.
        if (category.parentId != 0)
            model.parentId = category.parentId;
        categories.append(std::move(model));
    }
    co_return categories;
}

QCoro::Task<FilesetDetailsModel> TessdServerApi::getFilesetDetails(qint64 filesetRevisionId, CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    co_await stateReceivedOrCancelled(std::move(token));
    if (!self)
        throw ServerApiCancelledException();
    // Looked up only after the wait, and used with no suspension in between, because the map can
    // change while the coroutine is suspended.
    const KioskFileset *fileset = m_filesets.find(filesetRevisionId);
    if (!fileset)
        throw ServerApiNotFoundException();
    co_return kioskFilesetAndStatusToDetailsModel(*fileset, installationStatus(filesetRevisionId));
}

// Reads the file until a result is cached, then answers from the cache. The defaults are cached as
// well when the file yields nothing, so it is not read again for that reason.
QCoro::Task<UiSettingsModel> TessdServerApi::getUiSettings()
{
    if (m_uiSettings)
        co_return std::as_const(*m_uiSettings);
    const QPointer<TessdServerApi> self(this);
    const std::optional<UiSettingsModel> fromFile = co_await getUiSettingsFromFile();
    const UiSettingsModel settings = fromFile.value_or(defaultUiSettings());
    // The result no longer depends on this object, so it is still returned when the object is
    // gone; only the caching is skipped.
    if (!self)
        co_return settings;
    // Two calls may both start before anything is cached. The first to finish stores its settings;
    // the second finds them here, drops its own and returns the stored ones, so both callers see
    // the same values.
    if (!m_uiSettings)
        m_uiSettings = settings;
    co_return std::as_const(*m_uiSettings);
}

} // namespace kiosk
