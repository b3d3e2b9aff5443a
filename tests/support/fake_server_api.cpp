// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/fake_server_api.h"

#include "api/awaitable_or_cancelled.h"
#include "api/desktop/link/tessd_api_cancel_token.h"
#include "api/server_api_exception.h"

#include <utility>

namespace kiosk::test {

FakeServerApi::FakeServerApi(QObject *parent) : ServerApi(parent), m_uiSettings(defaultUiSettings())
{
    // Makes device verification succeed by default; a FakeOperation left alone fails with its "not
    // faked" error.
    verify.answer();
}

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

void FakeServerApi::releaseCommands()
{
    // The hold is lifted and the completer detached before anything is completed, so a command
    // started by a resumed waiter neither waits nor meets the used completer. With no command
    // waiting, only the flag changes.
    m_holding = false;
    if (const auto release = std::exchange(m_release, nullptr))
        release->complete();
}

QCoro::Task<void> FakeServerApi::command(QList<qint64> filesetRevisionIds)
{
    requestedFilesets.append(filesetRevisionIds);
    const std::exception_ptr error = m_commandError;
    if (m_holding) {
        if (!m_release)
            m_release = std::make_shared<Completer<void>>();
        // The awaitable keeps the completion alive even if this fake goes first.
        const Awaitable<void> released = m_release->awaitable();
        co_await released;
    }
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<std::optional<QString>> FakeServerApi::installFileset(qint64 filesetRevisionId)
{
    ++installCalls;
    // Named before the co_await: g++ 12 cannot take a braced list inside one.
    QList<qint64> ids;
    ids.append(filesetRevisionId);
    co_await command(std::move(ids));
    co_return std::nullopt;
}

QCoro::Task<void> FakeServerApi::installFilesets(QList<qint64> filesetRevisionIds)
{
    installBatches.append(filesetRevisionIds);
    co_await command(std::move(filesetRevisionIds));
}

QCoro::Task<void> FakeServerApi::uninstallFileset(qint64 filesetRevisionId)
{
    ++uninstallCalls;
    // Named before the co_await: g++ 12 cannot take a braced list inside one.
    QList<qint64> ids;
    ids.append(filesetRevisionId);
    co_await command(std::move(ids));
}

QCoro::Task<void> FakeServerApi::reinstallFileset(qint64 filesetRevisionId)
{
    ++reinstallCalls;
    // Named before the co_await: g++ 12 cannot take a braced list inside one.
    QList<qint64> ids;
    ids.append(filesetRevisionId);
    co_await command(std::move(ids));
}

QCoro::Task<void> FakeServerApi::verifyDevice()
{
    ++verifyCalls;
    return verify.call(nullptr);
}

QCoro::Task<void> FakeServerApi::ackUserNotification(const QString &userName, qint64 messageId)
{
    // Recorded before the failure is thrown, so a test can count refused attempts too.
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
        // Appended before the token is looked at, so a call that was already cancelled still takes
        // up an index.
        m_heldFilesetsLists.append(held);
        const Awaitable<QList<FilesetModel>> answer = held->awaitable();
        // Only the fake holds the completion: a fake destroyed first abandons the wait.
        held.reset();
        // The test answers; a token cancelled before the call fails it at once.
        if (token && token->isCancelled())
            throw ServerApiCancelledException();
        // From here on only the test's answer ends the wait; cancelling the token meanwhile has no
        // effect on it.
        co_return co_await answer;
    }
    if (m_filesetsError)
        std::rethrow_exception(m_filesetsError);
    // A copy: QCoro moves from a non-const lvalue given to co_return.
    co_return std::as_const(m_filesets);
}

bool FakeServerApi::completeFilesetsList(int index, QList<FilesetModel> filesets)
{
    // The index counts held calls in call order, and answered ones stay in the list, so indexes do
    // not shift. With two calls held, completing 1 and then 0 answers the newer one first.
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

QCoro::Task<FilesetDetailsModel> FakeServerApi::getFilesetDetails(qint64 filesetRevisionId, CancelTokenPtr token)
{
    ++filesetDetailsCalls;
    if (m_holdDetails) {
        auto held = std::make_shared<Completer<FilesetDetailsModel>>();
        m_heldDetails.append(held);
        const Awaitable<FilesetDetailsModel> answer = held->awaitable();
        held.reset(); // as above
        // Unlike in getFilesetsList, a token cancelled during the wait ends this call as well.
        co_return co_await awaitableOrCancelled(token, answer);
    }
    // A set error wins over stored details, whichever id is asked for.
    if (m_detailsError)
        std::rethrow_exception(m_detailsError);
    // The first entry with the id is returned, so a later duplicate is never reached.
    for (const FilesetDetailsModel &details : std::as_const(m_details)) {
        if (details.filesetRevisionId == filesetRevisionId)
            co_return details;
    }
    // An id without stored details fails as not found, and so does every id while the list is
    // empty.
    throw ServerApiNotFoundException();
}

bool FakeServerApi::completeFilesetDetails(int index, FilesetDetailsModel details)
{
    // Same index rule as for the filesets lists, counted separately for details.
    if (index < 0 || index >= m_heldDetails.size())
        return false;
    return m_heldDetails.at(index)->complete(std::move(details));
}

bool FakeServerApi::failFilesetDetails(int index, std::exception_ptr error)
{
    if (index < 0 || index >= m_heldDetails.size())
        return false;
    return m_heldDetails.at(index)->completeWithError(std::move(error));
}

void FakeServerApi::holdUserNotifications()
{
    // Holding twice keeps the first gate; replacing it would abandon the calls already waiting
    // there.
    if (!m_notificationsGate)
        m_notificationsGate = std::make_unique<Completer<void>>();
}

void FakeServerApi::releaseUserNotifications()
{
    // Completing comes before the reset because destroying an uncompleted gate would abandon its
    // waiters. Calls made after the reset pass straight through.
    if (m_notificationsGate)
        m_notificationsGate->complete();
    m_notificationsGate.reset();
}

QCoro::Task<GetUserNotificationsResponse> FakeServerApi::getUserNotifications(const QString &userName)
{
    // Logged before the gate, so a test can see that a held request has arrived.
    userNotificationRequests.append(userName);
    if (m_notificationsGate) {
        const Awaitable<void> released = m_notificationsGate->awaitable();
        co_await released;
    }
    // Each queued failure serves one call: with two queued, the first two calls throw and the
    // third gets the notifications. Both are read after the gate, so changes made during a hold
    // still count.
    if (!m_notificationFailures.isEmpty())
        std::rethrow_exception(m_notificationFailures.takeFirst());
    co_return std::as_const(userNotifications);
}

QCoro::Task<DesktopInformationModel> FakeServerApi::getDesktopGeneralInformation(CancelTokenPtr token)
{
    return desktopInformation.call(std::move(token));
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
    // Uses the desktop API's own token class, so cancelling behaves in tests as it does with the
    // daemon.
    return std::make_shared<TessdApiCancelToken>();
}

QCoro::Task<VppInvitesModel> FakeServerApi::getVppInvites(CancelTokenPtr token)
{
    return vppInvites.call(std::move(token));
}

QCoro::Task<OrganizationInformationModel> FakeServerApi::getOrganizationInformation()
{
    // This operation takes no token, so only the answer set by the test can end it.
    return organizationInformation.call(nullptr);
}

QCoro::Task<InformationScreenModel> FakeServerApi::getGeneralInformation(CancelTokenPtr token)
{
    return generalInformation.call(std::move(token));
}

} // namespace kiosk::test
