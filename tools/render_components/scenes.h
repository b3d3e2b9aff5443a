// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace kiosk::render {

// One picture: a piece of QML (one object declaration) drawn in a window of `size`.
// `frame` scenes show the application frame and open `dialog` on it instead.
struct Scene {
    QString name;
    QSize size;
    QString qml;
    // For dialog scenes: the status of the fileset whose report opens the dialog.
    QString reportStatus;
};

QList<Scene> componentScenes();
QList<Scene> dialogScenes();

} // namespace kiosk::render
