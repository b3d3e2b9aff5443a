/*
 * Builds the error text for unopened addresses, with the virtual typeName() naming the concrete
 * kind.
 */
#include "services/open_url_service.h"

namespace kiosk {

QString OpenUrlServiceException::toString() const
{
    return typeName() + u": " + m_reason + u": " + m_url;
}

} // namespace kiosk
