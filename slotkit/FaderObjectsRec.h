#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Graphic;
} // namespace engine

namespace slotkit {

// One picture or text of a window with the alpha and activity it had when collected.
struct FaderObject {
    engine::Ref<engine::Graphic> graphic;
    float alpha = 1.0f;
    bool active = true;
};

// The pictures and texts of a window, so the whole window can be faded by one factor.
class FaderObjectsRec {
public:
    // Every graphic under root, inactive ones included.
    void collect(engine::GameObject* root);
    bool isEmpty() const { return m_objects.empty(); }
    const std::vector<FaderObject>& objects() const { return m_objects; }

    // Each graphic shows its collected alpha times factor.
    void setFactor(float factor) const;
    // Back to the collected activity.
    void restoreActivity() const;
    void deactivate() const;

private:
    std::vector<FaderObject> m_objects;
};

} // namespace slotkit
