/*
 * Works out where a window panel must stand against an area and moves it there. Both rectangles
 * are in world space; the panel's centre is aimed at a target point and its pivot is shifted by
 * the same distance. Custom positions skip this and go through the anchored position.
 */
#include "slotkit/WindowPlacement.h"

#include "engine/scene/RectTransform.h"

namespace slotkit {

QRectF WindowPlacement::worldRect(const engine::RectTransform* transform) {
    const QRectF local = transform->rect();
    // Two opposite corners are enough without rotation; normalized() puts the edges in order if a
    // negative scale swaps them.
    const QVector3D a = transform->transformPoint(QVector3D(float(local.left()), float(local.top()), 0));
    const QVector3D b = transform->transformPoint(QVector3D(float(local.right()), float(local.bottom()), 0));
    return QRectF(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())).normalized();
}

QVector3D WindowPlacement::pivotPositionFor(const engine::RectTransform* panel, const QRectF& area,
                                            Position place) {
    const QVector3D pivot = panel->position();
    const QRectF own = worldRect(panel);
    const QPointF centre = own.center();
    // Where the panel's centre goes; the pivot keeps its offset from the centre.
    QPointF target = centre;
    // Half sizes turn an edge position into a centre position. With area.left() at 0 and a panel
    // 200 wide, LeftMiddleOut puts the centre at x = -100, so the panel's right edge touches the
    // area.
    const double w = own.width() / 2.0, h = own.height() / 2.0;
    switch (place) {
    case Position::LeftMiddleOut:
        target = QPointF(area.left() - w, area.center().y());
        break;
    case Position::RightMiddleOut:
        target = QPointF(area.right() + w, area.center().y());
        break;
    case Position::MiddleBottomOut:
        target = QPointF(area.center().x(), area.top() - h);
        break;
    case Position::MiddleTopOut:
        target = QPointF(area.center().x(), area.bottom() + h);
        break;
    case Position::LeftMiddleIn:
        target = QPointF(area.left() + w, area.center().y());
        break;
    case Position::RightMiddleIn:
        target = QPointF(area.right() - w, area.center().y());
        break;
    case Position::MiddleBottomIn:
        target = QPointF(area.center().x(), area.top() + h);
        break;
    case Position::MiddleTopIn:
        target = QPointF(area.center().x(), area.bottom() - h);
        break;
    case Position::Center:
        target = area.center();
        break;
    // The target stays at the present centre, so the shift is zero.
    case Position::CustomPosition:
    case Position::AsIs:
        break;
    }
    // QRectF's top() is its smaller y, which is the bottom edge in y-up world coordinates.
    return pivot + QVector3D(float(target.x() - centre.x()), float(target.y() - centre.y()), 0);
}

void WindowPlacement::place(engine::RectTransform* panel, const QRectF& area, Position place,
                            const QVector2D& custom) {
    // Leaves the panel untouched.
    if (place == Position::AsIs)
        return;
    if (place == Position::CustomPosition) {
        panel->setAnchoredPosition(custom);
        return;
    }
    panel->setPosition(pivotPositionFor(panel, area, place));
}

} // namespace slotkit
