/*
 * Holds an on/off state, mirrors it in a graphic and keeps it consistent with an optional group.
 * Clicks and both public setters run through set(), which may refuse a change, then informs the
 * group and the listeners. Membership follows the enabled state: onEnable() joins the group and
 * onDisable() leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::setGraphic(Graphic* graphic) {
    m_graphic = graphic;
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get())
        old->remove(this);
    m_group = group;
    // A disabled toggle only stores the reference; onEnable() joins the group later.
    if (group && isActiveAndEnabled()) {
        group->add(this);
        if (m_isOn)
            group->toggleTurnedOn(this, true);
    }
}

void Toggle::declareFields(FieldList& fields) {
    Selectable::declareFields(fields);
    fields.ref("graphic", m_graphic);
    fields.ref("group", m_group);
    fields.value("isOn", m_isOn);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* group = m_group.get()) {
        group->add(this);
        if (m_isOn)
            group->toggleTurnedOn(this, true);
    }
    showGraphic();
}

void Toggle::onDisable() {
    if (ToggleGroup* group = m_group.get())
        group->remove(this);
    Selectable::onDisable();
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable())
        setIsOn(!m_isOn);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* group = m_group.get();
    if (group && isActiveAndEnabled() && !on && !group->allowSwitchOff() && m_isOn) {
        // The last toggle on in a group that needs one stays on.
        bool othersOn = false;
        for (Toggle* other : group->activeToggles())
            othersOn = othersOn || other != this;
        if (!othersOn)
            return;
    }
    if (m_isOn == on)
        return;
    // The state must change before the group is told. The others are then switched off while this
    // one counts as on, so the check above lets them go.
    m_isOn = on;
    showGraphic();
    // The others' listeners hear false before this toggle's own hear true.
    if (on && group && isActiveAndEnabled())
        group->toggleTurnedOn(this, notify);
    if (notify)
        onValueChanged.invoke(on);
}

void Toggle::showGraphic() {
    // Hidden by a fully transparent tint, which leaves the graphic's enabled state alone.
    if (Graphic* graphic = m_graphic.get())
        graphic->setTint(m_isOn ? QColor(255, 255, 255) : QColor(255, 255, 255, 0));
}

} // namespace engine
