/*
 * Follows each finger from press to release, keeping one record per finger id between calls to
 * feed(). Began creates the record, Moved turns it into a drag and tracks the target below, and
 * Ended erases it and sends the release and drop. Touches without a record are ignored. Targets
 * are looked up again from the stored objects at each call.
 */
#include "slotkit/TouchManager.h"

#include "engine/scene/GameObject.h"
#include "slotkit/TouchPadMessageTarget.h"

#include <cmath>

namespace slotkit {

namespace {
TouchPadMessageTarget* targetOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<TouchPadMessageTarget>() : nullptr;
}
} // namespace

void TouchManager::feed(const engine::Input::Touch& touch, engine::GameObject* hit) {
    using Phase = TouchPadEventArgs::Phase;
    // Of() climbs the parents, so underObject is the target's own object, which may be an ancestor
    // of hit.
    TouchPadMessageTarget* under = TouchPadMessageTarget::Of(hit);
    engine::GameObject* underObject = under ? under->gameObject() : nullptr;
    const auto args = [&](Phase phase, const Finger& finger) {
        return TouchPadEventArgs{phase,       touch.fingerId, touch.position, touch.deltaPosition,
                                 underObject, finger.source};
    };
    if (touch.phase == engine::Input::Touch::Phase::Began) {
        Finger& finger = m_fingers[touch.fingerId];
        finger = Finger{underObject, underObject, touch.position, false};
        if (under)
            under->PointerDown(args(Phase::PointerDown, finger));
        return;
    }
    const auto found = m_fingers.find(touch.fingerId);
    if (found == m_fingers.end())
        return;
    Finger& finger = found->second;
    // A finger that went down on no target drags nothing.
    if (touch.phase == engine::Input::Touch::Phase::Moved && finger.source) {
        const QPointF travel = touch.position - finger.start;
        // Travel is measured from the press point, not from the last frame: a press at (0, 0)
        // moved to (6, 8) has gone 10 and starts the drag.
        if (!finger.dragging && std::hypot(travel.x(), travel.y()) >= DragDistance) {
            finger.dragging = true;
            if (TouchPadMessageTarget* source = targetOf(finger.source))
                source->DragBegin(args(Phase::DragBegin, finger));
        }
        if (!finger.dragging)
            return;
        if (TouchPadMessageTarget* source = targetOf(finger.source))
            source->Drag(args(Phase::Drag, finger));
        // over starts as the source, so leaving it raises DragExit too. Moving onto no target
        // raises only the exit, and over becomes null.
        if (finger.over.get() != underObject) {
            if (TouchPadMessageTarget* left = targetOf(finger.over))
                left->DragExit(args(Phase::DragExit, finger));
            finger.over = underObject;
            if (under)
                under->DragEnter(args(Phase::DragEnter, finger));
        }
        return;
    }
    if (touch.phase != engine::Input::Touch::Phase::Ended)
        return;
    // The finger's record goes first: a target's handler may feed again.
    const Finger ended = finger;
    m_fingers.erase(found);
    if (TouchPadMessageTarget* source = targetOf(ended.source))
        source->PointerUp(args(Phase::PointerUp, ended));
    // Ending on the source itself is no drop; the source hears only PointerUp.
    if (ended.dragging && under && underObject != ended.source.get())
        under->DragDrop(args(Phase::DragDrop, ended));
}

} // namespace slotkit
