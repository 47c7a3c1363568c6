#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

class GameObject;

// A panel that pops open when enabled and shrinks away when disabled.
class OpenPopup : public Cloneable<OpenPopup> {
public:
    // The last enabled one.
    static OpenPopup* instance() { return s_instance.get(); }

    // What the disable handler hides; its root object when not set.
    Ref<GameObject> Penal;

    // Shrinks a showing panel to zero in 0.2 s (back-in) and hides it; 0.2 s later its scale is back to 1,
    // unless the panel is named "backpanel".
    void ClosePanel(GameObject* panelToClose);
    // Shrinks the panel to zero in 0.2 s (back-in), then hides it at scale 1.
    void OnCloseObject(GameObject* _Penal);
    // The disable handler: logs the root's name, shrinks this object away in 0.2 s (back-in), then hides
    // Penal (or the root). Screens also call it directly.
    void OnDisable();

protected:
    void declareFields(FieldList& fields) override;
    // Becomes the instance; from scale zero, after 0.2 s grows to scale 1 in 0.2 s (back-out).
    void onEnable() override;
    void onDisable() override { OnDisable(); }

private:
    static inline Ref<OpenPopup> s_instance;
};
