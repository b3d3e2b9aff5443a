// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_category_model.h"
#include "models/fileset_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kiosk::test {

// A catalog entry with its own status tracker (already reporting `status`, unless that is
// uninitialized).
FilesetModel makeFileset(qint64 revisionId, const QString &title, FilesetType type = FilesetType::app,
                         FilesetStatus status = FilesetStatus::notInstalled, std::optional<qint64> categoryId = {});

// A category as the daemon API returns it (no children yet).
FilesetCategoryModel makeCategory(qint64 id, const QString &name, std::optional<qint64> parentId = {});

QStringList titlesOf(const QList<FilesetModel> &filesets);

} // namespace kiosk::test
