// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/console_output.h"

#include <QByteArray>

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kiosk {

ConsoleOutput::ConsoleOutput(std::FILE *stream)
    : ConsoleOutput(stream, supportsAnsi(stream))
{
}

ConsoleOutput::ConsoleOutput(std::FILE *stream, bool colours)
    : m_stream(stream)
    , m_colours(colours)
{
}

const char *ConsoleOutput::colourFor(LogLevel level)
{
    // Levels are compared as numbers, so one between Warning and Severe is still magenta, and
    // anything above Severe is bold red.
    const int value = static_cast<int>(level);
    if (value <= static_cast<int>(LogLevel::Fine))
        return "\x1b[2;37m"; // dim light grey
    if (value < static_cast<int>(LogLevel::Warning))
        return "";
    if (value < static_cast<int>(LogLevel::Severe))
        return "\x1b[35m"; // magenta
    if (value == static_cast<int>(LogLevel::Severe))
        return "\x1b[31m"; // red
    return "\x1b[1;31m"; // bold red
}

bool ConsoleOutput::supportsAnsi(std::FILE *stream)
{
    if (!stream || !::isatty(::fileno(stream)))
        return false;
    const char *term = std::getenv("TERM");
    // On a terminal, an unset TERM counts as colour support; only "dumb" rules it out.
    return !term || std::strcmp(term, "dumb") != 0;
}

void ConsoleOutput::write(LogLevel level, const QString &entry)
{
    QByteArray bytes;
    const char *colour = m_colours ? colourFor(level) : "";
    // An empty colour also leaves out the reset sequence, so plain output has no escape codes.
    if (*colour)
        bytes = colour + entry.toUtf8() + "\x1b[0m\n";
    else
        bytes = entry.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_stream);
    std::fflush(m_stream);
}

} // namespace kiosk
