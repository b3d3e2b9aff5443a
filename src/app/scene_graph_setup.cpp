// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/scene_graph_setup.h"

#include "utils/logging.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace kiosk {

void applySceneGraphDefaults()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, QByteArrayLiteral("512"));
    }
}

bool isSoftwareRasterizer(QByteArrayView renderer)
{
    const QByteArray name = renderer.toByteArray().toLower();
    for (const char *software : {"llvmpipe", "softpipe", "software rasterizer", "swr"}) {
        qsizetype at = name.indexOf(software);
        while (at >= 0) {
            // Whole words only ("swr" is not part of another name).
            const qsizetype end = at + qsizetype(qstrlen(software));
            // In "mesa swrast" the hit for "swr" at 5 ends at 8, before the letter a, so it is
            // rejected and the search goes on from there.
            const bool wordStart = at == 0 || !QChar::isLetterOrNumber(uchar(name.at(at - 1)));
            const bool wordEnd = end == name.size() || !QChar::isLetterOrNumber(uchar(name.at(end)));
            if (wordStart && wordEnd)
                return true;
            at = name.indexOf(software, end);
        }
    }
    return false;
}

SceneGraphDecision decideSceneGraphBackend(bool environmentChooses, bool openGlByDefault, QStringView platformName,
                                           bool gpuDevicePresent)
{
    if (environmentChooses || !openGlByDefault)
        return SceneGraphDecision::keep;
    const bool desktopPlatform = platformName == u"xcb" || platformName == u"wayland" || platformName.startsWith(u"wayland-");
    if (desktopPlatform && !gpuDevicePresent)
        return SceneGraphDecision::software;
    return SceneGraphDecision::askOpenGl;
}

bool hasGpuDevice(const QString &devDirectory)
{
    const QDir dev(devDirectory);
    if (!dev.entryList({QStringLiteral("nvidiactl"), QStringLiteral("nvidia[0-9]*")}, QDir::System | QDir::Files).isEmpty())
        return true;
    const QDir dri(dev.filePath(QStringLiteral("dri")));
    return !dri.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty();
}

namespace {

QByteArray openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    // The text belongs to OpenGL, so it is copied while the context is still current; null becomes
    // an empty name.
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    QByteArray name(renderer ? renderer : "");
    context.doneCurrent();
    return name;
}

} // namespace

void chooseSceneGraphBackend()
{
    const SceneGraphDecision decision = decideSceneGraphBackend(
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"),
        QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL, QGuiApplication::platformName(), hasGpuDevice());
    if (decision == SceneGraphDecision::keep)
        return;
    if (decision == SceneGraphDecision::software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        logger().i(QStringLiteral("No GPU device here (no /dev/dri/renderD*); the window uses Qt Quick's software renderer"));
        return;
    }
    const QByteArray renderer = openGlRenderer();
    if (isSoftwareRasterizer(renderer)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        logger().i(u"OpenGL is drawn on the CPU here (" + QString::fromUtf8(renderer)
                   + u"); the window uses Qt Quick's software renderer");
    }
}

} // namespace kiosk
