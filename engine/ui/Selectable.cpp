/*
 * Keeps three flags, pressed, hovered and selected, from the pointer and selection events, and
 * turns them into one tint for the target graphic. Each handler changes its flag and then calls
 * updateTint(), which is the one place that ranks the states. Selection goes through the
 * EventSystem: select() asks for it, and m_selected changes in onSelect() and onDeselect().
 */
#include "engine/ui/Selectable.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Copies the settings but not the pressed, hovered and selected flags: a copy starts idle,
// whatever the original is going through.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other),
      m_interactable(other.m_interactable), m_targetGraphic(other.m_targetGraphic), m_colors(other.m_colors) {
}

// Dropping the press here keeps the widget from coming back pressed when it is made interactable
// again. The selection is kept.
void Selectable::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable)
        m_pressed = false;
    updateTint();
}

bool Selectable::isInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    updateTint();
}

void Selectable::setColors(const ColorBlock& colors) {
    m_colors = colors;
    updateTint();
}

void Selectable::select() {
    if (EventSystem* events = EventSystem::current())
        events->setSelectedGameObject(gameObject());
}

// The value shown is isInteractable(), so it also reflects the enabled state and the CanvasGroups,
// not just the widget's own switch.
void Selectable::declareFields(FieldList& fields) {
    fields.ref("targetGraphic", m_targetGraphic);
    fields.value("interactable", [this] { return isInteractable(); });
}

void Selectable::awake() {
    if (!m_targetGraphic)
        m_targetGraphic = getComponent<Graphic>();
}

void Selectable::onEnable() {
    updateTint();
}

void Selectable::onDisable() {
    // A disabled widget keeps no selection; its own deselect handlers no longer receive events.
    if (EventSystem* events = EventSystem::current();
        events && events->currentSelectedGameObject() == gameObject())
        events->setSelectedGameObject(nullptr);
    // Covers the case where the EventSystem did not deliver the deselection. The call is virtual,
    // so derived widgets get to end their selected state too.
    if (m_selected)
        onDeselect();
    m_pressed = false;
    m_hovered = false;
    // Set directly, because updateTint() gives the disabled colour to a component that is not
    // active and enabled.
    if (Graphic* graphic = m_targetGraphic.get())
        graphic->setTint(m_colors.normal);
}

void Selectable::lateUpdate() {
    // CanvasGroups can change interactability without telling the widgets below them.
    updateTint();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable())
        return;
    m_pressed = true;
    select();
    updateTint();
}

// Needs no isInteractable() check: a press must end even if the widget was locked while held down.
void Selectable::onPointerUp(PointerEventData&) {
    m_pressed = false;
    updateTint();
}

void Selectable::onPointerEnter(PointerEventData&) {
    m_hovered = true;
    updateTint();
}

void Selectable::onPointerExit(PointerEventData&) {
    m_hovered = false;
    updateTint();
}

void Selectable::onSelect() {
    m_selected = true;
    updateTint();
}

void Selectable::onDeselect() {
    m_selected = false;
    updateTint();
}

// The first state that holds wins. A widget clicked and released under the pointer is both
// selected and hovered, and shows the selected colour until the selection moves on.
void Selectable::updateTint() {
    Graphic* graphic = m_targetGraphic.get();
    if (!graphic)
        return;
    if (!isInteractable())
        graphic->setTint(m_colors.disabled);
    else if (m_pressed)
        graphic->setTint(m_colors.pressed);
    else if (m_selected)
        graphic->setTint(m_colors.selected);
    else if (m_hovered)
        graphic->setTint(m_colors.highlighted);
    else
        graphic->setTint(m_colors.normal);
}

} // namespace engine
