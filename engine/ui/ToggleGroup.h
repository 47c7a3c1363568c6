#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one is on; with allowSwitchOff off, exactly one (the first one is
// turned on at start when none is).
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    // The members are the toggles that name this group; a copy starts without them.
    ToggleGroup(const ToggleGroup& other);

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    bool anyTogglesOn() const;
    // Members that are on, in the order they joined.
    std::vector<Toggle*> activeToggles() const;
    // Every member off, even without allowSwitchOff.
    void setAllTogglesOff(bool notify = true);

protected:
    void start() override;

private:
    friend class Toggle;
    void add(Toggle* toggle);
    void remove(Toggle* toggle);
    // Turns every member but toggle off.
    void toggleTurnedOn(Toggle* toggle, bool notify);

    bool m_allowSwitchOff = false;
    // Toggles, held by their base so that Toggle.h can include this header.
    std::vector<Ref<Selectable>> m_toggles;
    std::vector<Toggle*> members() const;
};

} // namespace engine
