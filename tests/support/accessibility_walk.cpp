// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/accessibility_walk.h"

#include "themes/legible_color.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace kiosk::test {

namespace {

bool isShown(const QQuickItem *item);

double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1.0;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A name made for code, not for a person: "openVppUserDialog", "clear-search-term".
bool looksLikeKey(const QString &name)
{
    static const QRegularExpression camelCase(QStringLiteral("^[a-z][a-z0-9]*([A-Z][a-z0-9]*)+$"));
    static const QRegularExpression dashed(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)+$"));
    return camelCase.match(name).hasMatch() || dashed.match(name).hasMatch();
}

void walkAccessible(QAccessibleInterface *iface, int depth, QSet<QObject *> &seen, QStringList &problems)
{
    if (!iface || depth > 400)
        return;
    QObject *object = iface->object();
    if (object) {
        if (seen.contains(object))
            return;
        seen.insert(object);
    }
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    const QString name = iface->text(QAccessible::Name);
    auto *item = qobject_cast<QQuickItem *>(object);
    const QString where = describeItem(object);

    if (looksLikeKey(name.trimmed()))
        problems << where + QStringLiteral(": the name is an internal key");
    if (!state.invisible) {
        if (item && !isShown(item))
            problems << where + QStringLiteral(": exposed as showing but not drawn");
        if (state.focusable && !state.disabled) {
            if (role == QAccessible::NoRole)
                problems << where + QStringLiteral(": focusable without a role");
            if (name.trimmed().isEmpty())
                problems << where + QStringLiteral(": focusable without a name");
        }
        if (role == QAccessible::Dialog && name.trimmed().isEmpty())
            problems << where + QStringLiteral(": a dialog without a name");
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walkAccessible(iface->child(i), depth + 1, seen, problems);
}

// The items under `item` in the order they are painted: children below zero first, then the
// item, then the others, each group by z and then by their order.
struct Painted {
    const QQuickItem *item;
    QRectF rect;
    QColor color; // with the item's effective opacity in its alpha
    bool isText;
};

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

void collectPainted(const QQuickItem *item, double opacity, std::vector<Painted> &out)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    opacity *= item->opacity();
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    const auto self = [&] {
        if (item->inherits("QQuickRectangle")) {
            QColor color = item->property("color").value<QColor>();
            color.setAlphaF(float(color.alphaF() * opacity));
            if (color.alpha() > 0)
                out.push_back({item, sceneRect(item), color, false});
        } else if (isTextItem(item)) {
            QColor color = item->property("color").value<QColor>();
            color.setAlphaF(float(color.alphaF() * opacity));
            out.push_back({item, sceneRect(item), color, true});
        }
    };
    bool selfDone = false;
    for (const QQuickItem *child : children) {
        if (!selfDone && child->z() >= 0) {
            self();
            selfDone = true;
        }
        collectPainted(child, opacity, out);
    }
    if (!selfDone)
        self();
}

// Where the glyphs of a text are: the middle of its content, placed by its alignment.
QPointF textMiddle(const QQuickItem *text)
{
    const double width = std::min(text->width(), text->property("contentWidth").toDouble());
    const double height = std::min(text->height(), text->property("contentHeight").toDouble());
    const int h = text->property("horizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    double x = width / 2;
    if (h & Qt::AlignHCenter)
        x = text->width() / 2;
    else if (h & Qt::AlignRight)
        x = text->width() - width / 2;
    double y = height / 2;
    if (v & Qt::AlignVCenter)
        y = text->height() / 2;
    else if (v & Qt::AlignBottom)
        y = text->height() - height / 2;
    return text->mapToScene(QPointF(x, y));
}

// A focus ring below the item that is drawn (a control may hold other controls' rings).
QQuickItem *drawnFocusRingBelow(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("focusRing") && isDrawn(child))
            return child;
        if (QQuickItem *found = drawnFocusRingBelow(child))
            return found;
    }
    return nullptr;
}

void collectTabStops(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab() && isDrawn(item))
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collectTabStops(child, out);
}

// Drawn somewhere, if maybe scrolled out of the window: a screen reader may scroll to it.
bool isShown(const QQuickItem *item)
{
    return item->isVisible() && effectiveOpacity(item) >= 0.01 && item->width() > 0 && item->height() > 0;
}

} // namespace

bool isDrawn(const QQuickItem *item)
{
    if (!item->isVisible() || effectiveOpacity(item) < 0.01 || item->width() <= 0 || item->height() <= 0)
        return false;
    const QQuickWindow *window = item->window();
    if (!window)
        return false;
    return sceneRect(item).intersects(QRectF(0, 0, window->width(), window->height()));
}

QString describeItem(const QObject *object)
{
    if (!object)
        return QStringLiteral("(no object)");
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text = object->objectName() + u' ' + text;
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QObject *>(object))) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty())
            text += QStringLiteral(" \"%1\"").arg(name.left(60));
    }
    return text;
}

QStringList accessibleTreeProblems(QQuickWindow *window)
{
    QStringList problems;
    QSet<QObject *> seen;
    walkAccessible(QAccessible::queryAccessibleInterface(window), 0, seen, problems);
    return problems;
}

QStringList textContrastProblems(QQuickWindow *window)
{
    std::vector<Painted> painted;
    collectPainted(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(),
                   1.0, painted);
    QStringList problems;
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted &text = painted[i];
        if (!text.isText || text.color.alpha() == 0 || !isDrawn(text.item))
            continue;
        const QString shown = text.item->property("text").toString().trimmed();
        if (shown.isEmpty() || text.item->property("contentWidth").toDouble() <= 0)
            continue;
        const QPointF middle = textMiddle(text.item);
        QColor background = window->color();
        for (size_t j = 0; j < i; ++j) {
            const Painted &below = painted[j];
            if (!below.isText && below.rect.contains(middle))
                background = flattenedOver(below.color, background);
        }
        const QFont font = text.item->property("font").value<QFont>();
        const double pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        const double minimum = minimumContrastForText(pixelSize, font.weight() >= QFont::Bold);
        const double ratio = contrastRatio(text.color, background);
        if (ratio + 1e-6 < minimum) {
            problems << QStringLiteral("%1 \"%2\": %3 on %4 is %5:1, below %6:1")
                            .arg(describeItem(text.item), shown.left(40), text.color.name(QColor::HexArgb),
                                 background.name(QColor::HexArgb))
                            .arg(ratio, 0, 'f', 2)
                            .arg(minimum, 0, 'f', 1);
        }
    }
    return problems;
}

QStringList focusRingProblems(QQuickItem *layer)
{
    QList<QQuickItem *> stops;
    collectTabStops(layer, stops);
    QStringList problems;
    for (QQuickItem *stop : std::as_const(stops)) {
        if (!stop->isVisible() || !stop->isEnabled())
            continue; // an earlier focus changed what is shown
        // As a keyboard user reaches it: a control that has the focus already (the first
        // one of a dialog) shows its ring once Tab comes back to it.
        if (stop->hasActiveFocus())
            stop->setFocus(false, Qt::OtherFocusReason);
        stop->forceActiveFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!stop->hasActiveFocus()) {
            problems << describeItem(stop) + QStringLiteral(": does not take the keyboard focus");
            continue;
        }
        if (!drawnFocusRingBelow(stop))
            problems << describeItem(stop) + QStringLiteral(": no focus ring while it has the focus");
    }
    return problems;
}

QQuickItem *popupItemOf(QObject *popup)
{
    auto *item = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

} // namespace kiosk::test
