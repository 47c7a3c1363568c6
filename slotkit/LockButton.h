#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace slotkit {

// A lobby button of one slot scene, locked below its level: locked, it shows its lock and takes no press;
// unlocked, a press opens its scene.
class LockButton : public engine::Cloneable<LockButton> {
public:
    QString sceneKey;
    int unlockLevel = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Text> lockText;

    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked);
    void Click();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    bool m_locked = false;
};

} // namespace slotkit
