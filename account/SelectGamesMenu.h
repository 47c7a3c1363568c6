#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace account {

// The game menu's tab highlight: the tab named as the chosen panel in full colour with its "Selected" mark
// shown, the others dimmed without it.
class SelectGamesMenu : public engine::Cloneable<SelectGamesMenu> {
public:
    // Each tab button passes its panel.
    void clickAllButton(const engine::GameObject* panel);

    // Set by the scene: the highlight image of each tab.
    std::vector<engine::Ref<engine::Image>> images;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace account
