// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QList>

namespace kiosk {

// Updates that are not installed come first; then titles compared case-insensitively
// (lower-cased, by character code). Negative, zero or positive.
int sortNotInstalledUpdatesToTheTop(const FilesetModel &a, const FilesetModel &b);

// Sorts the catalog by that order. Equal entries keep their order. The sort keys are made
// once per fileset rather than on every comparison.
void sortFilesets(QList<FilesetModel> &filesets);

} // namespace kiosk
