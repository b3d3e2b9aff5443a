// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The daemon link's receive path: bytes in chunks of any size through the frame reader into
// the envelope and every record in it, then each record written back and read again.
//
// Input: one control byte, then the bytes. Bit 0 of the control byte chooses how the bytes
// are framed: 0 takes them as the raw stream (length prefixes and all), 1 takes them as one
// payload that is framed here and sent twice (so that mutated JSON is not lost to a length
// prefix that no longer fits). The other bits choose how often the stream is cut.
//
// Contract checked:
// - the reader delivers the same messages, and fails or not alike, however the stream is cut;
// - reading a message either yields the envelope or fails with one of our errors;
// - an envelope written back reads again without error, to an equal envelope, and writing
//   that one gives the same bytes, in both directions: as the daemon sends (written by the
//   simulator's daemon side, read by the kiosk) and as the kiosk sends (written by the kiosk,
//   read by the simulator's daemon side).

#include "harness.h"

#include "api/desktop/wire/frame_writer.h"
#include "api/desktop/wire/message_transformer.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "daemon_envelope.h"
#include "utils/error.h"

#include <QList>

#include <simdjson.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace kiosk;
using kiosk::fuzz::fuzzCheck;

namespace {

void checkMessage(const simdjson::dom::object &object);

struct Reading {
    QList<QByteArray> messages; // each message as compact JSON
    bool failed = false;
};

// Cuts the stream as the control byte says (or not at all) and feeds it to a fresh reader.
// The records are read where the link reads them: in the slot, from the reader's document.
Reading readInChunks(QByteArrayView stream, std::uint8_t control, bool whole)
{
    Reading reading;
    TessdKioskMessageTransformer transformer;
    QObject::connect(&transformer, &TessdKioskMessageTransformer::messageReceived,
                     [&reading, whole](const simdjson::dom::object &message) {
                         const std::string text = simdjson::minify(message);
                         reading.messages.append(QByteArray(text.data(), qsizetype(text.size())));
                         if (whole)
                             checkMessage(message);
                     });
    QObject::connect(&transformer, &TessdKioskMessageTransformer::errorReceived,
                     [&reading](const std::exception_ptr &, const QString &) { reading.failed = true; });

    // Cut at up to a few hundred places chosen by a small generator seeded with the control
    // byte: enough to split prefixes and payloads everywhere over many inputs, without
    // turning a large state into thousands of one-byte reads.
    static constexpr int cutCounts[] = {1, 2, 3, 5, 8, 32, 128, 512};
    QList<qsizetype> cuts;
    if (!whole && stream.size() > 1) {
        std::uint32_t state = 0x9E3779B9u ^ control;
        for (int i = 0; i < cutCounts[(control >> 1) & 7]; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            cuts.append(1 + qsizetype(state % std::uint32_t(stream.size() - 1)));
        }
        std::sort(cuts.begin(), cuts.end());
    }
    cuts.append(stream.size());
    qsizetype offset = 0;
    for (const qsizetype cut : cuts) {
        if (cut > offset)
            transformer.add(stream.sliced(offset, cut - offset));
        offset = std::max(offset, cut);
    }
    transformer.close();
    return reading;
}

// A compact JSON text as a parsed object; the writers must only ever write objects.
simdjson::dom::object parseWritten(simdjson::dom::parser &parser, const QByteArray &text)
{
    simdjson::dom::object object;
    const simdjson::error_code error =
        parser.parse(text.constData(), size_t(text.size())).get(object);
    fuzzCheck(error == simdjson::SUCCESS, "a written envelope is not a JSON object", QString::fromUtf8(text));
    return object;
}

// The parts of an envelope that the daemon's form carries, as they read once written: a
// "trackingState" text that is no wire text reads as no tracking state, which the writer can
// only write as null, and null reads as untracked. (Every other unknown text reads as a
// value that is written as itself, or as nothing, which null keeps.)
MsgWrapper daemonPart(const MsgWrapper &envelope)
{
    MsgWrapper part(envelope.msgType);
    part.controllerState = envelope.controllerState;
    if (part.controllerState && !part.controllerState->trackingState)
        part.controllerState->trackingState = TrackingState::untracked;
    part.security = envelope.security;
    part.getUserNotificationsResp = envelope.getUserNotificationsResp;
    part.clientStatusResp = envelope.clientStatusResp;
    return part;
}

// The parts of an envelope that the kiosk's form carries.
MsgWrapper kioskPart(const MsgWrapper &envelope)
{
    MsgWrapper part(envelope.msgType);
    part.installReq = envelope.installReq;
    part.uninstallReq = envelope.uninstallReq;
    part.reinstallReq = envelope.reinstallReq;
    part.getUserNotificationsReq = envelope.getUserNotificationsReq;
    part.ackUserNotificationReq = envelope.ackUserNotificationReq;
    part.clientStatusReq = envelope.clientStatusReq;
    return part;
}

template<typename Read, typename Write>
void checkRoundTrip(const MsgWrapper &envelope, Read read, Write write, const char *form)
{
    simdjson::dom::parser parser;
    const QByteArray first = write(envelope);
    MsgWrapper again;
    try {
        again = read(parseWritten(parser, first));
    } catch (const Error &error) {
        fuzzCheck(false, form, u"written envelope does not read again: " + error.toString() + u"\n"
                                   + QString::fromUtf8(first));
    }
    fuzzCheck(again == envelope, form, u"envelope read back differs: " + QString::fromUtf8(first));
    const QByteArray second = write(again);
    fuzzCheck(second == first, form,
              u"writing is not stable:\n" + QString::fromUtf8(first) + u"\n" + QString::fromUtf8(second));
}

void checkMessage(const simdjson::dom::object &object)
{
    std::optional<MsgWrapper> fromDaemon;
    try {
        fromDaemon = MsgWrapper::fromJson(object);
    } catch (const Error &) {
        // A clear error: the link ends the connection with it.
    }
    if (fromDaemon) {
        if (fromDaemon->controllerState)
            (void)fromDaemon->controllerState->toJson(SecretsInJson::masked); // what a log line writes
        checkRoundTrip(
            daemonPart(*fromDaemon), [](const simdjson::dom::object &o) { return daemonPart(MsgWrapper::fromJson(o)); },
            [](const MsgWrapper &e) { return sim::daemonEnvelopeJson(e); }, "daemon form");
    }

    std::optional<MsgWrapper> fromKiosk;
    try {
        fromKiosk = sim::readKioskEnvelope(object);
    } catch (const Error &) {
    }
    if (fromKiosk) {
        checkRoundTrip(
            kioskPart(*fromKiosk), [](const simdjson::dom::object &o) { return kioskPart(sim::readKioskEnvelope(o)); },
            [](const MsgWrapper &e) { return e.toJson(); }, "kiosk form");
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
    if (size < 1)
        return 0;
    const std::uint8_t control = data[0];
    const QByteArrayView rest = kiosk::fuzz::bytesOf(data + 1, size - 1);
    QByteArray stream;
    if (control & 1) {
        const QByteArray frame = encodeFrame(rest);
        stream = frame + frame;
    } else {
        stream = rest.toByteArray();
    }

    const Reading whole = readInChunks(stream, control, true);
    const Reading chunked = readInChunks(stream, control, false);
    fuzzCheck(whole.messages == chunked.messages && whole.failed == chunked.failed,
              "the chunking changes what is read",
              QStringLiteral("%1 messages%2 whole, %3 messages%4 in chunks")
                  .arg(whole.messages.size())
                  .arg(whole.failed ? QStringLiteral(" and an error") : QString())
                  .arg(chunked.messages.size())
                  .arg(chunked.failed ? QStringLiteral(" and an error") : QString()));
    return 0;
}
