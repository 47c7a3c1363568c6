#pragma once

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Building canvases for tests: a 1280 x 720 screen, so canvas units are screen pixels with y up from the
// bottom-left corner. Header-only so that it links into no other test.
namespace UiFixture {

inline GameObject* canvas(const QString& name = QStringLiteral("Canvas")) {
    Screen::setSize(QSize(1280, 720));
    GameObject* root = GameObject::create(name, nullptr, GameObject::TransformKind::Rect);
    root->addComponent<Canvas>();
    return root;
}

// A rectangle centred at centre (in the parent's rectangle, from its bottom-left corner) of size.
inline GameObject* rect(const QString& name, GameObject* parent, const QPointF& centre, const QSizeF& size) {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    RectTransform* area = object->rectTransform();
    area->setAnchorMin(QVector2D(0.0f, 0.0f));
    area->setAnchorMax(QVector2D(0.0f, 0.0f));
    area->setSizeDelta(QVector2D(float(size.width()), float(size.height())));
    area->setAnchoredPosition(QVector2D(float(centre.x()), float(centre.y())));
    return object;
}

// The screen rectangle (Qt image coordinates, y down) of a canvas object placed by rect() on a root.
inline QRect imageRect(const QPointF& centre, const QSizeF& size) {
    return QRectF(centre.x() - size.width() / 2, 720 - centre.y() - size.height() / 2, size.width(),
                  size.height())
        .toRect();
}

inline void frames(int count = 1) {
    for (int i = 0; i < count; ++i)
        Engine::instance().step(1.0f / 60.0f);
}

// A press and release at a screen point, each followed by a frame.
inline void tap(const QPointF& point) {
    Input::pointerDown(point);
    frames();
    Input::pointerUp(point);
    frames();
}

// A press at from, moves in steps to to, and a release, a frame after each.
inline void drag(const QPointF& from, const QPointF& to, int steps = 5) {
    Input::pointerDown(from);
    frames();
    for (int i = 1; i <= steps; ++i) {
        Input::pointerMove(from + (to - from) * (double(i) / steps));
        frames();
    }
    Input::pointerUp(to);
    frames();
}

} // namespace UiFixture
