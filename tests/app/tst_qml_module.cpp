#include "app/qml_module_import.h"
#include "app/qml_setup.h"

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
};

QTEST_MAIN(TestQmlModule)
#include "tst_qml_module.moc"
