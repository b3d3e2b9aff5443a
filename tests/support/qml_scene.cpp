// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/qml_scene.h"

#include "app/qml_setup.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QtTest>

namespace kiosk::test {

namespace {

// Checks an item before its children and includes hidden ones, so a test can find an item and
// assert that it is invisible.
QQuickItem *findInTree(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

void collectByName(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // A hidden item ends the walk for its whole subtree, as its children are not visible either.
    if (!item || !item->isVisible())
        return;
    if (QmlScene::accessibleName(item) == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectByName(child, name, found);
}

} // namespace

QmlScene::QmlScene(QSize size)
{
    // Qt Quick Controls takes its style before its QML types are first imported, so this precedes
    // the engine.
    setUpQuickControlsStyle();
    m_view = std::make_unique<QQuickView>();
    prepareQmlEngine(*m_view->engine());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
}

QmlScene::~QmlScene() = default;

QQuickItem *QmlScene::load(const QString &qmlBody)
{
    const QString text = QStringLiteral("import Tessaro.Kiosk\nimport QtQuick\nimport QtQuick.Controls\n"
                                        "import QtQuick.Layouts\nItem {\nobjectName: \"qmlSceneFrame\"\n")
        + qmlBody + QStringLiteral("\n}\n");
    auto *component = new QQmlComponent(m_view->engine(), m_view.get());
    component->setData(text.toUtf8(), QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    if (component->isError()) {
        m_errors = component->errorString();
        return nullptr;
    }
    QObject *object = component->create();
    if (!object) {
        m_errors = component->errorString();
        return nullptr;
    }
    m_view->setContent(component->url(), component, object);
    m_view->show();
    // A window that is not exposed in time leaves a text in errors(), yet the item is still
    // returned.
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        m_errors = QStringLiteral("the window was not shown");
    return root();
}

QQuickItem *QmlScene::root() const
{
    // The frame is the wrapping item; the snippet's own item is its first child. A snippet
    // declaring a non-visual object, such as a Timer, adds no child item and gives null.
    QQuickItem *frame = m_view->rootObject();
    if (!frame || frame->childItems().isEmpty())
        return nullptr;
    return frame->childItems().first();
}

QQuickItem *QmlScene::find(const QString &objectName) const
{
    if (QQuickItem *found = findInTree(m_view->contentItem(), objectName))
        return found;
    // Reaches items that root() owns but that have no place in the visual tree; findChild() does
    // not consider root() itself.
    return root() ? root()->findChild<QQuickItem *>(objectName) : nullptr;
}

QObject *QmlScene::findObject(const QString &objectName) const
{
    if (QQuickItem *item = find(objectName))
        return item;
    return root() ? root()->findChild<QObject *>(objectName) : nullptr;
}

QList<QQuickItem *> QmlScene::findByAccessibleName(const QString &name) const
{
    QList<QQuickItem *> found;
    collectByName(m_view->contentItem(), name, found);
    return found;
}

QString QmlScene::accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

int QmlScene::accessibleRole(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    // -1 stands for a null item or one without an accessibility interface.
    return accessible ? int(accessible->role()) : -1;
}

} // namespace kiosk::test
