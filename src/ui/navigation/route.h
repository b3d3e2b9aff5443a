// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kiosk {

// One entry of the navigation stack: a page or a modal dialog, with an optional name.
// What it shows is a QML component or the address of a QML file, made with `properties`.
class Route : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Routes are made by the Navigator")
    // The name, or an empty text for a route without one.
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(bool modal READ isModal CONSTANT)
    // A dialog that a click outside it (or Escape) closes.
    Q_PROPERTY(bool dismissible READ isDismissible CONSTANT)
    // A dialog that dims what is below it (the usual backdrop); false: a transparent one.
    Q_PROPERTY(bool dimmed READ isDimmed CONSTANT)
    Q_PROPERTY(QQmlComponent *component READ component CONSTANT)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    // The item shown for the route, set by the view that shows it.
    Q_PROPERTY(QObject *item READ item WRITE setItem NOTIFY itemChanged)
    // False once the route has left the stack.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    enum class Kind { page, modal };

    Route(Kind kind, const QVariant &content, QVariantMap properties, std::optional<QString> name,
          bool dismissible, QObject *parent = nullptr, bool dimmed = true);

    const std::optional<QString> &name() const { return m_name; }
    QString nameText() const { return m_name.value_or(QString()); }
    Kind kind() const { return m_kind; }
    bool isModal() const { return m_kind == Kind::modal; }
    bool isPage() const { return m_kind == Kind::page; }
    bool isDismissible() const { return m_dismissible; }
    bool isDimmed() const { return m_dimmed; }
    QQmlComponent *component() const { return m_component; }
    QUrl source() const { return m_source; }
    QVariantMap properties() const { return m_properties; }
    QObject *item() const { return m_item; }
    void setItem(QObject *item);
    bool isActive() const { return m_active; }
    // Whether the user closed it (Navigator::dismiss), rather than the program removing it
    // (a redirect home, the locked-device notice, a page going back).
    bool isClosedByUser() const { return m_closedByUser; }

Q_SIGNALS:
    void itemChanged();
    void activeChanged();
    // The route left the stack, with the result it was closed with (if any).
    void popped(const QVariant &result);

private:
    friend class Navigator;
    void markPopped(const QVariant &result);

    Kind m_kind;
    QPointer<QQmlComponent> m_component;
    QUrl m_source;
    QVariantMap m_properties;
    std::optional<QString> m_name;
    bool m_dismissible;
    bool m_dimmed;
    QPointer<QObject> m_item;
    bool m_active = true;
    bool m_closedByUser = false;
};

} // namespace kiosk
