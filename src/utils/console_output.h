// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/log_output.h"

#include <cstdio>

namespace kiosk {

// Prints every entry to a stream (standard output in the program), wrapped in a colour by
// level when the stream is a terminal.
class ConsoleOutput : public LogOutput {
public:
    // colours: whether to use ANSI colours; by default, whether stream is a terminal.
    explicit ConsoleOutput(std::FILE *stream = stdout);
    ConsoleOutput(std::FILE *stream, bool colours);

    void write(LogLevel level, const QString &entry) override;

    bool usesColours() const { return m_colours; }

    // The escape sequence that starts an entry of this level ("" for INFO).
    static const char *colourFor(LogLevel level);
    static bool supportsAnsi(std::FILE *stream);

private:
    std::FILE *m_stream;
    bool m_colours;
};

} // namespace kiosk
