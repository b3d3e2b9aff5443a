// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/frame_buffer.h"
#include "api/desktop/wire/message_parser.h"
#include "utils/logging.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <concepts>
#include <exception>
#include <optional>

namespace kiosk {

// Where a parser sink delivers what it reads: messages in frame order, errors, the end.
template<typename Message>
class MessageSinkOutput {
public:
    virtual ~MessageSinkOutput() = default;
    virtual void addMessage(const Message &message) = 0;
    virtual void addError(const std::exception_ptr &error, const QString &stackTrace) = 0;
    virtual void close() = 0;
};

// The printable form of any error, for log lines.
QString printableError(const std::exception_ptr &error);

// The format-independent half of a frame reader: takes the received bytes in chunks of any
// size and hands every complete frame to its MessageParser, whose messages go to `output`.
//
// The output may close or destroy the sink while it handles a message or an error; the sink
// then stops at once and touches nothing of itself.
template<std::integral Header, typename Message>
class MessageParserSink {
public:
    static constexpr qsizetype headerSize = 4;

    MessageParserSink(MessageSinkOutput<Message> &output, MessageParser<Header, Message> &parser)
        : m_output(output), m_parser(parser)
    {
    }
    virtual ~MessageParserSink()
    {
        if (m_alive)
            *m_alive = false;
    }
    MessageParserSink(const MessageParserSink &) = delete;
    MessageParserSink &operator=(const MessageParserSink &) = delete;

    // Feeds one received chunk.
    void add(QByteArrayView chunk)
    {
        if (m_closed)
            return;
        reserveFor(chunk.size());
        if (m_pendingPayloadSize && qint64(*m_pendingPayloadSize) >= streamingFrameSize)
            m_buffer.appendStreaming(chunk);
        else
            m_buffer.append(chunk);
        process(chunk.size());
    }

    // Feeds a chunk without an intermediate copy: write up to `maxBytes` into the returned
    // space, then call commitAdd with the number written. Behaves exactly like add().
    char *prepareAdd(qsizetype maxBytes)
    {
        reserveFor(maxBytes);
        return m_buffer.appendSpace(maxBytes);
    }
    void commitAdd(qsizetype bytes)
    {
        if (m_closed)
            return;
        m_buffer.commit(bytes);
        process(bytes);
    }

    void addError(const std::exception_ptr &error, const QString &stackTrace)
    {
        if (m_closed)
            return;
        log().v([&error]() -> QString { return u"sink error: " + printableError(error); });
        m_output.addError(error, stackTrace);
    }

    // The end of the stream; bytes of an unfinished frame are dropped.
    void close()
    {
        if (m_closed)
            return;
        log().v(QStringLiteral("sink closed"));
        m_closed = true;
        m_buffer.release();
        m_pendingPayloadSize.reset();
        m_output.close();
    }

    bool isClosed() const { return m_closed; }
    const FrameBuffer &buffer() const { return m_buffer; }

    // Frees the receive buffer when it holds nothing and has grown past a few megabytes (to
    // the size of a large state): called when the link has gone quiet, so that a burst of
    // states reuses its pages but an idle kiosk does not hold a state's size for nothing.
    void releaseIdleBuffer()
    {
        if (m_buffer.isEmpty() && m_buffer.capacity() > keptCapacity)
            m_buffer.release();
    }
    // True while the buffer holds part of a frame (its header, or some of its payload).
    bool hasIncompleteFrame() const { return !m_closed && !m_buffer.isEmpty(); }

    // The largest payload accepted: the largest real controller state (about 180 MB with
    // 50,000 filesets) with room to spare. A larger length prefix is an unreadable frame,
    // never a reason to wait for (or make room for) gigabytes.
    static constexpr qint64 maxPayloadSize = qint64(512) << 20;

protected:
    virtual LogWriter &log() = 0;

private:
    // A frame's announced size is reserved in one go (up to the bound), so that a large state
    // is received into one buffer instead of one grown by copying (64 -> 96 -> 144 -> 216 MB).
    // The pages are only made resident as the bytes arrive.
    static constexpr qsizetype maxUpfrontReserve = qsizetype(maxPayloadSize) + headerSize;
    // Frames from this size on are copied past the cache (see FrameBuffer::appendStreaming).
    static constexpr qint64 streamingFrameSize = qint64(4) << 20;
    // The receive buffer's capacity that releaseIdleBuffer keeps.
    static constexpr qsizetype keptCapacity = qsizetype(1) << 20;

    void reserveFor(qsizetype chunkSize)
    {
        qsizetype total = m_buffer.size() + chunkSize;
        // While a frame is pending the buffer begins with it: make room for all of it at once.
        if (m_pendingPayloadSize && *m_pendingPayloadSize >= 0 && qint64(*m_pendingPayloadSize) <= maxPayloadSize)
            total = std::max(total, std::min(qsizetype(*m_pendingPayloadSize) + headerSize, maxUpfrontReserve));
        m_buffer.reserve(total);
    }

    // Reads the frames now complete. The chunk of `chunkSize` bytes is already at the end of
    // the buffer. The buffer's bytes are read where they lie, with an offset, instead of
    // being moved out; only the unconsumed tail is moved back to the front at the end.
    void process(qsizetype chunkSize)
    {
        LogWriter &logger = log();
        logger.v([chunkSize]() -> QString { return u"received " + QString::number(chunkSize) + u" bytes"; });
        if (m_buffer.size() < headerSize) {
            logger.v(QStringLiteral("not enough data for header"));
            return;
        }
        // Compared with the payload length alone; a frame up to four bytes short is caught below.
        if (m_pendingPayloadSize && m_buffer.size() < qsizetype(*m_pendingPayloadSize)) {
            logger.v(QStringLiteral("not enough data for payload"));
            return;
        }

        AliveGuard guard(*this);
        const char *const block = m_buffer.data();
        const qsizetype length = m_buffer.size();
        qsizetype offset = 0;
        try {
            while (offset < length) {
                const qsizetype remaining = length - offset;
                if (!m_pendingPayloadSize) {
                    if (remaining < headerSize)
                        throw NotEnoughData(QStringLiteral("not enough data for header"));
                    logger.v(QStringLiteral("received header"));
                    m_pendingPayloadSize = m_parser.parseHeader(block + offset);
                }
                const qint64 payloadSize = qint64(*m_pendingPayloadSize);
                if (payloadSize < 0)
                    throw InvalidMessage(u"invalid payload size: " + QString::number(payloadSize));
                if (payloadSize > maxPayloadSize)
                    throw InvalidMessage(u"payload size " + QString::number(payloadSize) + u" exceeds the limit of "
                                         + QString::number(maxPayloadSize) + u" bytes");
                if (remaining < payloadSize + headerSize)
                    throw NotEnoughData(QStringLiteral("not enough data for payload"));
                logger.v(QStringLiteral("received full message"));
                const Message message = m_parser.parseMessage(
                    *m_pendingPayloadSize, PaddedBytes{block + offset + headerSize, qsizetype(payloadSize)});
                // The frame is consumed before it is handed on, so that the state is right
                // whatever the output does.
                m_pendingPayloadSize.reset();
                offset += payloadSize + headerSize;
                m_output.addMessage(message);
                if (!guard.alive || m_closed)
                    return;
            }
            m_buffer.clear();
        } catch (const NotEnoughData &notEnough) {
            logger.v(notEnough.message());
            m_buffer.dropFront(offset);
            // The rest of a frame whose header has come goes into room made for all of it now.
            reserveFor(0);
        } catch (const InvalidMessage &invalid) {
            logger.e(u"Failed to parse message: " + invalid.toString());
            // The bad frame stays at the head of the buffer, its length still pending.
            m_buffer.dropFront(offset);
            m_output.addError(std::current_exception(), QString());
        } catch (...) {
            if (guard.alive && !m_closed)
                m_buffer.dropFront(offset);
            throw;
        }
    }

    // Tells process() whether the output destroyed the sink while it was called.
    struct AliveGuard {
        explicit AliveGuard(MessageParserSink &sink) : sink(sink) { sink.m_alive = &alive; }
        ~AliveGuard()
        {
            if (alive)
                sink.m_alive = nullptr;
        }
        MessageParserSink &sink;
        bool alive = true;
    };

    MessageSinkOutput<Message> &m_output;
    MessageParser<Header, Message> &m_parser;
    FrameBuffer m_buffer;
    std::optional<Header> m_pendingPayloadSize;
    bool m_closed = false;
    bool *m_alive = nullptr; // points into process() while it runs
};

// The sink of this protocol, with its own parser and the "[TESSD] " logger.
class TessdKioskMessageParserSink final : public MessageParserSink<qint32, simdjson::dom::object> {
public:
    explicit TessdKioskMessageParserSink(MessageSinkOutput<simdjson::dom::object> &output);

    const TessdKioskMessageParser &parser() const { return *m_parser; }
    TessdKioskMessageParser &parser() { return *m_parser; }

protected:
    LogWriter &log() override { return *m_logger; }

private:
    // The parser is made before the base class, which holds a reference to it.
    TessdKioskMessageParserSink(MessageSinkOutput<simdjson::dom::object> &output,
                                std::unique_ptr<TessdKioskMessageParser> parser);

    std::unique_ptr<TessdKioskMessageParser> m_parser;
    std::unique_ptr<PrefixLogger> m_logger;
};

} // namespace kiosk
