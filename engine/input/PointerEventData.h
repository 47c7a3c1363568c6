#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <QPointF>

namespace engine {

// One pointer (the mouse or a finger) as the event system tracks it from press to release. Positions are
// screen points (pixels from the bottom-left, y up).
struct PointerEventData {
    int pointerId = 0;
    QPointF position;
    QPointF pressPosition;
    // Travel since the previous event of this pointer; in begin-drag and the first drag event, since the
    // press, so the drag events' deltas add up to the pointer's whole travel.
    QPointF delta;
    // In a scroll event, the wheel's turn in notches (one step of a common mouse wheel is 1), as Qt gives it:
    // y positive when the wheel turns away from the user, x positive towards the left. Positive reads as
    // "towards the start" (the top of a column, the left of a row).
    QPointF scrollDelta;
    // What the pointer is over: the topmost hit target (or collider) and the object that got the press, the
    // drag and the hover.
    Ref<GameObject> hit;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool pressed = false;
    bool dragging = false;
    // Cleared when a drag on another object takes over the press: the release then clicks nothing.
    bool eligibleForClick = false;
};

} // namespace engine
