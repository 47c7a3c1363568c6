#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Building canvases for tests: a 1280 x 720 screen, so canvas units are screen pixels with y up from the
// bottom-left corner. Header-only so that it links into no other test.
namespace UiFixture {

inline engine::GameObject* canvas(const QString& name = QStringLiteral("Canvas")) {
    engine::Screen::setSize(QSize(1280, 720));
    engine::GameObject* root =
        engine::GameObject::create(name, nullptr, engine::GameObject::TransformKind::Rect);
    root->addComponent<engine::Canvas>();
    return root;
}

// A rectangle centred at centre (in the parent's rectangle, from its bottom-left corner) of size.
inline engine::GameObject* rect(const QString& name, engine::GameObject* parent, const QPointF& centre,
                                const QSizeF& size) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = object->rectTransform();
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
        engine::Engine::instance().step(1.0f / 60.0f);
}

// A press and release at a screen point, each followed by a frame.
inline void tap(const QPointF& point) {
    engine::Input::pointerDown(point);
    frames();
    engine::Input::pointerUp(point);
    frames();
}

// A press at from, moves in steps to to, and a release, a frame after each.
inline void drag(const QPointF& from, const QPointF& to, int steps = 5) {
    engine::Input::pointerDown(from);
    frames();
    for (int i = 1; i <= steps; ++i) {
        engine::Input::pointerMove(from + (to - from) * (double(i) / steps));
        frames();
    }
    engine::Input::pointerUp(to);
    frames();
}

} // namespace UiFixture
