#pragma once

#include "engine/scene/Ref.h"

#include <QPointF>

namespace engine {
class GameObject;
}

namespace slotkit {

// One touch event a touch pad gives its targets.
struct TouchPadEventArgs {
    enum class Phase { PointerDown, DragBegin, Drag, DragEnter, DragExit, DragDrop, PointerUp };

    Phase phase = Phase::PointerDown;
    int fingerId = 0;
    // Screen points, y up.
    QPointF position;
    QPointF delta;
    // The object under the finger now, and the one it went down on.
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> source;
};

} // namespace slotkit
