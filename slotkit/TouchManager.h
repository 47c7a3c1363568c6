#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Ref.h"

#include <map>

namespace engine {
class GameObject;
}

namespace slotkit {

class TouchPadMessageTarget;

// Turns each finger's touches into the calls of the targets it reaches: a press on the target it went down
// on, the drag of that target once it has moved past DragDistance (with enter and exit as it crosses targets), the release
// on the target it went down on and, after a drag, the drop on the one it ends over.
class TouchManager {
public:
    static constexpr double DragDistance = 10.0;

    // One frame's touch of a finger with the object under it (or none).
    void feed(const engine::Input::Touch& touch, engine::GameObject* hit);

private:
    struct Finger {
        engine::Ref<engine::GameObject> source;
        engine::Ref<engine::GameObject> over;
        QPointF start;
        bool dragging = false;
    };

    std::map<int, Finger> m_fingers;
};

} // namespace slotkit
