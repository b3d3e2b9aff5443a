// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "harness.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kiosk::fuzz {

namespace {

std::unique_ptr<QTemporaryDir> &scratch()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

void initialise(int *argc, char ***argv)
{
    // QCoreApplication keeps a reference to the count: it must outlive the application.
    static int applicationArgc = *argc;
    static QCoreApplication application(applicationArgc, *argv);
    setLogLevel(1000);
}

void initialiseGui(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int applicationArgc = *argc;
    // Never destroyed: a QGuiApplication torn down among the static destructors at exit
    // outlives the thread storage it uses, and the fonts and platform parts it would leave
    // behind would be reported at exit. Kept here, all of it stays reachable.
    static QGuiApplication *application = new QGuiApplication(applicationArgc, *argv);
    (void)application;
    setLogLevel(1000);
}

QString scratchDirectory()
{
    if (!scratch()) {
        // In memory where there is such a file system: rewriting a file on ext4 flushes it to
        // the disk on every close, which would make file readers a hundred times slower.
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        scratch() = std::make_unique<QTemporaryDir>(base + QStringLiteral("/kiosk-fuzz-XXXXXX"));
        fuzzCheck(scratch()->isValid(), "cannot make a scratch directory", scratch()->errorString());
        // Removed at exit also when libFuzzer ends the process with exit().
        std::atexit([] { scratch().reset(); });
    }
    return scratch()->path();
}

void writeScratchFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes.data(), bytes.size()) == bytes.size();
    fuzzCheck(written, "cannot write the scratch file", path + u": " + file.errorString());
}

void fuzzCheck(bool condition, const char *what, const QString &detail)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace kiosk::fuzz
