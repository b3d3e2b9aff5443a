// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kiosk {

// Qt Quick's defaults that cost memory the window does not need, set before the application
// object unless the environment already sets them: the texture atlas is at most 512 x 512
// instead of the window's size rounded up to powers of two (2048 x 1024, 8 MB of texture
// memory for a 1280 x 800 window, which a software OpenGL keeps in the process's private
// memory). Icons and badges fill a fraction of it; what does not fit becomes a texture of
// its own size.
void applySceneGraphDefaults();

// Whether an OpenGL renderer string (GL_RENDERER) names a rasterizer that draws on the CPU:
// Mesa's llvmpipe and softpipe, its old "Software Rasterizer", OpenSWR. Hardware drivers
// that compile their shaders with LLVM (radeonsi, VMware's SVGA3D) mention "LLVM" too and
// are not software.
bool isSoftwareRasterizer(QByteArrayView renderer);

// How the window's renderer is decided before any OpenGL library is loaded.
enum class SceneGraphDecision {
    keep,      // the environment chose, or Qt Quick would not draw with OpenGL: nothing to do
    software,  // Qt Quick's software renderer, without asking OpenGL
    askOpenGl, // OpenGL's renderer string decides (isSoftwareRasterizer)
};

// On X11 and Wayland a GPU is reached through a DRM render node (/dev/dri/renderD*) or,
// with NVIDIA's own driver, its device files; where there is neither, the desktop's OpenGL
// can only be a software rasterizer, and the software renderer is chosen without loading
// OpenGL to ask (that costs about 30 ms of the start and 11 MB of memory for Mesa and LLVM).
// Elsewhere (a GPU device present, other platforms) OpenGL is asked as before.
SceneGraphDecision decideSceneGraphBackend(bool environmentChooses, bool openGlByDefault, QStringView platformName,
                                           bool gpuDevicePresent);

// Whether `devDirectory` (/dev) holds a DRM render node (dri/renderD*) or an NVIDIA device
// (nvidiactl, nvidia0...).
bool hasGpuDevice(const QString &devDirectory = QStringLiteral("/dev"));

// Before the first window: when OpenGL would be drawn by a software rasterizer (a virtual
// machine or remote session without a GPU, a virtual display), Qt Quick draws with its own
// software renderer instead. A software OpenGL keeps its compiled shader pipelines, its
// buffers and every texture in the process's memory, about 40 MB for the kiosk's window,
// and repaints the whole window for every frame; the software renderer repaints only what
// changed. A choice made in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept, and
// nothing is asked where Qt Quick would not draw with OpenGL anyway. Needs a QGuiApplication.
void chooseSceneGraphBackend();

} // namespace kiosk
