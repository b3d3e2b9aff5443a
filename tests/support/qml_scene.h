// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QList>
#include <QString>

#include <memory>

namespace kiosk::test {

// A window showing one piece of the kiosk's QML, for tests of views and components:
//
//   QmlScene scene;
//   QQuickItem *root = scene.load("BorderedBox { sides: [BorderedBox.Bottom] }");
//   QVERIFY2(root, qPrintable(scene.errors()));
//   scene.find("borderBottom")->isVisible();
//
// The text is one object declaration, placed in an item that fills the window (so
// `anchors.fill: parent` works and sizes not set stay implicit); the file imports
// Tessaro.Kiosk, QtQuick, QtQuick.Controls and QtQuick.Layouts. The engine is prepared as
// the application's is; the window is shown at `size` (offscreen under the tests'
// platform) so layouts and text measurement happen.
class QmlScene {
public:
    explicit QmlScene(QSize size = QSize(800, 600));
    ~QmlScene();

    // The root item, or null (see errors()).
    QQuickItem *load(const QString &qmlBody);
    QQuickItem *root() const;
    QString errors() const { return m_errors; }
    QQmlEngine &engine() { return *m_view->engine(); }
    QQuickView &view() { return *m_view; }

    // The first item in the window (visual tree, depth first) with that objectName; then
    // any object below the root.
    QQuickItem *find(const QString &objectName) const;
    QObject *findObject(const QString &objectName) const;
    // Every visible item in the window whose accessible name is `name`.
    QList<QQuickItem *> findByAccessibleName(const QString &name) const;

    // What a screen reader reads for the item.
    static QString accessibleName(QQuickItem *item);
    static int accessibleRole(QQuickItem *item);

private:
    std::unique_ptr<QQuickView> m_view;
    QString m_errors;
};

} // namespace kiosk::test
