/*
 * Each frame, update() passes the current touches, with the object under each, to the
 * TouchManager, which remembers the fingers between frames. The two pads differ only in how hit()
 * finds that object.
 */
#include "slotkit/TouchPad.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"

namespace slotkit {

void TouchPad::update() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Input::Touch touch = engine::Input::getTouch(i);
        m_manager.feed(touch, hit(touch.position));
    }
}

engine::GameObject* TouchPad::hit(const QPointF& screenPoint) const {
    return engine::EventSystem::raycast(screenPoint);
}

engine::GameObject* TouchPadS::hit(const QPointF& screenPoint) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera there is no ray to cast, so the finger counts as over nothing.
    if (!camera)
        return nullptr;
    const std::optional<engine::RaycastHit> found =
        engine::Physics::raycast(camera->screenPointToRay(screenPoint));
    return found ? found->gameObject() : nullptr;
}

} // namespace slotkit
