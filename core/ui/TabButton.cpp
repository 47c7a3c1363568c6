/*
 * Forwards pointer events to the group, which decides what is selected and calls back into
 * select(), deselect() and changeColor(). A click thus runs onPointerClick(), the group's
 * onTabSelected() and then select(). Without a group, pointer events have no effect.
 */
#include "core/ui/TabButton.h"

#include "core/ui/TabGroup.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace core {

void TabButton::awake() {
    m_bg = getComponent<engine::Image>();
}

void TabButton::start() {
    // A second try in case awake() found no Image; without one, changeColor() does nothing.
    if (!m_bg)
        m_bg = getComponent<engine::Image>();
    if (TabGroup* group = tabGroup.get())
        group->subscribe(this);
}

void TabButton::onPointerClick(engine::PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->onTabSelected(this);
}

void TabButton::onPointerEnter(engine::PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->onTabEnter(this);
}

void TabButton::onPointerExit(engine::PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->onTabExit(this);
}

void TabButton::select() {
    // The listeners run before the window is shown, and in deselect() before it is hidden.
    onTabSelected.invoke();
    if (engine::GameObject* shown = window.get())
        shown->setActive(true);
}

void TabButton::deselect() {
    onTabDeselected.invoke();
    if (engine::GameObject* shown = window.get())
        shown->setActive(false);
}

void TabButton::changeColor(const QColor& newColor) {
    if (engine::Image* image = m_bg.get())
        image->setColor(newColor);
}

void TabButton::declareFields(engine::FieldList& fields) {
    fields.ref("tabGroup", tabGroup);
    fields.ref("window", window);
    fields.ref("m_bg", m_bg);
}

} // namespace core
