/*
 * Takes a snapshot of the alpha and activity of the graphics under a window, so fades work from
 * those values and not from what is on screen. collect must run first; the other methods walk its
 * list and skip entries whose reference is null.
 */
#include "core/FaderObjectsRec.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace Torvik {

void FaderObjectsRec::collect(GameObject* root) {
    m_objects.clear();
    if (!root)
        return;
    for (Graphic* graphic : root->getComponentsInChildren<Graphic>(true))
        m_objects.push_back({graphic, graphic->alpha(), graphic->gameObject()->activeSelf()});
}

// Scaling the stored alpha keeps repeated calls from compounding: 0.8 at factor 0.5 shows 0.4, and
// factor 1 brings back 0.8.
void FaderObjectsRec::setFactor(float factor) const {
    for (const FaderObject& object : m_objects)
        if (Graphic* graphic = object.graphic.get())
            graphic->setAlpha(object.alpha * factor);
}

void FaderObjectsRec::restoreActivity() const {
    for (const FaderObject& object : m_objects)
        if (Graphic* graphic = object.graphic.get())
            graphic->gameObject()->setActive(object.active);
}

void FaderObjectsRec::deactivate() const {
    for (const FaderObject& object : m_objects)
        if (Graphic* graphic = object.graphic.get())
            graphic->gameObject()->setActive(false);
}

} // namespace Torvik
