#pragma once

#include "engine/Ref.h"

#include <vector>

class GameObject;
class Graphic;

namespace Torvik {

// One picture or text of a window with the alpha and activity it had when collected.
struct FaderObject {
    Ref<Graphic> graphic;
    float alpha = 1.0f;
    bool active = true;
};

// The pictures and texts of a window, so the whole window can be faded by one factor.
class FaderObjectsRec {
public:
    // Every graphic under root, inactive ones included.
    void collect(GameObject* root);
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

} // namespace Torvik
