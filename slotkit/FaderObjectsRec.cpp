/*
 * Records the graphics under a window once, then sets their alpha and activity from that record.
 * collect() has to run before the other methods have anything to work on, and graphics destroyed
 * since are skipped.
 */
#include "slotkit/FaderObjectsRec.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace slotkit {

void FaderObjectsRec::collect(engine::GameObject* root) {
    m_objects.clear();
    if (!root)
        return;
    for (engine::Graphic* graphic : root->getComponentsInChildren<engine::Graphic>(true))
        m_objects.push_back({graphic, graphic->alpha(), graphic->gameObject()->activeSelf()});
}

void FaderObjectsRec::setFactor(float factor) const {
    // Scales the collected alpha, not the current one, so repeated calls do not add up: 0.5 at
    // factor 0.5 is 0.25 each time.
    for (const FaderObject& object : m_objects)
        if (engine::Graphic* graphic = object.graphic.get())
            graphic->setAlpha(object.alpha * factor);
}

void FaderObjectsRec::restoreActivity() const {
    for (const FaderObject& object : m_objects)
        if (engine::Graphic* graphic = object.graphic.get())
            graphic->gameObject()->setActive(object.active);
}

void FaderObjectsRec::deactivate() const {
    for (const FaderObject& object : m_objects)
        if (engine::Graphic* graphic = object.graphic.get())
            graphic->gameObject()->setActive(false);
}

} // namespace slotkit
