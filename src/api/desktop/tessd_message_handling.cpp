// What TessdServerApi does with each envelope the daemon sends.

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/missing_message_body.h"

#include "api/desktop/convert_types.h"

#include <memory>
#include <utility>

namespace kiosk {

namespace {
// A state and the fileset map it made obsolete, on their way out.
struct Replaced {
    std::optional<ControllerState> state;
    InsertionOrderedMap<qint64, KioskFileset> filesets;
};

// Gives a daemon answer to the request waiting for its id; an answer nobody waits for (any
// more) is logged with `unmatched` and dropped.
template<typename Response>
void handOverResponse(PendingRequests &requests, LogWriter &log, MsgType type, std::optional<Response> &response,
                      const QString &unmatched)
{
    if (!response)
        throw MissingMessageBody(type);
    const qint64 requestId = response->requestId;
    try {
        requests.handleResponse(requestId, std::move(*response));
    } catch (const RequestNotFoundException &) {
        log.e(unmatched);
    }
}
} // namespace

void TessdServerApi::dispatch(MsgWrapper &&envelope)
{
    switch (envelope.msgType) {
    case MsgType::controllerState:
        if (!envelope.controllerState) {
            m_logger->e(QStringLiteral("Received controllerState message without state, ignoring"));
            return;
        }
        handleControllerState(std::move(envelope));
        return;
    case MsgType::security:
        if (!envelope.security)
            throw MissingMessageBody(envelope.msgType);
        handleSecurity(*envelope.security);
        return;
    case MsgType::getUserNotificationsResp:
        handOverResponse(m_pendingRequests, *m_logger, envelope.msgType, envelope.getUserNotificationsResp,
                         QStringLiteral("Received getUserNotificationsResponse without a pending request, discarding"));
        return;
    case MsgType::newUserNotifications:
        addToStreamIfListening(ServerUpdate::userNotifications);
        return;
    case MsgType::clientStatusResp:
        handOverResponse(m_pendingRequests, *m_logger, envelope.msgType, envelope.clientStatusResp,
                         QStringLiteral("Received clientStatusResponse without a pending request, discarding"));
        return;
    default:
        m_logger->e(u"Received unexpected message type: " + printable(envelope.msgType) + u", ignoring");
        return;
    }
}

void TessdServerApi::handleControllerState(MsgWrapper &&envelope)
{
    if (!envelope.controllerState) {
        m_logger->v(QStringLiteral("Received ControllerState message without state, discarding"));
        return;
    }
    // What the new state replaces is freed only after the update has been queued: releasing a
    // whole catalog of records takes about as long as building the new map, and nobody waits
    // for it. (Its parsed document goes back to the frame reader's pool with it.)
    auto replaced = std::make_shared<Replaced>();
    replaced->state = std::exchange(m_controllerState, std::move(*envelope.controllerState));
    const ControllerState &state = *m_controllerState;
    // Rendering a whole state costs as much as reading it: only when the line is kept.
    m_logger->v([&state]() -> QString {
        return u"Received ControllerState: " + QString::fromUtf8(state.toJson(SecretsInJson::masked));
    });

    // A state sent while the daemon has no link to the server may be partial: it only adds
    // and replaces entries.
    const bool complete = state.connected == true;
    if (complete) {
        replaced->filesets = std::exchange(m_filesets, {});
        m_filesets.reserve(state.fileset.size());
    }

    for (const KioskFileset &fileset : state.fileset) {
        if (complete) {
            m_filesets.insert(fileset.filesetRevisionId, fileset);
        } else {
            // Entries of a partial state may outlive it by many states: they must not keep
            // its whole message in memory through their icons.
            KioskFileset kept = fileset;
            if (kept.kioskInfo.iconData)
                kept.kioskInfo.iconData = kept.kioskInfo.iconData->owned();
            m_filesets.insert(kept.filesetRevisionId, std::move(kept));
        }
        m_logger->v([&fileset]() -> QString {
            return u"Fileset (" + QString::number(fileset.filesetRevisionId) + u", "
                + fileset.kioskInfo.title.value_or(QStringLiteral("null")) + u", " + printable(fileset.status) + u")";
        });
        m_logger->v([&fileset]() -> QString {
            return u"Installability (" + printable(fileset.installability) + u", " + printable(fileset.uninstallability)
                + u", " + printable(fileset.reinstallability) + u")";
        });
        updateStatus(fileset);
    }

    m_stateReceived.complete();
    addToStreamIfListening(ServerUpdate::appList);
    QMetaObject::invokeMethod(this, [replaced = std::move(replaced)]() mutable { replaced.reset(); }, Qt::QueuedConnection);
}

void TessdServerApi::updateStatus(const KioskFileset &fileset)
{
    const ConnectionStatus connection = connectionStatus();
    const auto tracker = installationStatus(fileset.filesetRevisionId);
    if (connection != ConnectionStatus::connected) {
        tracker->resetPendingOperation();
        tracker->setProgress(std::nullopt);
        return;
    }
    FilesetStatus status = toFilesetStatus(fileset.status);
    if (tracker->status() == FilesetStatus::pendingInstallation
        && fileset.status == KioskFilesetStatus::appStoreLicenseAssociated) {
        // The licence arrived while the installation waited for it: ask again, now that it
        // can go ahead. Not waited for; the fileset stays pending.
        installFileset(fileset.filesetRevisionId);
        status = FilesetStatus::pendingInstallation;
    }
    tracker->updateStatus(status, fileset.errorMessage);
    tracker->setProgress(fileset.progress);
}

void TessdServerApi::handleSecurity(const Security &security)
{
    // The credential goes into the web client's transport and nowhere else: not to the log,
    // not to a field of this object.
    if (!m_httpClient.setClientCredential(security.certificate.toUtf8(), security.privateKey.toUtf8()))
        m_logger->w(QStringLiteral("The client credential from tessd holds no usable certificate or key"));
    m_securityReceived.complete();
}

} // namespace kiosk
