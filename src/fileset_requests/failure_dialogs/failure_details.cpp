// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/failure_dialogs/failure_details.h"

namespace kiosk {

namespace {

// A line break inside a value would start a line that looks like another field.
QString oneLine(QString value)
{
    for (QChar &c : value) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c.category() == QChar::Other_Control)
            c = u' ';
    }
    return value.trimmed();
}

} // namespace

QString failureDetailsText(const FailureDetails &details)
{
    QString text;
    const auto line = [&text](const char *label, const QString &value) {
        text += QLatin1String(label) + QStringLiteral(": ") + oneLine(value) + u'\n';
    };
    line("Fileset", details.title);
    line("Fileset ID", details.filesetId ? QString::number(*details.filesetId) : QStringLiteral("unknown"));
    line("Revision ID", QString::number(details.filesetRevisionId));
    line("Status", details.status);
    line("Status text", details.statusText);
    if (details.daemonError)
        line("Daemon error", *details.daemonError);
    line("Time", details.time.toString(Qt::ISODate));
    line("Kiosk version", details.kioskVersion);
    line("Daemon version", details.daemonVersion.isEmpty() ? QStringLiteral("unknown") : details.daemonVersion);
    line("Device", details.deviceName);
    return text;
}

} // namespace kiosk
