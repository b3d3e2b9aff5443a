#include "utils/async/completer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kiosk {

QString CompleterAbandonedError::typeName() const
{
    return QStringLiteral("CompleterAbandonedError");
}

QString CompleterAbandonedError::toString() const
{
    return QStringLiteral("CompleterAbandonedError: the awaited operation was abandoned");
}

namespace detail {

void postToEventLoop(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

} // namespace detail
} // namespace kiosk
