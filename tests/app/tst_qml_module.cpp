// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"
#include "app/qml_setup.h"
#include "l10n/translate.h"
#include "models/fileset_list_model.h"
#include "themes/theme.h"
#include "ui/images/icon_image_store.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The module Tessaro.Kiosk as every program loads it: C++ types registered declaratively
// and QML files from the resources, through one import.
class TestQmlModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importsCppAndQmlTypes()
    {
        QQmlEngine engine;
        kiosk::prepareQmlEngine(engine);
        QQmlComponent component(&engine);
        // Our module is imported before QtQuick, whose transform type Translate would
        // otherwise hide the texts singleton.
        component.setData("import Tessaro.Kiosk\nimport QtQuick\n"
                          "MainWindow { property string text: Translate.cancelButton }\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->objectName(), QStringLiteral("mainWindow"));
        QCOMPARE(object->property("text").toString(), QStringLiteral("Cancel"));
    }

    // QML's singletons must be the very objects C++ drives: a theme change, a pushed route
    // or a queued message from C++ has to reach the views.
    void singletonsAreTheSharedInstances()
    {
        QQmlEngine engine;
        kiosk::prepareQmlEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import Tessaro.Kiosk\nimport QtQml\nQtObject {\n"
                          "  property var theme: Theme\n  property var navigator: Navigator\n"
                          "  property var snackBars: SnackBarQueue\n  property var translate: Translate\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("theme").value<QObject *>(), kiosk::Theme::instance());
        QCOMPARE(object->property("navigator").value<QObject *>(), kiosk::Navigator::instance());
        QCOMPARE(object->property("snackBars").value<QObject *>(), kiosk::SnackBarQueue::instance());
        QCOMPARE(object->property("translate").value<QObject *>(), kiosk::Translate::instance());
        object.reset();
        // The engine must not take them with it.
    }

    // A prepared engine shows the icons the models hand out: their addresses are the shared
    // image store's, so the same bytes anywhere share one address and one decode.
    void modelIconAddressesAreShown()
    {
        QQmlEngine engine;
        kiosk::prepareQmlEngine(engine);
        QImage pixels(6, 4, QImage::Format_ARGB32);
        pixels.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(pixels.save(&buffer, "PNG"));
        kiosk::FilesetModel fileset;
        fileset.filesetRevisionId = 1;
        fileset.icon = kiosk::SharedBytes(png.toBase64());
        kiosk::FilesetListModel model;
        model.setFilesets({fileset});
        const QString address = model.index(0).data(kiosk::FilesetListModel::IconSourceRole).toString();
        QCOMPARE(address, kiosk::IconImageStore::shared().sourceForBase64(kiosk::SharedBytes(png.toBase64())));

        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { asynchronous: true }\n", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        image->setProperty("source", QUrl(address));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(6, 4));
    }
};

QTEST_MAIN(TestQmlModule)
#include "tst_qml_module.moc"
