#include "api/server_api.h"

#include <QMetaMethod>

namespace kiosk {

void ServerApi::addToStreamIfListening(ServerUpdate update)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ServerApi::updated)))
        return;
    QMetaObject::invokeMethod(this, [this, update] { Q_EMIT updated(update); }, Qt::QueuedConnection);
}

} // namespace kiosk
