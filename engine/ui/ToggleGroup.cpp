/*
 * Keeps the list of enabled toggles that name this group and switches the rest off when one turns
 * on. Toggles add and remove themselves and report through toggleTurnedOn(), which calls back into
 * Toggle::set(). The rule that one must stay on is enforced there, not here.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Cloneable<ToggleGroup>(other), m_allowSwitchOff(other.m_allowSwitchOff) {}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::members() const {
    std::vector<Toggle*> toggles;
    // The cast holds because add(), the one place that fills the list, takes only a Toggle.
    for (const Ref<Selectable>& member : m_toggles)
        if (member)
            toggles.push_back(static_cast<Toggle*>(member.get()));
    return toggles;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : members())
        if (toggle->isOn())
            on.push_back(toggle);
    return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allow = m_allowSwitchOff;
    // Lifted during the loop, since set() would otherwise refuse to switch off the last toggle
    // that is on.
    m_allowSwitchOff = true;
    for (Toggle* toggle : members())
        toggle->set(false, notify);
    m_allowSwitchOff = allow;
}

void ToggleGroup::start() {
    if (m_allowSwitchOff)
        return;
    const std::vector<Toggle*> toggles = members();
    if (toggles.empty())
        return;
    // If several toggles start on, the one that joined first stays on and the others go off.
    const std::vector<Toggle*> on = activeToggles();
    if (on.empty())
        toggles.front()->setIsOn(true);
    else
        toggleTurnedOn(on.front(), true);
}

void ToggleGroup::add(Toggle* toggle) {
    // Both setGroup() and onEnable() may add the same toggle, so duplicates are ignored.
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end())
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::remove(Toggle* toggle) {
    std::erase_if(m_toggles,
                  [toggle](const Ref<Selectable>& member) { return !member || member.get() == toggle; });
}

void ToggleGroup::toggleTurnedOn(Toggle* toggle, bool notify) {
    // members() returns a copy, so a listener that makes a toggle join or leave does not change
    // the list being walked.
    for (Toggle* member : members())
        if (member != toggle)
            member->set(false, notify);
}

} // namespace engine
