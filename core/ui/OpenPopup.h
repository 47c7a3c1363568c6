#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace core {

// A panel that pops open when enabled and shrinks away when disabled.
class OpenPopup : public engine::Cloneable<OpenPopup> {
public:
    // The last enabled one.
    static OpenPopup* instance() { return s_instance.get(); }

    // What the disable handler hides; its root object when not set.
    engine::Ref<engine::GameObject> penal;

    // Shrinks a showing panel to zero in 0.2 s (back-in) and hides it; 0.2 s later its scale is back to 1,
    // unless the panel is named "backpanel".
    void closePanel(engine::GameObject* panelToClose);
    // Shrinks the panel to zero in 0.2 s (back-in), then hides it at scale 1.
    void onCloseObject(engine::GameObject* _Penal);
    // The disable handler: logs the root's name, shrinks this object away in 0.2 s (back-in), then hides
    // Penal (or the root). Screens also call it directly.
    void OnDisable();

protected:
    void declareFields(engine::FieldList& fields) override;
    // Becomes the instance; from scale zero, after 0.2 s grows to scale 1 in 0.2 s (back-out).
    void onEnable() override;
    void onDisable() override { OnDisable(); }

private:
    static inline engine::Ref<OpenPopup> s_instance;
};

} // namespace core
