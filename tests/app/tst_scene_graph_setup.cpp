// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/scene_graph_setup.h"

#include "support/scoped_env.h"

#include <QtTest>

using namespace kiosk;
using namespace kiosk::test;

class TestSceneGraphSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Renderer strings as drivers report them. Several hardware drivers name LLVM, which
    // compiles their shaders; only the rasterizers that draw on the CPU count.
    void softwareRasterizersAreRecognised_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        // The rasterizer's name may stand inside the parentheses of another driver's, so looking
        // at the start of the string is not enough.
        QTest::newRow("zink on llvmpipe") << QByteArray("zink (llvmpipe (LLVM 15.0.6, 256 bits))") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("old swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("OpenSWR") << QByteArray("SWR (LLVM 6.0, 256 bits)") << true;
        QTest::newRow("radeonsi") << QByteArray("AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)")
                                  << false;
        QTest::newRow("VMware SVGA3D") << QByteArray("SVGA3D; build: RELEASE;  LLVM;") << false;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
        QTest::newRow("virgl") << QByteArray("virgl (Mesa Intel(R) Xe Graphics (TGL GT2))") << false;
        // SWR counts as a whole word only: it matches in "SWR (LLVM 6.0, 256 bits)" but not in
        // SWRX.
        QTest::newRow("a word that contains swr") << QByteArray("Example SWRX 9000") << false;
        // An empty renderer string is not taken for software.
        QTest::newRow("none") << QByteArray() << false;
    }
    void softwareRasterizersAreRecognised()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(isSoftwareRasterizer(renderer), software);
    }

    void rendererIsDecidedWithoutOpenGlWhereThereIsNoGpu_data()
    {
        QTest::addColumn<bool>("environmentChooses");
        QTest::addColumn<bool>("openGlByDefault");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("gpuDevice");
        QTest::addColumn<int>("decision");
        const int keep = int(SceneGraphDecision::keep);
        const int software = int(SceneGraphDecision::software);
        const int ask = int(SceneGraphDecision::askOpenGl);
        QTest::newRow("X11 without a GPU device") << false << true << "xcb" << false << software;
        QTest::newRow("Wayland without a GPU device") << false << true << "wayland" << false << software;
        QTest::newRow("Wayland (EGL) without a GPU device") << false << true << "wayland-egl" << false << software;
        QTest::newRow("X11 with a render node: OpenGL is asked") << false << true << "xcb" << true << ask;
        QTest::newRow("Wayland with a render node") << false << true << "wayland" << true << ask;
        QTest::newRow("offscreen: asked as before") << false << true << "offscreen" << false << ask;
        QTest::newRow("eglfs: asked as before") << false << true << "eglfs" << false << ask;
        QTest::newRow("the environment chose") << true << true << "xcb" << false << keep;
        QTest::newRow("not OpenGL anyway") << false << false << "xcb" << false << keep;
    }
    void rendererIsDecidedWithoutOpenGlWhereThereIsNoGpu()
    {
        QFETCH(bool, environmentChooses);
        QFETCH(bool, openGlByDefault);
        QFETCH(QString, platform);
        QFETCH(bool, gpuDevice);
        QFETCH(int, decision);
        QCOMPARE(int(decideSceneGraphBackend(environmentChooses, openGlByDefault, platform, gpuDevice)), decision);
    }

    // Device files as the kernel makes them: a render node, NVIDIA's device, or only a card
    // node and unrelated files.
    void gpuDevicesAreFound_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("found");
        QTest::newRow("render node") << QStringList{"dri/card0", "dri/renderD128"} << true;
        QTest::newRow("NVIDIA") << QStringList{"nvidiactl", "nvidia0"} << true;
        QTest::newRow("card node only") << QStringList{"dri/card0"} << false;
        QTest::newRow("nothing") << QStringList{"null", "zero"} << false;
    }
    void gpuDevicesAreFound()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, found);
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        QVERIFY(QDir(dev.path()).mkpath(QStringLiteral("dri")));
        for (const QString &name : files) {
            QFile file(dev.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(hasGpuDevice(dev.path()), found);
    }

    // The atlas bound is a default: a size given in the environment is kept.
    void atlasSizeKeepsTheEnvironmentsChoice()
    {
        // Both variables are prepared before applySceneGraphDefaults() runs: the width has no size
        // and becomes 512, the height keeps its 2048.
        const ScopedEnv width("QSG_ATLAS_WIDTH", QByteArray());
        const ScopedEnv height("QSG_ATLAS_HEIGHT", QByteArrayLiteral("2048"));
        applySceneGraphDefaults();
        QCOMPARE(qgetenv("QSG_ATLAS_WIDTH"), QByteArrayLiteral("512"));
        QCOMPARE(qgetenv("QSG_ATLAS_HEIGHT"), QByteArrayLiteral("2048"));
    }
};

QTEST_GUILESS_MAIN(TestSceneGraphSetup)
#include "tst_scene_graph_setup.moc"
