#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch: a click flips it (within a group that does not allow switching off, a click on the
// toggle that is on does nothing). Its graphic (a checkmark) shows while it is on.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    // Calls onValueChanged when the value changes. In a group, turning one on turns the others off; the
    // last toggle on in a group that does not allow switching off stays on.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return m_graphic.get(); }
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);

    Listeners<bool> onValueChanged;

protected:
    void declareFields(FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onPointerClick(PointerEventData& event) override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool m_isOn = true;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

} // namespace engine
