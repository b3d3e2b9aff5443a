// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// A minimal kiosk side for the simulator's tests: one connection to the daemon port,
// reading envelopes with the kiosk's own frame parser and records, sending with its writer.

#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "utils/json_reader.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpSocket>

#include <functional>
#include <optional>

namespace kiosk::test {

class SimTestClient : public QObject {
public:
    explicit SimTestClient(quint16 port)
    {
        transformer.bind(&socket);
        connect(&transformer, &TessdKioskMessageTransformer::messageReceived, this,
                [this](const simdjson::dom::object &object) {
                    try {
                        received.append(MsgWrapper::fromJson(object));
                    } catch (const JsonTypeError &error) {
                        readErrors.append(error.toString());
                    }
                },
                Qt::DirectConnection);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    void send(const MsgWrapper &message) { socket.write(encodeFrame(message.toJson())); }

    static MsgWrapper envelope(MsgType type)
    {
        MsgWrapper message;
        message.msgType = type;
        return message;
    }

    // The latest controller state, if any arrived.
    std::optional<ControllerState> lastState() const
    {
        for (auto it = received.crbegin(); it != received.crend(); ++it) {
            if (it->msgType == MsgType::controllerState && it->controllerState)
                return it->controllerState;
        }
        return std::nullopt;
    }

    const KioskFileset *filesetIn(const ControllerState &state, std::int64_t revisionId) const
    {
        for (const KioskFileset &fileset : state.fileset) {
            if (fileset.filesetRevisionId == revisionId)
                return &fileset;
        }
        return nullptr;
    }

    // The statuses a fileset went through in the states received, without repeats.
    QList<KioskFilesetStatus> statusHistory(std::int64_t revisionId) const
    {
        QList<KioskFilesetStatus> history;
        for (const MsgWrapper &message : received) {
            if (!message.controllerState)
                continue;
            if (const KioskFileset *fileset = filesetIn(*message.controllerState, revisionId)) {
                if (history.isEmpty() || history.last() != fileset->status)
                    history.append(fileset->status);
            }
        }
        return history;
    }

    std::optional<KioskFileset> currentFileset(std::int64_t revisionId) const
    {
        const std::optional<ControllerState> state = lastState();
        if (!state)
            return std::nullopt;
        const KioskFileset *fileset = filesetIn(*state, revisionId);
        return fileset ? std::optional(*fileset) : std::nullopt;
    }

    qsizetype count(MsgType type) const
    {
        return std::count_if(received.cbegin(), received.cend(), [type](const MsgWrapper &m) { return m.msgType == type; });
    }

    QTcpSocket socket;
    TessdKioskMessageTransformer transformer;
    QList<MsgWrapper> received;
    QStringList readErrors;
};

} // namespace kiosk::test
