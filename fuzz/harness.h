// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares. A target states the contract of the code it drives; input
// that breaks it ends the run through fuzzCheck(), which libFuzzer reports as a crash with
// the input saved. Exceptions that are no kiosk::Error are not caught by the targets: an
// uncaught one ends the run the same way.
namespace kiosk::fuzz {

// Once per process, from LLVMFuzzerInitialize: a QCoreApplication (readers use Qt's file
// and text facilities), and the log threshold at its most verbose with no output attached,
// so the messages that are built only when they pass the threshold are built too.
void initialise(int *argc, char ***argv);
// The same with a QGuiApplication on the offscreen platform, for targets that lay out text.
void initialiseGui(int *argc, char ***argv);

// A directory of this process's own, removed at exit, for targets that read files.
QString scratchDirectory();

// Writes the bytes to the path (truncating); ends the run when that fails.
void writeScratchFile(const QString &path, QByteArrayView bytes);

// Ends the run with the message when the condition does not hold.
void fuzzCheck(bool condition, const char *what, const QString &detail = {});

inline QByteArrayView bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace kiosk::fuzz
