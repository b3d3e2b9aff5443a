// The management server's web calls of TessdServerApi. The client credential and its
// transport are in place (handleSecurity, HttpClient); the requests themselves are made by
// the web client, which is not part of this build yet, so each call fails plainly instead
// of waiting for ever.

#include "api/desktop/tessd_server_api.h"

namespace kiosk {

namespace {
[[noreturn]] void webCallsMissing()
{
    throw ServerApiException(QStringLiteral("The management server's web calls are not available in this build"));
}
} // namespace

QCoro::Task<VppInvitesModel> TessdServerApi::getVppInvites(CancelTokenPtr)
{
    webCallsMissing();
    co_return VppInvitesModel{};
}

QCoro::Task<OrganizationInformationModel> TessdServerApi::getOrganizationInformation()
{
    webCallsMissing();
    co_return OrganizationInformationModel{};
}

QCoro::Task<InformationScreenModel> TessdServerApi::getGeneralInformation(CancelTokenPtr)
{
    webCallsMissing();
    co_return InformationScreenModel{};
}

} // namespace kiosk
