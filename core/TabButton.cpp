/*
 * Passes pointer events on to the tab's group, which decides the selection and calls back Select,
 * Deselect and ChangeColor. A click therefore changes nothing by itself, and a button without a
 * group ignores the pointer.
 */
#include "core/TabButton.h"

#include "core/TabGroup.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

void TabButton::awake() {
    m_bg = getComponent<Image>();
}

void TabButton::start() {
    // Looks again only if awake found no Image; ChangeColor does nothing without one.
    if (!m_bg)
        m_bg = getComponent<Image>();
    if (TabGroup* group = tabGroup.get())
        group->Subscribe(this);
}

void TabButton::onPointerClick(PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->OnTabSelected(this);
}

void TabButton::onPointerEnter(PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->OnTabEnter(this);
}

void TabButton::onPointerExit(PointerEventData&) {
    if (TabGroup* group = tabGroup.get())
        group->OnTabExit(this);
}

void TabButton::Select() {
    // Listeners run before the window is shown, so they can still prepare its content.
    onTabSelected.invoke();
    if (GameObject* shown = window.get())
        shown->setActive(true);
}

void TabButton::Deselect() {
    onTabDeselected.invoke();
    if (GameObject* shown = window.get())
        shown->setActive(false);
}

void TabButton::ChangeColor(const QColor& newColor) {
    if (Image* image = m_bg.get())
        image->setColor(newColor);
}

void TabButton::declareFields(FieldList& fields) {
    fields.ref("tabGroup", tabGroup);
    fields.ref("window", window);
    fields.ref("m_bg", m_bg);
}
