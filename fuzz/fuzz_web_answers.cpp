// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The management server's answers: a body as the HTTP client decodes it, read by the three
// answer readers (VPP invitations, organization texts, general information), and the same
// body as the answer of a failed request, whose "detail" becomes the error's text.
//
// Contract checked: every reader yields its record or fails with one of our errors; a failed
// request always ends in a ServerApiException.

#include "harness.h"

#include "api/device_locked_state.h"
#include "api/handle_request_errors.h"
#include "api/server_api_exception.h"
#include "data/information_screen_model.h"
#include "data/organization_information_model.h"
#include "data/vpp_invites_model.h"

#include <simdjson.h>

using namespace kiosk;

namespace {

template<typename Record>
void read(const HttpResponse &response)
{
    try {
        (void)Record::fromJson(response.object());
    } catch (const Error &) {
        // A clear error: the screen shows that the data could not be loaded.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As readFinishedReply decodes a JSON body.
    HttpResponse response;
    response.url = QUrl(QStringLiteral("https://server.example.org/api/organization_info"));
    response.contentType = "application/json";
    response.body = kiosk::fuzz::bytesOf(data, size).toByteArray();
    response.json = JsonDocument::parse(response.body);

    response.statusCode = 200;
    if (response.json) {
        read<VppInvitesModel>(response);
        read<OrganizationInformationModel>(response);
        read<InformationScreenModel>(response);
    }

    response.statusCode = 500;
    DeviceLockedState locked;
    const HttpClientError failure(HttpClientError::Kind::badStatus, response.url,
                                  QStringLiteral("Internal server error"), response);
    try {
        throwForRequestError(failure, &locked);
    } catch (const ServerApiException &error) {
        (void)error.toString();
    }
    return 0;
}
