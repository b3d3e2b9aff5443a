// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The floor the kiosk's start is measured against: an empty Qt Quick Controls window with
// one label, drawn by Qt Quick's software renderer, nothing else loaded. benchmarks/bench_scale.sh
// times it in the same runs as the kiosk (process start to the label drawn) and reads its
// memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    visible: true
    width: 1280
    height: 800
    Label { anchors.centerIn: parent; text: "Floor"; font.pixelSize: 32 }
}
)"));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
