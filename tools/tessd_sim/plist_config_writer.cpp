// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "plist_config_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace kiosk::sim {

namespace {

// Frees the whole tree. The dictionary takes over the values set in it, so the nodes made in
// setString and setInteger must not be freed separately.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

void setString(plist_t dict, const char *key, const QString &value)
{
    plist_dict_set_item(dict, key, plist_new_string(value.toUtf8().constData()));
}

void setInteger(plist_t dict, const char *key, int value)
{
    // Ports, levels and intervals are never negative here; libplist stores integers unsigned.
    plist_dict_set_item(dict, key, plist_new_uint(uint64_t(qMax(value, 0))));
}

} // namespace

QByteArray tessdConfigXml(const SimDaemonConfig &config)
{
    PlistPtr dict(plist_new_dict());
    setString(dict.get(), "server", config.server);
    setInteger(dict.get(), "kioskPort", config.kioskPort);
    setInteger(dict.get(), "monitorPort", config.monitorPort);
    setInteger(dict.get(), "primaryPort", config.primaryPort);
    setInteger(dict.get(), "debugLevel", config.debugLevel);
    setInteger(dict.get(), "fileCheckInterval", config.fileCheckInterval);
    setInteger(dict.get(), "tickleInterval", config.tickleInterval);
    // Keys count from 1: the first booster fills booster1 and booster1Port, and a sixth is left
    // out.
    for (int i = 0; i < config.boosters.size() && i < 5; ++i) {
        const QByteArray key = "booster" + QByteArray::number(i + 1);
        setString(dict.get(), key.constData(), config.boosters[i].address);
        setInteger(dict.get(), QByteArray(key + "Port").constData(), config.boosters[i].port);
    }

    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dict.get(), &xml, &length);
    // The bytes are copied because the buffer belongs to libplist's C allocation and is freed
    // next.
    QByteArray result(xml, qsizetype(length));
    std::free(xml);
    return result;
}

QString writeTessdConfig(const QString &path, const SimDaemonConfig &config)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and commit() renames it. A failed write makes commit()
    // fail too, so checking commit() covers both.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(tessdConfigXml(config));
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace kiosk::sim
