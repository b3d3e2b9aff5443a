#include "support/fake_server_api.h"

#include "api/desktop/tessd_api_cancel_token.h"
#include "api/server_api_exception.h"

#include <utility>

namespace kiosk::test {

namespace {

[[noreturn]] void notFaked(const char *operation)
{
    throw ServerApiException(u"not faked: " + QString::fromLatin1(operation));
}

} // namespace

FakeServerApi::FakeServerApi(QObject *parent) : ServerApi(parent), m_uiSettings(defaultUiSettings()) {}

ControllerState FakeServerApi::stateWith(std::optional<bool> connected, std::optional<bool> enrolled)
{
    ControllerState state;
    state.connected = connected;
    state.enrolled = enrolled;
    return state;
}

ConnectionStatus FakeServerApi::connectionStatus() const
{
    return connectionStatusOf(m_state, m_socketConnected);
}

QCoro::Task<void> FakeServerApi::waitForTessdConnection() { co_return; }
QCoro::Task<void> FakeServerApi::disconnectFromTessd() { co_return; }

QCoro::Task<std::optional<QString>> FakeServerApi::installFileset(qint64 filesetRevisionId)
{
    ++installCalls;
    requestedFilesets.append(filesetRevisionId);
    co_return std::nullopt;
}

QCoro::Task<void> FakeServerApi::uninstallFileset(qint64 filesetRevisionId)
{
    ++uninstallCalls;
    requestedFilesets.append(filesetRevisionId);
    co_return;
}

QCoro::Task<void> FakeServerApi::reinstallFileset(qint64 filesetRevisionId)
{
    ++reinstallCalls;
    requestedFilesets.append(filesetRevisionId);
    co_return;
}

QCoro::Task<void> FakeServerApi::verifyDevice()
{
    ++verifyCalls;
    co_return;
}

QCoro::Task<void> FakeServerApi::ackUserNotification(const QString &userName, qint64 messageId)
{
    acks.append({userName, messageId});
    if (ackFailure)
        std::rethrow_exception(ackFailure);
    co_return;
}

QCoro::Task<QList<FilesetModel>> FakeServerApi::getFilesetsList(CancelTokenPtr token)
{
    ++filesetsListCalls;
    if (m_holdFilesetsLists) {
        auto held = std::make_shared<Completer<QList<FilesetModel>>>();
        m_heldFilesetsLists.append(held);
        const Awaitable<QList<FilesetModel>> answer = held->awaitable();
        // The test answers; a token cancelled before the call fails it at once.
        if (token && token->isCancelled())
            throw ServerApiCancelledException();
        co_return co_await answer;
    }
    if (m_filesetsError)
        std::rethrow_exception(m_filesetsError);
    // A copy: QCoro moves from a non-const lvalue given to co_return.
    co_return std::as_const(m_filesets);
}

bool FakeServerApi::completeFilesetsList(int index, QList<FilesetModel> filesets)
{
    if (index < 0 || index >= m_heldFilesetsLists.size())
        return false;
    return m_heldFilesetsLists.at(index)->complete(std::move(filesets));
}

bool FakeServerApi::failFilesetsList(int index, std::exception_ptr error)
{
    if (index < 0 || index >= m_heldFilesetsLists.size())
        return false;
    return m_heldFilesetsLists.at(index)->completeWithError(std::move(error));
}

QCoro::Task<QList<FilesetCategoryModel>> FakeServerApi::getCategories()
{
    ++categoriesCalls;
    co_return std::as_const(m_categories);
}

QCoro::Task<FilesetDetailsModel> FakeServerApi::getFilesetDetails(qint64, CancelTokenPtr)
{
    notFaked("getFilesetDetails");
    co_return FilesetDetailsModel();
}

void FakeServerApi::holdUserNotifications()
{
    if (!m_notificationsGate)
        m_notificationsGate = std::make_unique<Completer<void>>();
}

void FakeServerApi::releaseUserNotifications()
{
    if (m_notificationsGate)
        m_notificationsGate->complete();
    m_notificationsGate.reset();
}

QCoro::Task<GetUserNotificationsResponse> FakeServerApi::getUserNotifications(const QString &userName)
{
    userNotificationRequests.append(userName);
    if (m_notificationsGate) {
        const Awaitable<void> released = m_notificationsGate->awaitable();
        co_await released;
    }
    if (!m_notificationFailures.isEmpty())
        std::rethrow_exception(m_notificationFailures.takeFirst());
    co_return std::as_const(userNotifications);
}

QCoro::Task<DesktopInformationModel> FakeServerApi::getDesktopGeneralInformation(CancelTokenPtr)
{
    notFaked("getDesktopGeneralInformation");
    co_return DesktopInformationModel();
}

QCoro::Task<UiSettingsModel> FakeServerApi::getUiSettings()
{
    co_return std::as_const(m_uiSettings);
}

QCoro::Task<TessdAppConfiguration> FakeServerApi::getConfiguration()
{
    co_return defaultConfiguration();
}

CancelTokenPtr FakeServerApi::newCancelToken()
{
    return std::make_shared<TessdApiCancelToken>();
}

QCoro::Task<VppInvitesModel> FakeServerApi::getVppInvites(CancelTokenPtr token)
{
    vppRequests.append(token);
    if (vppFailure)
        std::rethrow_exception(vppFailure);
    if (!vppInvites)
        notFaked("getVppInvites");
    co_return *std::as_const(vppInvites);
}

QCoro::Task<OrganizationInformationModel> FakeServerApi::getOrganizationInformation()
{
    notFaked("getOrganizationInformation");
    co_return OrganizationInformationModel();
}

QCoro::Task<InformationScreenModel> FakeServerApi::getGeneralInformation(CancelTokenPtr)
{
    notFaked("getGeneralInformation");
    co_return InformationScreenModel();
}

} // namespace kiosk::test
