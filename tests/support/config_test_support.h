// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/desktop/tessd_app_configuration.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace kiosk {

// Readable QCOMPARE output for configuration records (found by argument lookup).
char *toString(const TessdAppConfiguration &configuration);

} // namespace kiosk

namespace kiosk::test {

// Small daemon configuration files for tests.
using PlistEntries = std::vector<std::pair<QString, QVariant>>;

// An XML property list with the usual declaration and DOCTYPE around the given body
// (for example "<dict>...</dict>").
QByteArray xmlPlist(const QByteArray &body);

// A binary property list made with libplist: a dictionary of the entries (QString gives a
// string, qint64 or int an integer, double a real, bool a truth value, QVariantList an array),
// or with asArray a top-level array of the values.
QByteArray binaryPlist(const PlistEntries &entries, bool asArray = false);

// The same entries as an XML property list.
QByteArray xmlPlistOf(const PlistEntries &entries);

// Writes the bytes to the path in place (truncating); false when that failed.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace kiosk::test
