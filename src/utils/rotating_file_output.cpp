// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/rotating_file_output.h"

#include "utils/log_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kiosk {

RotatingFileOutput::RotatingFileOutput(QString filePath, RotatingFileOptions options)
    : m_path(std::move(filePath))
    , m_options(std::move(options))
{
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(m_options.idleClose);
    m_idleTimer.callOnTimeout([this] { close(); });
}

RotatingFileOutput::~RotatingFileOutput()
{
    close();
}

void RotatingFileOutput::removeSurplusCopies()
{
    // Copies an earlier, longer rotation kept (up to the ten of the unbounded default).
    if (m_options.bounded) {
        for (int n = m_options.keptCopies + 1; n <= 10; ++n)
            QFile::remove(copyPath(n));
    }
}

void RotatingFileOutput::attach()
{
    removeSurplusCopies();
    m_nextCheck = m_options.clock();
    if (QFileInfo(m_path).absoluteDir().exists())
        checkSize();
}

RotatingFileOptions boundedLogFileOptions()
{
    RotatingFileOptions options;
    options.rotateAtSize = 4'000'000;
    options.keptCopies = 4;
    options.bounded = true;
    return options;
}

void RotatingFileOutput::write(LogLevel, const QString &entry)
{
    checkSizeIfDue();
    QByteArray bytes = (entry + u'\n').toUtf8();
    if (m_options.bounded) {
        // One entry alone (a whole controller state at FINEST) may not break the bound.
        static constexpr QByteArrayView cut = "... (entry cut: too long for the log)\n";
        if (bytes.size() > m_options.rotateAtSize / 2) {
            qsizetype keep = qMax<qsizetype>(0, m_options.rotateAtSize / 2 - cut.size());
            // Not inside a UTF-8 sequence.
            while (keep > 0 && (quint8(bytes.at(keep)) & 0xC0) == 0x80)
                --keep;
            bytes.truncate(keep);
            bytes.append(cut);
        }
        rotateBeforeOverflow(bytes.size());
    }
    writeBytes(bytes);
}

void RotatingFileOutput::rotateBeforeOverflow(qsizetype bytes)
{
    const qint64 size = m_file ? m_size : QFileInfo(m_path).size();
    if (size > 0 && size + bytes > m_options.rotateAtSize)
        rotate();
}

void RotatingFileOutput::close()
{
    m_idleTimer.stop();
    if (!m_file)
        return;
    // Move it out first: a close that fails must not leave a half-closed device behind.
    std::unique_ptr<QIODevice> file = std::move(m_file);
    file->close(); // flushes
}

std::unique_ptr<QIODevice> RotatingFileOutput::openForAppend(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        return nullptr;
    return file;
}

void RotatingFileOutput::checkSizeIfDue()
{
    if (m_nextCheck && *m_nextCheck <= m_options.clock())
        checkSize();
}

void RotatingFileOutput::checkSize()
{
    m_nextCheck.reset();
    const QFileInfo info(m_path);
    if (info.exists() && info.size() >= m_options.rotateAtSize)
        rotate();
    // The interval counts from the end of the check, after any rotation.
    m_nextCheck = m_options.clock() + m_options.checkInterval;
}

QString RotatingFileOutput::copyPath(int n) const
{
    return m_path + u'.' + QString::number(n);
}

void RotatingFileOutput::rotate()
{
    for (int n = m_options.keptCopies - 1; n >= 1; --n) {
        if (!QFile::exists(copyPath(n)))
            continue;
        QFile::remove(copyPath(n + 1)); // the oldest copy is lost
        QFile::rename(copyPath(n), copyPath(n + 1));
    }
    removeSurplusCopies();
    QFile::remove(copyPath(1));
    if (!QFile::rename(m_path, copyPath(1))) {
        close();
        QFile::rename(m_path, copyPath(1));
    }
    // The open file is now the first copy; the record below starts a fresh file.
    close();
    LogRecord rotated;
    rotated.level = LogLevel::Info;
    rotated.message = QStringLiteral("Rotated log.");
    rotated.loggerName = QStringLiteral("_");
    rotated.time = logRecordTime();
    writeBytes((formatLogEntry(rotated) + u'\n').toUtf8());
}

bool RotatingFileOutput::writeBytes(const QByteArray &bytes)
{
    if (tryWrite(bytes))
        return true;
    // Once more on a freshly opened file (the old handle may have gone bad).
    close();
    return tryWrite(bytes);
}

bool RotatingFileOutput::tryWrite(const QByteArray &bytes)
{
    if (!m_file) {
        m_file = openForAppend(m_path);
        if (!m_file)
            return false;
        m_size = QFileInfo(m_path).size();
    }
    m_idleTimer.start();
    if (m_file->write(bytes) != bytes.size())
        return false;
    m_size += bytes.size();
    if (auto *file = qobject_cast<QFileDevice *>(m_file.get()))
        return file->flush();
    return true;
}

} // namespace kiosk
