// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_protocol.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdint>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk::sim {

// The daemon's side of the envelope, which the kiosk never reads or writes: the simulator
// reads what the kiosk sends and writes what the daemon sends with the kiosk's own records.

// An envelope the kiosk sent: read as the kiosk reads any envelope (its type and the three
// fileset requests), plus "getUserNotificationsReq", "ackUserNotificationReq" and
// "clientStatusReq". Throws JsonTypeError.
MsgWrapper readKioskEnvelope(const simdjson::dom::object &obj);

// The envelope as the daemon sends it, compact: "msgType", "controllerState", "security",
// "getUserNotificationsResp", "newUserNotifications" (an empty object when that is the type,
// else null), "clientStatusResp"; absent bodies as null.
QByteArray daemonEnvelopeJson(const MsgWrapper &envelope);

// The frame (length prefix and body) of a controller state whose filesets come as their JSON
// texts, in `order`, written into `frame` (whose capacity is kept): the same body as
// daemonEnvelopeJson of the state with those records. `envelope`'s own fileset list is not
// read.
void writeStateFrame(QByteArray &frame, const MsgWrapper &envelope, const QList<std::int64_t> &order,
                     const QHash<std::int64_t, QByteArray> &filesetJson);

} // namespace kiosk::sim
