// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/config_test_support.h"

#include <QFile>
#include <QTest>

#include <plist/plist.h>

#include <cstdlib>

namespace kiosk {

// QTest releases the returned text with delete[], so it must come from QTest::toString, which
// allocates it that way.
char *toString(const TessdAppConfiguration &c)
{
    QString text = QStringLiteral("{server=%1 kioskPort=%2 monitorPort=%3 primaryPort=%4 debugLevel=%5 "
                                  "fileCheckInterval=%6 tickleInterval=%7 boosters=")
                       .arg(c.server)
                       .arg(c.kioskPort)
                       .arg(c.monitorPort)
                       .arg(c.primaryPort)
                       .arg(c.debugLevel)
                       .arg(c.fileCheckInterval)
                       .arg(c.tickleInterval);
    // Boosters a:1 and b:2 end the text with "boosters=[a:1][b:2]}"; an empty list ends it with
    // "boosters=}".
    for (const BoosterConfig &booster : c.boosters)
        text += QStringLiteral("[%1:%2]").arg(booster.address).arg(booster.port);
    return QTest::toString(text + u'}');
}

} // namespace kiosk

namespace kiosk::test {

namespace {

// The caller owns the returned node until it is put into an array or dictionary, which then frees
// it along with itself.
plist_t nodeOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return plist_new_uint(static_cast<uint64_t>(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::QVariantList: {
        plist_t array = plist_new_array();
        // Recursion lets lists nest to any depth, with the same type rules for the inner values.
        for (const QVariant &item : value.toList())
            plist_array_append_item(array, nodeOf(item));
        return array;
    }
    default:
        // qFatal ends the process, so an unsupported type cannot slip into a test file unnoticed
        // and no return is needed here.
        qFatal("binaryPlist: unsupported value type %s", value.typeName());
    }
}

plist_t rootOf(const PlistEntries &entries, bool asArray)
{
    // With asArray the keys are ignored and the values keep the order of the entries.
    plist_t root = asArray ? plist_new_array() : plist_new_dict();
    for (const auto &[key, value] : entries) {
        if (asArray)
            plist_array_append_item(root, nodeOf(value));
        else
            plist_dict_set_item(root, key.toUtf8().constData(), nodeOf(value));
    }
    return root;
}

} // namespace

// The body goes in unescaped, so characters such as & must already be written as entities unless
// the test wants malformed XML.
QByteArray xmlPlist(const QByteArray &body)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n")
        + body + QByteArrayLiteral("\n</plist>\n");
}

QByteArray binaryPlist(const PlistEntries &entries, bool asArray)
{
    plist_t root = rootOf(entries, asArray);
    char *data = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &data, &length);
    // The length is passed explicitly because binary data may contain zero bytes. This copies the
    // buffer, which must happen before it is freed.
    QByteArray bytes(data, qsizetype(length));
    std::free(data);
    plist_free(root);
    return bytes;
}

QByteArray xmlPlistOf(const PlistEntries &entries)
{
    plist_t root = rootOf(entries, false);
    char *data = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &data, &length);
    QByteArray bytes(data, qsizetype(length));
    std::free(data);
    plist_free(root);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A partial write counts as a failure, while empty bytes succeed and leave an empty file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace kiosk::test
