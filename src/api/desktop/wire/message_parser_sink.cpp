// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/message_parser_sink.h"

namespace kiosk {

QString printableError(const std::exception_ptr &error)
{
    if (!error)
        return QStringLiteral("null");
    try {
        std::rethrow_exception(error);
    } catch (const Error &own) {
        return own.toString();
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

TessdKioskMessageParserSink::TessdKioskMessageParserSink(MessageSinkOutput<simdjson::dom::object> &output)
    : TessdKioskMessageParserSink(output, std::make_unique<TessdKioskMessageParser>())
{
}

TessdKioskMessageParserSink::TessdKioskMessageParserSink(MessageSinkOutput<simdjson::dom::object> &output,
                                                         std::unique_ptr<TessdKioskMessageParser> parser)
    : MessageParserSink(output, *parser), m_parser(std::move(parser)),
      m_logger(getPrefixLogger(QStringLiteral("[TESSD] ")))
{
}

} // namespace kiosk
