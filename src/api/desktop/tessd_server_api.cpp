#include "api/desktop/tessd_server_api.h"

#include "api/awaitable_or_cancelled.h"
#include "api/desktop/message_transformer.h"
#include "api/desktop/tessd_api_cancel_token.h"

#include <QTcpSocket>

#include <stdexcept>
#include <utility>

namespace kiosk {

TessdServerApi::TessdServerApi(AppConfigurationService *configurationService, QObject *parent)
    : TessdServerApi(configurationService, std::make_unique<IpAddressFinder>(), parent)
{
}

TessdServerApi::TessdServerApi(AppConfigurationService *configurationService,
                               std::unique_ptr<IpAddressFinder> ipAddressFinder, QObject *parent)
    : ServerApi(parent),
      m_logger(getPrefixLogger(QStringLiteral("[TESSD] "))),
      m_configurationService(configurationService),
      m_ipAddressFinder(std::move(ipAddressFinder))
{
    m_retryTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the pause between attempts is three seconds.
    m_retryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_retryWait)
            m_retryWait->complete();
    });
}

TessdServerApi::~TessdServerApi()
{
    // The loop's task may outlive this object by a moment; it checks for that after every wait.
    if (m_transformer)
        m_transformer->disconnect(this);
    if (m_socket)
        m_socket->disconnect(this);
}

void TessdServerApi::init()
{
    if (m_initialized)
        throw std::logic_error("TessdServerApi::init called twice");
    m_initialized = true;
    if (m_configurationService) {
        connect(m_configurationService, &AppConfigurationService::onUpdate, this,
                [this](const TessdAppConfiguration &configuration) { m_configuration = configuration; });
    }
    m_connectionTask.emplace(connectionLoop());
}

QCoro::Task<void> TessdServerApi::waitForTessdConnection()
{
    const Awaitable<void> received = m_stateReceived.awaitable();
    co_await received;
}

QCoro::Task<void> TessdServerApi::disconnectFromTessd()
{
    if (!m_connectionTask)
        co_return;
    const QPointer<TessdServerApi> self(this);
    m_disconnecting = true;
    // Close at once rather than wait for the daemon to speak or hang up.
    if (m_socketConnected)
        endConnection(ReadEnd::stopped);
    else if (m_connectingSocket)
        m_connectingSocket->abort();
    stopWaiting();
    co_await *m_connectionTask;
    if (!self)
        co_return;
    m_connectionTask.reset();
    m_disconnecting = false;
}

ConnectionStatus TessdServerApi::connectionStatus() const
{
    return connectionStatusOf(m_controllerState, m_socketConnected);
}

namespace {
// A wait for one of the link's own completions. When the link goes away first, the
// completion is abandoned; for the waiting screen that is a cancelled wait.
QCoro::Task<void> awaitLinkCompletion(CancelTokenPtr token, Awaitable<void> completion)
{
    try {
        co_await awaitableOrCancelled(std::move(token), std::move(completion));
    } catch (const CompleterAbandonedError &) {
        throw ServerApiCancelledException();
    }
}
} // namespace

QCoro::Task<void> TessdServerApi::stateReceivedOrCancelled(CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    co_await awaitLinkCompletion(std::move(token), m_stateReceived.awaitable());
    if (!self)
        throw ServerApiCancelledException();
    if (m_controllerState && m_controllerState->enrolled == true && m_controllerState->connected == true) {
        if (m_controllerState->lockedStatus == true) {
            m_deviceLockedState.setLocked(true);
            throw ServerApiDeviceLockedException();
        }
        m_deviceLockedState.setLocked(false);
        if (m_controllerState->trackingState == TrackingState::missing)
            throw ServerApiDeviceMissingException();
    }
}

QCoro::Task<void> TessdServerApi::securityReceivedOrCancelled(CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    co_await awaitLinkCompletion(std::move(token), m_securityReceived.awaitable());
    if (!self)
        throw ServerApiCancelledException();
}

// A note for every co_return below that yields a field: QCoro moves from a non-const
// lvalue given to co_return, which would empty the cache. std::as_const makes it a copy.
QCoro::Task<TessdAppConfiguration> TessdServerApi::getConfiguration()
{
    if (m_configuration)
        co_return std::as_const(*m_configuration);
    if (!m_configurationService)
        co_return defaultConfiguration();
    const QPointer<TessdServerApi> self(this);
    const TessdAppConfiguration read = co_await m_configurationService->getConfiguration();
    if (!self)
        co_return read;
    // A change delivered while this read was under way is newer than the read.
    if (!m_configuration)
        m_configuration = read;
    co_return std::as_const(*m_configuration);
}

CancelTokenPtr TessdServerApi::newCancelToken()
{
    return std::make_shared<TessdApiCancelToken>();
}

} // namespace kiosk
