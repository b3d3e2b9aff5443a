// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/message_parser.h"

#include <QtEndian>

namespace kiosk {

namespace {

// From this size on a message's documents are released when the link goes quiet. A state of a
// thousand filesets (about 3 MB) counts: its index and documents kept for good would be a
// quarter of the window's private memory, and making them again after a quiet spell costs
// less than a frame.
constexpr qsizetype largeMessage = qsizetype(1) << 20;

} // namespace

TessdKioskMessageParser::TessdKioskMessageParser() : m_logger(getPrefixLogger(QStringLiteral("[TESSD] "))) {}

qint32 TessdKioskMessageParser::parseHeader(const char *bytes)
{
    const qint32 size = qFromBigEndian<qint32>(bytes);
    m_logger->v([size]() -> QString { return u"payload size: " + QString::number(size); });
    return size;
}

simdjson::dom::object TessdKioskMessageParser::parseMessage(qint32 payloadSize, PaddedBytes payload)
{
    Q_ASSERT(payload.size == payloadSize);
    Q_UNUSED(payloadSize);
    // Let go of the last document first, so that it counts as free when nothing else holds it.
    m_current.reset();
    const std::shared_ptr<simdjson::dom::document> document = freeDocument();
    m_current = document;
    m_lastLarge = payload.size >= largeMessage;
    reserveFor(*document, size_t(payload.size));
    // One pass checks the UTF-8 and the JSON together, on the bytes where they lie.
    simdjson::dom::element root;
    if (const auto error = m_json.parse_into_document(*document, payload.data, size_t(payload.size), false).get(root))
        fail(QString::fromUtf8(simdjson::error_message(error)));
    simdjson::dom::object object;
    if (root.get(object) != simdjson::SUCCESS)
        fail(QStringLiteral("the top-level JSON value is not an object"));
    return object;
}

void TessdKioskMessageParser::reserveFor(simdjson::dom::document &document, size_t size)
{
    // simdjson sizes the index and the document to the byte for the message at hand, so a
    // state a few bytes longer than the last (a longer status text) would allocate both anew,
    // and fault every page in again. Grown with room to spare, they stay for the next states.
    // Only the pages a message touches become resident: the room costs address space.
    if (size < size_t(largeMessage))
        return;
    const size_t roomy = size + size / 8;
    if (m_json.capacity() < size && m_json.allocate(roomy) != simdjson::SUCCESS)
        fail(QStringLiteral("no memory for the index of a message of %1 bytes").arg(size));
    if (document.capacity() < size && document.allocate(roomy) != simdjson::SUCCESS)
        fail(QStringLiteral("no memory for a document of %1 bytes").arg(size));
}

std::shared_ptr<simdjson::dom::document> TessdKioskMessageParser::freeDocument()
{
    // Single-threaded: a use count of one means only the pool holds the document.
    for (std::shared_ptr<simdjson::dom::document> &pooled : m_pool) {
        if (!pooled)
            pooled = std::make_shared<simdjson::dom::document>();
        if (pooled.use_count() == 1)
            return pooled;
    }
    // Every pooled document is still shared: this one lives only as long as its users.
    return std::make_shared<simdjson::dom::document>();
}

void TessdKioskMessageParser::releaseSpareDocuments()
{
    // Called once the link has gone quiet, long after the last message was delivered: its
    // document counts as spare too, unless something still shares its texts.
    m_current.reset();
    for (std::shared_ptr<simdjson::dom::document> &pooled : m_pool) {
        if (pooled && pooled.use_count() == 1)
            pooled.reset();
    }
    // The parser's own index of a large state is about four times its size (some 700 MB
    // mapped for a state of 178 MB): a fresh parser sizes itself for the next message.
    if (m_json.capacity() >= size_t(largeMessage))
        m_json = simdjson::dom::parser();
}

void TessdKioskMessageParser::fail(const QString &reason)
{
    const QString text = u"Failed to parse message body: " + reason;
    m_logger->e(text);
    throw InvalidMessage(text);
}

} // namespace kiosk
