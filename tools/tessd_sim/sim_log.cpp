// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_log.h"

#include <QDateTime>

#include <cstdio>

namespace kiosk::sim {

namespace {
bool g_enabled = true;
}

void simLog(const QString &message)
{
    if (!g_enabled)
        return;
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                             + QStringLiteral(" tessd-sim: ") + message + u'\n')
                                .toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

void setSimLogEnabled(bool enabled)
{
    g_enabled = enabled;
}

} // namespace kiosk::sim
