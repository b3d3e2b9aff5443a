// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/verify_mode.h"

#include "api/desktop/wire/message_parser_sink.h"
#include "api/server_api.h"
#include "app/startup_exception.h"
#include "utils/async/race.h"
#include "utils/logging.h"

#include <QPointer>

namespace kiosk {

namespace {

QCoro::Task<void> sendVerify(ServerApi &api, std::chrono::milliseconds limit)
{
    const QPointer<ServerApi> guard(&api);
    QCoro::Task<void> connected = api.waitForTessdConnection();
    // The limit covers only this wait, not the sending that follows.
    const RaceResult<void> waited = co_await raceWithTimeout(std::move(connected), limit);
    if (!waited)
        throw StartupException(QStringLiteral("failed to connect to tessd"));
    // The daemon API drops a command silently while the link is down, which here would
    // report a command as sent that never was: the link must be up before and after.
    if (!guard || !guard->socketConnected())
        throw StartupException(QStringLiteral("the connection to tessd was lost before the verify command was sent"));
    QCoro::Task<void> sent = guard->verifyDevice();
    co_await std::move(sent);
    if (!guard || !guard->socketConnected())
        throw StartupException(QStringLiteral("the connection to tessd was lost while the verify command was sent"));
}

} // namespace

QCoro::Task<int> runVerifyMode(ServerApi &api, bool silent, LogWriter &log, std::chrono::milliseconds limit)
{
    const QPointer<ServerApi> guard(&api);
    std::exception_ptr failure;
    try {
        QCoro::Task<void> sending = sendVerify(api, limit);
        co_await std::move(sending);
    } catch (...) {
        // C++ does not allow co_await inside a catch handler, so the exception is kept and the
        // link is closed below, after a failure as well.
        failure = std::current_exception();
    }
    if (!failure) {
        if (!silent)
            log.i(QStringLiteral("Verify command sent"));
    } else if (!silent) {
        log.e(u"Could not send verify command: " + printableError(failure));
    }
    if (guard) {
        QCoro::Task<void> closing = guard->disconnectFromTessd();
        co_await std::move(closing);
    }
    co_return failure ? 1 : 0;
}

} // namespace kiosk
