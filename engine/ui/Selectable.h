#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

#include <QColor>

namespace engine {

// Base of the widgets a player operates (Button, Toggle, Slider, InputField, Dropdown). It tints its target
// graphic by state (disabled, pressed, selected, highlighted, normal, in that precedence) and selects itself
// when pressed while interactable. A widget whose interactable is off, or whose CanvasGroups forbid
// interaction, still takes the hits at its graphics but does nothing with them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    struct ColorBlock {
        QColor normal{255, 255, 255};
        QColor highlighted{245, 245, 245};
        QColor pressed{200, 200, 200};
        QColor selected{245, 245, 245};
        QColor disabled{200, 200, 200, 128};
    };

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    // interactable(), the component enabled on an active object, and allowed by the CanvasGroups above it.
    bool isInteractable() const;
    // The graphic tinted by state; when unset at awake, the first graphic on the same object.
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void setTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return m_colors; }
    void setColors(const ColorBlock& colors);
    bool isPressed() const { return m_pressed; }

    // Makes this the selected object of the EventSystem.
    void select();

protected:
    void declareFields(FieldList& fields) override;
    Selectable() = default;
    Selectable(const Selectable& other);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;
    void onSelect() override;
    void onDeselect() override;

    bool isSelected() const { return m_selected; }
    void updateTint();

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_selected = false;
};

} // namespace engine
