#pragma once

#include <QByteArrayView>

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

// Before the first window: when OpenGL would be drawn by a software rasterizer (a virtual
// machine or remote session without a GPU, a virtual display), Qt Quick draws with its own
// software renderer instead. A software OpenGL keeps its compiled shader pipelines, its
// buffers and every texture in the process's memory, about 40 MB for the kiosk's window,
// and repaints the whole window for every frame; the software renderer repaints only what
// changed. A choice made in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept, and
// nothing is asked where Qt Quick would not draw with OpenGL anyway. Needs a QGuiApplication.
void chooseSceneGraphBackend();

} // namespace kiosk
