// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace kiosk {

// How one action button of a fileset looks.
struct FilesetActionModel {
    QString label;
    // Path of an icon among the application's assets.
    std::optional<QString> iconAsset;
    std::optional<QColor> iconColor;
    std::optional<QColor> foregroundColor;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> borderColor;
    // A fixed button size; none for the default.
    std::optional<QSizeF> size;
};

// One entry of a split button's menu.
struct SplitButtonModel {
    QString label;
    QString iconAsset;
    std::function<void()> onPressed;
};

} // namespace kiosk
